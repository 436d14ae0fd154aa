#include "data/root/Registration.h"

#include "data/root/GlobalData.h"
#include "data/root/TriggerAnalytics.h"

#include "core/connectivity/Registration.h"
#include "data/tables/Registration.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "services/ads/Registration.h"
#include "services/notifications/Registration.h"

namespace Data::Root {

void RegisterTypes() {
    Halvo::Core::RegisterTypes();
    Metagame::MetagameTablesData::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Halvo::Ads::RegisterTypes();
    Halvo::LocalNotifications::RegisterTypes();
    Engine::ComponentRegistry::Register<GlobalData>("GlobalData");
    Engine::ComponentRegistry::Register<TriggerAnalytics>("TriggerAnalytics");
    Engine::Resources::RegisterType<IntroStatisticsModel>("IntroStatisticsModel");
    Engine::Resources::RegisterType<MissionProgressModel>("MissionProgressModel");
    Engine::Resources::RegisterType<ModifiersInfo>("ModifiersInfo");
}

} // namespace Data::Root
