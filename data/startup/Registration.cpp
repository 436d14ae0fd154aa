/*
 * Registers what start-up scenes and templates need in one call: first the types of the core, UI
 * and service modules, then the start-up components by name, and last the diagnostics asset.
 */
#include "data/startup/Registration.h"

#include "data/startup/CheckSaveFoldersAnalyticsRunner.h"
#include "data/startup/CheckUrlAnalytics.h"
#include "data/startup/CheckUrlAnalyticsRunner.h"
#include "data/startup/DownloadController.h"
#include "data/startup/DownloadSliderView.h"
#include "data/startup/DownloadUI.h"

#include "core/adapters/Registration.h"
#include "core/app/Registration.h"
#include "core/connectivity/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Registration.h"
#include "services/bundles/Registration.h"
#include "services/download/Registration.h"
#include "services/support/Registration.h"

namespace Data::Startup {

void RegisterTypes() {
    Halvo::Core::Adapters::RegisterTypes();
    Halvo::Core::App::RegisterTypes();
    Halvo::Core::RegisterTypes();
    Engine::UI::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    Halvo::Download::RegisterTypes();
    Halvo::Support::RegisterTypes();
    using Engine::ComponentRegistry;
    // The string is the registered name, separate from the class name: renaming the class leaves
    // it as it is, and changing the string breaks the files that use the old one.
    ComponentRegistry::Register<DownloadController>("DownloadController");
    ComponentRegistry::Register<DownloadSliderView>("DownloadSliderView");
    ComponentRegistry::Register<DownloadUI>("DownloadUI");
    ComponentRegistry::Register<CheckSaveFoldersAnalyticsRunner>("CheckSaveFoldersAnalyticsRunner");
    ComponentRegistry::Register<CheckUrlAnalyticsRunner>("CheckUrlAnalyticsRunner");
    // This type is an asset, not a component, so it goes to Resources instead of the component
    // registry.
    Engine::Resources::RegisterType<CheckUrlAnalytics>("CheckUrlAnalytics");
}

} // namespace Data::Startup
