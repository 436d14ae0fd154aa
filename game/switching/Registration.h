#pragma once

namespace Game::Switching {

// Registers the library's components (SwitcherController, SwitchedController) for level files, with the hero's,
// physics and skeleton types they work with. Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Switching
