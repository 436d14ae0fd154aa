/*
 * Lists the scenes held by the package itself, in their order; the filter isn't applied.
 */
#include "services/bundles/ContentPackage.h"

namespace Halvo::ContentPackages {

std::vector<std::string> ContentPackage::GetScenesPathArray() const {
    std::vector<std::string> paths;
    for (const auto& scene : _scenes)
        paths.push_back(scene.path);
    return paths;
}

} // namespace Halvo::ContentPackages
