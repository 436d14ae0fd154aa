#pragma once

#include "game/shared/ISpecialPlayerProfileInfo.h"
#include "platform/runtime/Delegate.h"

namespace Game::Player {

// The HUD calls the registrator once at set-up with its listener that shows a profile over the hero; buffs later
// call the stored listener with their profile.
class ISpecialPlayerProfileActionRegisterator {
public:
    using ProfileAction = Runtime::Delegate<void(ISpecialPlayerProfileInfo*)>;
    using Registrator = Runtime::Delegate<void(ProfileAction)>;

    virtual ~ISpecialPlayerProfileActionRegisterator() = default;
    virtual Registrator GetSpecialPlayerProfileActionRegistrator() = 0;
};

} // namespace Game::Player
