#pragma once

#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/HalvoAnalyticsConfig.h"

namespace Halvo::Analytics {

// The process-wide analytics facade. It lives on the persistent scene object "HalvoAnalytics", created on first
// use, or is the one a file placed; on first use it gets the configuration asset (HalvoAnalyticsConfig::Load)
// unless it has one. Frame thread only.
class HalvoAnalytics {
public:
    // Creates the facade on first use.
    static IAnalyticsFacade& facade();
    // Applies the configuration again at start-up; see AnalyticsFacade::Init.
    static void Init();
    // Installs `config` when the facade has none (only when the asset was missing).
    static void Init(HalvoAnalyticsConfig config);
    static bool isInitialized();

private:
    static AnalyticsFacade& Instance();
};

} // namespace Halvo::Analytics
