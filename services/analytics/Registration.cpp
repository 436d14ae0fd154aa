#include "services/analytics/Registration.h"

#include "services/analytics/AnalyticsFacade.h"

#include "core/app/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/sdk/analytics/Registration.h"

namespace Halvo::Analytics {

void RegisterTypes() {
    Core::App::RegisterTypes();
    Engine::Sdk::Analytics::RegisterTypes();
    // Its configuration comes from HalvoAnalyticsConfig::defaultConfigPath on first use, as for the one code makes.
    Engine::ComponentRegistry::Register<AnalyticsFacade>("AnalyticsFacade");
}

} // namespace Halvo::Analytics
