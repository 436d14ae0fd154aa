#include "data/root/RootRegistration.h"

#include "data/root/GlobalData.h"
#include "data/root/TriggerAnalytics.h"

#include "data/saves/HalvoUserModelEventsReporter.h"
#include "data/tables/Registration.h"
#include "services/cloud/UserCloudController.h"
#include "services/notifications/NotificationsRegistration.h"
#include "services/support/SupportTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Data {

void RegisterRootTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    Engine::ComponentRegistry::Register<GlobalData>("GlobalData");
    Engine::ComponentRegistry::Register<TriggerAnalytics>("TriggerAnalytics");
    // What the loading scene carries beside the root: the save exception reporter with its mailer, the cloud save
    // controller and the notifications manager.
    Engine::ComponentRegistry::Register<HalvoUserModelEventsReporter>("HalvoUserModelEventsReporter");
    Engine::ComponentRegistry::Register<Halvo::Cloud::UserCloudController>("UserCloudController");
    Halvo::Support::RegisterSupportTypes();
    Halvo::LocalNotifications::RegisterNotificationsTypes();
    Engine::Resources::RegisterType<IntroStatisticsModel>("IntroStatisticsModel");
    Engine::Resources::RegisterType<MissionProgressModel>("MissionProgressModel");
    Engine::Resources::RegisterType<ModifiersInfo>("ModifiersInfo");
}

} // namespace Data
