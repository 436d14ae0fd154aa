#pragma once

namespace Halvo::Core::Extensions {

// Registers the screen-fitting components (WorldOrthoCameraScale, SpriteRendererToScreenSize), with the types of the
// libraries below. Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core::Extensions
