#pragma once

namespace Halvo::Analytics {

// Names the analytics library's component for files ("AnalyticsFacade"), with the SDK activation it instantiates
// and the build information its configuration reads; call it once at start-up, before any scene loads; calling it
// again does nothing.
void RegisterTypes();

} // namespace Halvo::Analytics
