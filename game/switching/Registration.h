#pragma once

namespace Game::Switching {

// Registers the library's components (SwitcherController, SwitchedController) for level files. Call once at
// start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Switching
