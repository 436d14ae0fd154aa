#pragma once

namespace Halvo::WebUI {

// Names the web view library's message receiver for files ("NativeWebViewListener"); call it once at start-up,
// before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::WebUI
