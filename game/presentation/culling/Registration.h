#pragma once

namespace FrustumCulling {

// Registers the culling manager, its glue components, the camera's culling components and the configuration assets,
// after the types of the libraries below. Call it at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace FrustumCulling
