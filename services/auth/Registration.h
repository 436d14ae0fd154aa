#pragma once

namespace Halvo::Auth {

// Names the sign-in library's facade component and configuration assets for files ("AuthFacade",
// "HalvoAuthConfig", "HalvoOAuthConfig", "GoogleAuthConfig"), with the web view's types; call it once at start-up,
// before any scene or asset loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Auth
