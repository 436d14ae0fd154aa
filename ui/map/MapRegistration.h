#pragma once

namespace UI::Map {

// Registers the map view's components for scene and template files.
void RegisterMapTypes();

} // namespace UI::Map
