#pragma once

namespace UI {

// Names the framework's components (injectors, full-screen parts, activators, the canvas fixer) for scene and
// template files. Call once at start-up, before any scene loads; again is harmless.
void RegisterFrameworkTypes();

} // namespace UI
