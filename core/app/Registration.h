#pragma once

namespace Halvo::Core::App {

// Names the core library's data asset types for Resources ("BuildInfo", "AppVersionConfig", "AppBundleIdConfig",
// "AppUrlsConfig"). Call it once at start-up, before loading them; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core::App
