#pragma once

namespace Data {

// Registers the start-up scenes' components (intro, pre-loading, loading window) and their assets for scene and
// template files.
void RegisterLoadingTypes();

} // namespace Data
