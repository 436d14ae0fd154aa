#pragma once

namespace UI {

// Names the framework's components (injectors, full-screen parts, activators, the canvas fixer) for scene and
// template files, with the UI components they work on. Call it once at start-up, before any scene loads; calling it
// again does nothing.
void RegisterTypes();

} // namespace UI
