#pragma once

namespace UI::Windows {

// Registers the metagame windows' components for scene and template files.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Windows
