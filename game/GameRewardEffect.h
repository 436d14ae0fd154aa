#pragma once

#include "game/shared/RewardType.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Effects {

// Only Common and Bloom are played.
enum class GameRewardEffectType : std::int32_t {
    Common = 0,
    Bloom = 1,
    CommonChest = 2,
    UncommonChest = 3,
    RareChest = 4,
    EpicChest = 5,
    LegendaryChest = 6,
};
HALVO_ENUM(GameRewardEffectType, Common, Bloom, CommonChest, UncommonChest, RareChest, EpicChest, LegendaryChest)

// How the effect shows one reward type.
struct RewardSettingsView {
    Game::Level::RewardType RewardType{};
    std::shared_ptr<Engine::Render::Sprite> Sprite;
    Engine::Color Color = Engine::Color::white();

    HALVO_FIELDS(RewardSettingsView, HALVO_FIELD(RewardType, "RewardType"), HALVO_FIELD(Sprite, "Sprite"),
                 HALVO_FIELD(Color, "Color"))
};

// The pooled effect shown where a reward is picked up; the mission controller flies its icon to the HUD from the
// target's position once the change time has passed.
class GameRewardEffect : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Animation::Animation> _animation;
    // Clip names.
    std::string _common;
    std::string _bloom;
    Engine::ObjectRef<Engine::Transform> _target;
    float _changeTime = 0.8f;
    std::vector<RewardSettingsView> _rewardSettingsViews;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _coloringParticleSystems;

    HALVO_FIELDS(GameRewardEffect, HALVO_FIELD(_animation, "_animation"), HALVO_FIELD(_common, "_common"),
                 HALVO_FIELD(_bloom, "_bloom"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_changeTime, "_changeTime"), HALVO_FIELD(_rewardSettingsViews, "_rewardSettingsViews"),
                 HALVO_FIELD(_coloringParticleSystems, "_coloringParticleSystems"))

    // The Bloom clip for Bloom, the Common clip otherwise.
    void Play(GameRewardEffectType type);
    float GetEffectTime() const { return _changeTime; }
    // The effect's own position without a target.
    Engine::Vector3 GetTargetPosition();
    // The first settings entry of the type shows its sprite and tints the particles; without one nothing changes.
    void SetIconByRewardType(Game::Level::RewardType rewardType);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _spriteRenderer;
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
};

} // namespace Game::Effects
