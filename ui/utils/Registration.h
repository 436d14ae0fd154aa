#pragma once

namespace UI::Utils {

// Registers the shared UI helpers' components (buttons, cooldowns, scroll views, screen animations) for scene and
// template files, with the window bases they are made of.
// Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace UI::Utils
