#pragma once

namespace UI::Elements {

// Registers the shared UI elements' components (tabs, popups, news badges) for scene and template files, with the
// window bases they are made of.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Elements
