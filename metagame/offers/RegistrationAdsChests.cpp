/*
 * Ties the names of the chests-for-adverts components and of their user offers asset to C++
 * classes, so that scene, template and asset files can name them. RegisterTypes runs this group
 * after the shared tables, controllers, views, windows, rewards and purchases. Each string equals
 * its class name, but nothing links the two: renaming a class leaves the string as it was, and
 * files that hold the old name go on matching it.
 */
#include "metagame/offers/AdsController.h"
#include "metagame/offers/AdsWatchTimerView.h"
#include "metagame/offers/ChestsByAds.h"
#include "metagame/offers/ChestsByAdsFactory.h"
#include "metagame/offers/ChestsByAdsProgress.h"
#include "metagame/offers/ChestsByAdsProgressCell.h"
#include "metagame/offers/ChestsByAdsUserOffersConfig.h"
#include "metagame/offers/ChestsByAdsWatch.h"
#include "metagame/offers/FormatTimeSpanConfig.h"
#include "metagame/offers/IntAnimator.h"
#include "metagame/offers/OffersChest.h"
#include "metagame/offers/OffersChestButton.h"
#include "metagame/offers/OffersChestSkin.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "core/patterns/EventBusComponent.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::Offers {

void RegisterAdsChestTypes() {
    using Engine::ComponentRegistry;
    // The prize chain page has an AdsController field too, so this name serves more than the chest
    // page.
    ComponentRegistry::Register<AdsController>("AdsController");
    ComponentRegistry::Register<IntAnimator>("IntAnimator");
    ComponentRegistry::Register<OffersChestButton>("OffersChestButton");
    ComponentRegistry::Register<OffersChestSkin>("OffersChestSkin");
    ComponentRegistry::Register<ChestsByAdsProgressCell>("ChestsByAdsProgressCell");
    ComponentRegistry::Register<ChestsByAdsProgress>("ChestsByAdsProgress");
    ComponentRegistry::Register<OffersChest>("OffersChest");
    ComponentRegistry::Register<ChestsByAdsWatch>("ChestsByAdsWatch");
    ComponentRegistry::Register<AdsWatchTimerView>("AdsWatchTimerView");
    // The page and its factory are separate components, so each is registered under its own name.
    ComponentRegistry::Register<ChestsByAds>("ChestsByAds");
    ComponentRegistry::Register<ChestsByAdsFactory>("ChestsByAdsFactory");
    // This one is an asset, so its name goes to the resource registry and not to the component
    // registry.
    Engine::Resources::RegisterType<ChestsByAdsUserOffersConfig>("ChestsByAdsUserOffersConfig");
}

} // namespace Metagame::Offers
