#pragma once

#include "ui/utils/IActivatorHelper.h"

#include "platform/ui/Sprite.h"

#include <functional>
#include <utility>

namespace Game {

// How the battle sets up the player-helper button: built by the mission flow when it creates the helper ability;
// the uses receive the button view as the ability's activator. Kept here because the button view takes it.
struct PlayerHelperViewInfo {
    using ActivatorAction = std::function<void(UI::Utils::IActivatorHelper& activator)>;

    PlayerHelperViewInfo(Engine::UI::SpriteRef icon, ActivatorAction useAction, ActivatorAction cancelAction,
                         float cooldownTime, std::function<void(std::function<void()> finish)> finishCallback)
        : Icon(std::move(icon))
        , CooldownTime(cooldownTime)
        , SetFinishCallback(std::move(finishCallback))
        , UseAction(std::move(useAction))
        , CancelAction(std::move(cancelAction)) {}

    Engine::UI::SpriteRef Icon;
    float CooldownTime = 0.0f;
    // Receives the view's finish, so the ability can hide the active frame when it ends.
    std::function<void(std::function<void()> finish)> SetFinishCallback;
    ActivatorAction UseAction;
    ActivatorAction CancelAction;
};

} // namespace Game
