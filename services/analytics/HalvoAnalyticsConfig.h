#pragma once

#include "services/analytics/AnalyticEventsAdapterConfig.h"

#include "core/app/BuildInfo.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Halvo::Analytics {

// The analytics configuration asset.
struct HalvoAnalyticsConfig {
    static constexpr std::string_view defaultConfigPath = "Halvo.Analytics/HalvoAnalyticsConfig";

    // One per service, in the order the services receive every event.
    std::vector<std::shared_ptr<const AnalyticEventsAdapterConfig>> _eventAdapterConfigs;
    // Purchase events reach the services only from release builds.
    bool _purchaseEventOnlyOnRelease = true;
    // The build this runs in. Not part of the stored form: LoadFromContent copies it from the shipped
    // build-information asset (Core::App::BuildInfoAsset); otherwise it is the default build information.
    Core::App::BuildInfo _buildInfo;

    HALVO_FIELDS(HalvoAnalyticsConfig, HALVO_FIELD(_eventAdapterConfigs, "_eventAdapterConfigs"),
                 HALVO_FIELD(_purchaseEventOnlyOnRelease, "_purchaseEventOnlyOnRelease"))

    // Reads a resource path; none when the asset is missing or can't be read.
    using Loader = std::function<std::optional<HalvoAnalyticsConfig>(std::string_view path)>;

    // The asset at defaultConfigPath through the current loader.
    static std::optional<HalvoAnalyticsConfig> Load();
    // An empty loader restores LoadFromContent.
    static void SetLoader(Loader loader);
    // "<content>/<path>.asset.json" read over a default config, with the build information of the shipped
    // asset. A missing file gives none quietly; a file that can't be read is logged once and gives none. Without
    // the build-information asset (Resources logs it) the default build information stays.
    static std::optional<HalvoAnalyticsConfig> LoadFromContent(std::string_view path);
};

} // namespace Halvo::Analytics
