#pragma once

#include "ui/utils/IActivatorHelper.h"

#include "platform/ui/Sprite.h"

#include <functional>

namespace UI::Utils {

// How the battle sets up the player-helper button. Built by the mission flow when it creates the helper
// ability; the uses receive the button view as the ability's activator.
struct PlayerHelperViewInfo {
    Engine::UI::SpriteRef Icon;
    float CooldownTime = 0.0f;
    // Receives the view's finish, so the ability can hide the active frame when it ends.
    std::function<void(std::function<void()> finish)> SetFinishCallback;
    std::function<void(IActivatorHelper& activator)> UseAction;
    std::function<void(IActivatorHelper& activator)> CancelAction;
};

} // namespace UI::Utils
