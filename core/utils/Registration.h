#pragma once

namespace Halvo::Core::Utils {

// Registers the utility components that scene and template files may place (DestroyListener). Call it once at
// start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core::Utils
