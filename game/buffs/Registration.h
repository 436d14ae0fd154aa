#pragma once

namespace Game::Buffs {

// Registers the abilities' components and their settings assets for level, template and asset files. Call once at
// start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Buffs
