#pragma once

namespace Data {

// Registers the start-up components (intro, pre-loading, loading window, content download screen, diagnostics)
// for scene and template files.
void RegisterStartupTypes();

} // namespace Data
