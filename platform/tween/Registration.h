#pragma once

namespace Engine::Tween {

// Registers the library's component (TweenAnimation) for scene and template files. Call it at start-up, before any
// scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Tween
