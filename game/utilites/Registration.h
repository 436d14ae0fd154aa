#pragma once

namespace Game::Utilites {

// Registers the library's level components (EventSchedule, TriggerActivator, HUDSwitcher, ObjectSwitcher,
// TestCompression, ZOrder) and the GameLogger asset type for content files. Call once at start-up, before any
// scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Utilites
