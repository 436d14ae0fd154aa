#pragma once

#include "core/asyncs/Promise.h"

namespace UI::Metagame {

// The window in which the player chooses a sign-in provider. Implemented by the sign-in window; until it exists,
// tests stand in for it.
class IAuthProvidersWindow {
public:
    virtual ~IAuthProvidersWindow() = default;
    // Checks the connection and, when online, shows the providers; completes when the player is done.
    virtual Halvo::Core::Asyncs::Promise<> ShowDialog() = 0;
};

} // namespace UI::Metagame
