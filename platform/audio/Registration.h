#pragma once

namespace Engine::Audio {

// Registers the library's components (AudioListener, AudioSource) and data asset types (AudioClip, AudioMixer) for
// scene, template and content files. Call it at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Audio
