#pragma once

namespace Data::Loading {

// Registers the start-up scenes' components (intro, pre-loading, loading window) and their assets for scene and
// template files, with the types of the libraries they start (the global data root, the download screen, the
// tables, bundles, build information, render and UI). Calling it again does nothing.
void RegisterTypes();

} // namespace Data::Loading
