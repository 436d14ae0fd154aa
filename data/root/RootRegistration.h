#pragma once

namespace Data {

// Registers the global data root's components and assets for scene files. Calling it again does nothing.
void RegisterRootTypes();

} // namespace Data
