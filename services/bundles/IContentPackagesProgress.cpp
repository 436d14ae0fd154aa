/*
 * Writes progress to the log with the number before the message: "Packing", "forest_scenes" and
 * 0.5 give "Packing 0.5 -> forest_scenes".
 */
#include "services/bundles/IContentPackagesProgress.h"

#include "platform/runtime/Log.h"

#include <fmt/format.h>

namespace Halvo::ContentPackages {

void LogContentPackagesProgress::Report(const std::string& title, const std::string& message, float progress) {
    Runtime::Log::Info(fmt::format("{0} {1} -> {2}", title, progress, message));
}

} // namespace Halvo::ContentPackages
