#pragma once

namespace UI::Map {

// Registers the map view's components for scene and template files, with the render and UI components the map's
// scene and part templates are made of.
void RegisterMapTypes();

} // namespace UI::Map
