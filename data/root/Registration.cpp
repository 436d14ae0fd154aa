/*
 * Ties C++ types to the text names by which scene and asset files refer to them. One call runs the
 * registration functions of the libraries the root depends on and adds the root's own components
 * and asset records. It has to run before a scene or asset that uses these names is loaded.
 */
#include "data/root/Registration.h"

#include "data/root/GlobalData.h"
#include "data/root/TriggerAnalytics.h"

#include "core/connectivity/Registration.h"
#include "data/global/EmeraldOfferStatistics.h"
#include "data/saves/HalvoUserModelEventsReporter.h"
#include "data/tables/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "services/cloud/Registration.h"
#include "services/support/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/sdk/billing/Registration.h"
#include "services/ads/Registration.h"
#include "services/notifications/Registration.h"

namespace Data::Root {

void RegisterTypes() {
    Halvo::Core::RegisterTypes();
    Metagame::MetagameTablesData::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Sdk::Billing::RegisterTypes();
    Halvo::Ads::RegisterTypes();
    Halvo::LocalNotifications::RegisterTypes();
    // The string is the lookup key, so renaming the C++ class must leave it unchanged for existing
    // scene files to keep matching.
    Engine::ComponentRegistry::Register<GlobalData>("GlobalData");
    Engine::ComponentRegistry::Register<TriggerAnalytics>("TriggerAnalytics");
    // What the loading scene carries beside the root: the save exception reporter with its mailer, the cloud save
    // controller and the notifications manager.
    Engine::ComponentRegistry::Register<HalvoUserModelEventsReporter>("HalvoUserModelEventsReporter");
    Halvo::Cloud::RegisterTypes();
    Halvo::Support::RegisterTypes();
    // Asset records go to the resource registry, not the component one. Their keys carry no
    // namespace: Game::MissionProgressModel is registered as plain MissionProgressModel.
    Engine::Resources::RegisterType<IntroStatisticsModel>("IntroStatisticsModel");
    Engine::Resources::RegisterType<Game::MissionProgressModel>("MissionProgressModel");
    Engine::Resources::RegisterType<ModifiersInfo>("ModifiersInfo");
    Engine::Resources::RegisterType<Game::Statistics::EmeraldOfferStatistics>("EmeraldOfferStatistics");
}

} // namespace Data::Root
