#pragma once

#include "platform/render/Sprite.h"
#include "platform/runtime/Delegate.h"

#include <memory>
#include <utility>

namespace UI::Utils {
class IActivatorHelper;
}

namespace Game {

// What the HUD's player-helper button gets: the helper's icon, its cooldown, and the use and cancel actions the
// button runs with itself as the activator. The mission controller builds it from the helper's ability.
struct PlayerHelperViewInfo {
    using ActivatorAction = Runtime::Delegate<void(UI::Utils::IActivatorHelper*)>;
    // The HUD hands in the callback to run when the helper's effect ends.
    using FinishCallbackSetter = Runtime::Delegate<void(Runtime::Delegate<void()>)>;

    PlayerHelperViewInfo(std::shared_ptr<Engine::Render::Sprite> icon, ActivatorAction useAction,
                         ActivatorAction cancelAction, float cooldownTime, FinishCallbackSetter finishCallback)
        : Icon(std::move(icon))
        , CooldownTime(cooldownTime)
        , SetFinishCallback(std::move(finishCallback))
        , UseAction(std::move(useAction))
        , CancelAction(std::move(cancelAction)) {}

    std::shared_ptr<Engine::Render::Sprite> Icon;
    // Seconds.
    float CooldownTime = 0.0f;
    FinishCallbackSetter SetFinishCallback;
    ActivatorAction UseAction;
    ActivatorAction CancelAction;
};

} // namespace Game
