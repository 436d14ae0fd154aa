#pragma once

namespace Game::Buffs {

// Registers the abilities' and tournament modifiers' components and their effect-settings assets for level,
// template and asset files; the hero finds its trap buster by the name "TrapBuff". Call once at start-up, before
// any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Buffs
