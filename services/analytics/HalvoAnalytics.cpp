/*
 * Forwards calls to the one process-wide AnalyticsFacade, which Instance creates when needed and
 * has load its configuration.
 */
#include "services/analytics/HalvoAnalytics.h"

#include "platform/engine/ProcessWide.h"

namespace Halvo::Analytics {

AnalyticsFacade& HalvoAnalytics::Instance() {
    AnalyticsFacade& facade = Engine::ProcessWide<AnalyticsFacade>::GetOrCreate("HalvoAnalytics");
    facade.LoadConfigOnce();
    return facade;
}

IAnalyticsFacade& HalvoAnalytics::facade() {
    return Instance();
}

void HalvoAnalytics::Init() {
    Instance().Init();
}

void HalvoAnalytics::Init(HalvoAnalyticsConfig config) {
    Instance().Init(std::move(config));
}

bool HalvoAnalytics::isInitialized() {
    // Creates nothing, unlike the other calls; true means a facade exists, not that it has a
    // configuration.
    return Engine::ProcessWide<AnalyticsFacade>::current() != nullptr;
}

} // namespace Halvo::Analytics
