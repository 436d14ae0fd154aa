#pragma once

namespace Halvo::Core {

// Names the connectivity check's data asset type for Resources ("CheckInternetConfig"). Call it once at start-up,
// before loading it; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core
