#pragma once

namespace Engine::UI {

// Registers the UI components scene and template files name (every concrete component of this library), with the
// render types they draw with. The UI components give their object a RectTransform when it has none, so a
// file lists an object's RectTransform before them. Call it at start-up, before any scene loads; calling it again
// does nothing.
void RegisterTypes();

} // namespace Engine::UI
