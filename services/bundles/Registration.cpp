/*
 * Registers the download library's types first, then the packer's configuration type under the
 * fixed name by which Resources knows it.
 */
#include "services/bundles/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/bundles/ContentPackagesConfig.h"

#include "platform/engine/Resources.h"
#include "services/download/Registration.h"

namespace Halvo::ContentPackages {

void RegisterTypes() {
    Download::RegisterTypes();
    Engine::Resources::RegisterType<ContentPackagesConfig>("ContentPackagesConfig");
}

} // namespace Halvo::ContentPackages
