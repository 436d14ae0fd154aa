#pragma once

namespace Game::Utilites {

// Registers the library's level components (EventSchedule, TriggerActivator, HUDSwitcher, ObjectSwitcher,
// TestCompression, ZOrder, the camera's Spring, CameraBorder, CameraShake, SpringSetter and SpringSwitcher, with the
// setter's Apply and Reset for level events) and the GameLogger asset type for content files, with the physics,
// render and UI types they use. Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Game::Utilites
