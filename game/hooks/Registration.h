#pragma once

namespace Game::Hooks {

// Registers the library's component (Hook) for level files. Call once at start-up, before any scene loads; again
// is harmless.
void RegisterTypes();

} // namespace Game::Hooks
