#pragma once

namespace UI::Map {

// Registers the map view's components for scene and template files, with the types of the libraries the map's
// scene and part templates are made of (render, UI, the window bases, the tables, the download screen, bundles).
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Map
