#include "data/root/RootRegistration.h"

#include "data/root/GlobalData.h"
#include "data/root/TriggerAnalytics.h"

#include "data/tables/Registration.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Data {

void RegisterRootTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    Engine::ComponentRegistry::Register<GlobalData>("GlobalData");
    Engine::ComponentRegistry::Register<TriggerAnalytics>("TriggerAnalytics");
    Engine::Resources::RegisterType<IntroStatisticsModel>("IntroStatisticsModel");
    Engine::Resources::RegisterType<MissionProgressModel>("MissionProgressModel");
    Engine::Resources::RegisterType<ModifiersInfo>("ModifiersInfo");
}

} // namespace Data
