#pragma once

namespace UI::Effects {

// Registers the UI effects' components for scene and template files, with the window bases they are made of.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Effects
