#pragma once

#include "ui/utils/PlayerHelperViewState.h"

#include <functional>

namespace UI::Utils {

// The button view a player-helper ability drives: it starts the cooldown, switches the press between use and
// cancel, and reports a use without a target. The abilities of the enemies-and-abilities subsystem call it.
class IActivatorHelper {
public:
    virtual ~IActivatorHelper() = default;

    virtual void Activate(PlayerHelperViewState cooldownActivateType) = 0;
    virtual void CancelActivate(CooldownActivatorCancelType cancelType) = 0;
    // Runs each time the cooldown starts.
    virtual void SetApplyAction(std::function<void()> applyAction) = 0;
    virtual void SetState() = 0;
};

} // namespace UI::Utils
