#pragma once

namespace HalvoLighting {

// Registers the light map's components (the three light sources, the builder and its two drivers, the caustics
// camera marker) and its configuration asset, after the render library's. Call it at start-up, before any scene
// loads; calling it again does nothing.
void RegisterTypes();

} // namespace HalvoLighting
