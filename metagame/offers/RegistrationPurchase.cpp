/*
 * Enters the price button, the building page with its factory, and the show-triggered animation
 * component in the component registry.
 */
#include "metagame/offers/AnimationTriggerOnShow.h"
#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/Buildings.h"
#include "metagame/offers/BuildingsFactory.h"
#include "metagame/offers/FormatIapPriceConfig.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffersConfig.h"

#include "data/tables/MetagameData.h"
#include "platform/engine/ComponentRegistration.h"

namespace Metagame::Offers {

void RegisterPurchaseTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<OfferIapPriceView>("OfferIapPriceView");
    // The page's BuildingViewSwitcher is not registered here although its header is included:
    // RegisterRewardTypes does that, since the reward building dialog uses the switcher too. The
    // building page therefore needs both groups.
    ComponentRegistry::Register<Buildings>("Buildings");
    ComponentRegistry::Register<BuildingsFactory>("BuildingsFactory");
    ComponentRegistry::Register<AnimationTriggerOnShow>("AnimationTriggerOnShow");
}

} // namespace Metagame::Offers
