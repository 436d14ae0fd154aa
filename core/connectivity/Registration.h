#pragma once

namespace Halvo::Core {

// Names the connectivity check's data asset type for Resources ("CheckInternetConfig") and its scene service
// (InternetTestService), with the types of the libraries below. Call it once at start-up, before loading them;
// calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core
