/*
 * Names the classes of the chests-by-purchase offer in two registries: the page, its factory and
 * its views as components, and two configs as resource types. RegisterTypes calls this group
 * straight after the adverts one and before the pages and prizes. The function only registers; it
 * creates no component and loads no asset itself.
 */
#include "metagame/offers/ChestSkinMappingConfig.h"
#include "metagame/offers/ChestsByPurchase3.h"
#include "metagame/offers/ChestsByPurchase3Factory.h"
#include "metagame/offers/ChestsByPurchase3UserOffersConfig.h"
#include "metagame/offers/ChestsByPurchaseAnimator.h"
#include "metagame/offers/ChestsByPurchaseChestSkin.h"
#include "metagame/offers/ChestsByPurchaseCurrencyView.h"
#include "metagame/offers/ChestsByPurchaseProgress.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/OffersChestsByPurchaseChestView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/patterns/EventBusComponent.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Metagame::Offers {

void RegisterChestsByPurchaseTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<ChestsByPurchaseAnimator>("ChestsByPurchaseAnimator");
    ComponentRegistry::Register<ChestsByPurchaseChestSkin>("ChestsByPurchaseChestSkin");
    ComponentRegistry::Register<ChestsByPurchaseCurrencyView>("ChestsByPurchaseCurrencyView");
    ComponentRegistry::Register<ChestsByPurchaseProgress>("ChestsByPurchaseProgress");
    // Unlike its neighbours, this name begins with "Offers"; files have to use the full form.
    ComponentRegistry::Register<OffersChestsByPurchaseChestView>("OffersChestsByPurchaseChestView");
    // The 3 is part of the name: plain "ChestsByPurchase" is not registered in this group, and the
    // factory and the user offers config carry the digit too.
    ComponentRegistry::Register<ChestsByPurchase3>("ChestsByPurchase3");
    ComponentRegistry::Register<ChestsByPurchase3Factory>("ChestsByPurchase3Factory");
    // Both configs are assets, so a lookup among components does not find them.
    Engine::Resources::RegisterType<ChestSkinMappingConfig>("ChestSkinMappingConfig");
    Engine::Resources::RegisterType<ChestsByPurchase3UserOffersConfig>("ChestsByPurchase3UserOffersConfig");
}

} // namespace Metagame::Offers
