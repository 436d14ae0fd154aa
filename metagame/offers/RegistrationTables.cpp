/*
 * Registers the offers' configuration tables, purchase messages and user records as resource
 * types, each under its class name. No components are involved, so the component registry is not
 * touched.
 */
#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/OffersConfig.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Resources.h"

namespace Metagame::Offers {

void RegisterTableTypes() {
    // The name is a literal apart from the class: a renamed class keeps its old resource name
    // until this string is changed too.
    Engine::Resources::RegisterType<OffersConfig>("OffersConfig");
    Engine::Resources::RegisterType<OffersItemsConfig>("OffersItemsConfig");
    Engine::Resources::RegisterType<BillingProductsConfig>("BillingProductsConfig");
    Engine::Resources::RegisterType<RedirectConfig>("RedirectConfig");
    Engine::Resources::RegisterType<PurchaseMessages>("PurchaseMessages");
    Engine::Resources::RegisterType<UserOffersConfig>("UserOffersConfig");
}

} // namespace Metagame::Offers
