/*
 * Loads the analytics configuration through a replaceable loader, or from a JSON file under the
 * content path when none is set. The result isn't cached, so each Load runs the loader again.
 */
#include "services/analytics/HalvoAnalyticsConfig.h"

#include "core/app/BuildInfoAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace Halvo::Analytics {

namespace {

HalvoAnalyticsConfig::Loader& CurrentLoader() {
    // Built on the first call, so SetLoader also works while other static objects are still being
    // constructed.
    static HalvoAnalyticsConfig::Loader loader;
    return loader;
}

} // namespace

std::optional<HalvoAnalyticsConfig> HalvoAnalyticsConfig::Load() {
    const Loader& loader = CurrentLoader();
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    return loader ? loader(defaultConfigPath) : LoadFromContent(defaultConfigPath);
}

void HalvoAnalyticsConfig::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

std::optional<HalvoAnalyticsConfig> HalvoAnalyticsConfig::LoadFromContent(std::string_view path) {
    // The suffix joins the text first because operator/ would make it a separate path component:
    // "A/B" gives "A/B.asset.json".
    const std::filesystem::path file = Engine::Application::contentPath() / (std::string(path) + ".asset.json");
    std::optional<std::string> text = Runtime::AtomicFile::ReadAll(file);
    if (!text)
        return std::nullopt;
    HalvoAnalyticsConfig config;
    if (Runtime::Status<Runtime::JsonStatus> read = Runtime::FromJsonOverwrite(*text, config); !read.Ok()) {
        Runtime::Log::Error("HalvoAnalyticsConfig: can't read " + file.string() + ": " + read.message());
        return std::nullopt;
    }
    using Core::App::BuildInfoAsset;
    // _buildInfo isn't listed in HALVO_FIELDS, so it is filled here.
    if (const BuildInfoAsset* buildInfo = Engine::Resources::Load<BuildInfoAsset>(BuildInfoAsset::resourcePath))
        config._buildInfo = buildInfo->value();
    return config;
}

} // namespace Halvo::Analytics
