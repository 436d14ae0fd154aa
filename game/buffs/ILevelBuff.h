#pragma once

#include "platform/runtime/Delegate.h"

namespace UI::Utils {
class IActivatorHelper;
}

namespace Game::Buffs {

// A player-helper ability as the mission controller and the helper button drive it. Each ability is a component on
// the hero's object (BaseLevelBuff).
class ILevelBuff {
public:
    virtual ~ILevelBuff() = default;
    // Starts the ability; `activatorHelper` is the helper button, or none.
    virtual void Apply(UI::Utils::IActivatorHelper* activatorHelper) = 0;
    // Withdraws a pending use.
    virtual void Cancel(UI::Utils::IActivatorHelper* activatorHelper) = 0;
    // Seconds of button cooldown after a use.
    virtual float GetCooldownTime() = 0;
    // Run when the ability's effect ends.
    virtual void SetFinishCallback(Runtime::Delegate<void()> finish) = 0;
};

} // namespace Game::Buffs
