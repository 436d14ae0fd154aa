#pragma once

namespace Engine::Animation {

// Registers the library's components (Animator, TimelinePlayer) for scene and template files. Call it at start-up,
// before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Animation
