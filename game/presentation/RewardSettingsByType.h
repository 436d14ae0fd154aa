#pragma once

#include "game/presentation/TrajectoryType.h"
#include "game/shared/RewardType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

namespace UI::Elements {

// How one reward type flies to its HUD counter.
struct RewardSettingsByType {
    Game::Level::RewardType RewardType = Game::Level::RewardType::Enemy;
    // Flies the effect object instead of the icon.
    bool ShowEffect = false;
    Engine::ObjectRef<Engine::Transform> Effect;
    Engine::UI::SpriteRef Icon;
    // The counter the flight ends at.
    Engine::ObjectRef<Engine::Transform> Target;
    // Screen units a second at the view's base width.
    float Speed = 0.0f;
    float ScaleStart = 1.0f;
    float ScaleFinish = 1.0f;
    UI::Elements::TrajectoryType TrajectoryType = UI::Elements::TrajectoryType::AXIS_X_SQRT;

    HALVO_FIELDS(RewardSettingsByType, HALVO_FIELD(RewardType, "RewardType"), HALVO_FIELD(ShowEffect, "ShowEffect"),
                 HALVO_FIELD(Effect, "Effect"), HALVO_FIELD(Icon, "Icon"), HALVO_FIELD(Target, "Target"),
                 HALVO_FIELD(Speed, "Speed"), HALVO_FIELD(ScaleStart, "ScaleStart"),
                 HALVO_FIELD(ScaleFinish, "ScaleFinish"), HALVO_FIELD(TrajectoryType, "TrajectoryType"))
};

} // namespace UI::Elements
