/*
 * Registers the types that DownloadConfig is configured with, then DownloadConfig itself under the
 * name by which Resources knows it.
 */
#include "services/download/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/download/DownloadConfig.h"

#include "core/app/Registration.h"
#include "core/connectivity/Registration.h"
#include "platform/engine/Resources.h"

namespace Halvo::Download {

void RegisterTypes() {
    Core::App::RegisterTypes();
    Core::RegisterTypes();
    Engine::Resources::RegisterType<DownloadConfig>("DownloadConfig");
}

} // namespace Halvo::Download
