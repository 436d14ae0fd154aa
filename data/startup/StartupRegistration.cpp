/*
 * Registers the same five components under the same names as Startup::RegisterTypes, and the
 * diagnostics asset through the asset class's own function. It doesn't call the registration of
 * the core, UI and service modules, so scenes that use their types need that done separately.
 */
#include "data/startup/StartupRegistration.h"

#include "data/startup/CheckSaveFoldersAnalyticsRunner.h"
#include "data/startup/CheckUrlAnalytics.h"
#include "data/startup/CheckUrlAnalyticsRunner.h"
#include "data/startup/DownloadController.h"
#include "data/startup/DownloadSliderView.h"
#include "data/startup/DownloadUI.h"

#include "platform/engine/ComponentRegistry.h"

namespace Data {

void RegisterStartupTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<DownloadController>("DownloadController");
    ComponentRegistry::Register<DownloadSliderView>("DownloadSliderView");
    ComponentRegistry::Register<DownloadUI>("DownloadUI");
    ComponentRegistry::Register<CheckSaveFoldersAnalyticsRunner>("CheckSaveFoldersAnalyticsRunner");
    ComponentRegistry::Register<CheckUrlAnalyticsRunner>("CheckUrlAnalyticsRunner");
    CheckUrlAnalytics::RegisterAssetType();
}

} // namespace Data
