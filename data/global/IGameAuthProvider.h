#pragma once

#include "data/global/IAuthProvidersWindow.h"
#include "data/global/MetagameTextSettingType.h"

#include "core/asyncs/Promise.h"

namespace UI::Metagame {

// What sign-in flows outside the map screen ask of it, through the global data root: the providers window and the
// popups by text setting. The map screen's UI controller implements it.
class IGameAuthProvider {
public:
    virtual ~IGameAuthProvider() = default;
    // None when the screen has no such window.
    virtual IAuthProvidersWindow* GetAuthProvidersWindow() = 0;
    // Shows the type's title and text until the player dismisses them; at once when there is no row for it.
    virtual Halvo::Core::Asyncs::Promise<> ShowPopup(MetagameTextSettingType textSettingType) = 0;
};

} // namespace UI::Metagame
