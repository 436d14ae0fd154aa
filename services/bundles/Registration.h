#pragma once

namespace Halvo::ContentPackages {

// Names the bundles library's data asset type for Resources ("ContentPackagesConfig"), with the download types its
// bundles are fetched with. Call it once at start-up, before loading it; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::ContentPackages
