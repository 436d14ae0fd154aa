#pragma once

namespace Engine::Behaviour {

// Registers the library's component (BehaviorTree) for scene and template files. Call once at start-up, before
// any scene loads; again is harmless. Task types and variable kinds of the library need no call.
void RegisterTypes();

} // namespace Engine::Behaviour
