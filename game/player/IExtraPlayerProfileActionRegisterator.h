#pragma once

#include "game/player/IExtraPlayerProfileInfo.h"
#include "platform/runtime/Delegate.h"

namespace Game::Player {

// The HUD calls the registrator once at set-up with its listener that shows a profile over the hero; buffs later
// call the stored listener with their profile.
class IExtraPlayerProfileActionRegisterator {
public:
    using ProfileAction = Runtime::Delegate<void(IExtraPlayerProfileInfo*)>;
    using Registrator = Runtime::Delegate<void(ProfileAction)>;

    virtual ~IExtraPlayerProfileActionRegisterator() = default;
    virtual Registrator GetExtraPlayerProfileActionRegistrator() = 0;
};

} // namespace Game::Player
