/*
 * Registers the prize chain page and its factory as components, and the page's button handlers as
 * methods that can be called by name. The handlers are all members of PrizeBogatiry, so one page
 * object receives the clicks of its steps.
 */
#include "metagame/offers/AdsController.h"
#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PrizeBogatiry.h"
#include "metagame/offers/PrizeBogatiryFactory.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffersConfig.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/PersistentCall.h"

namespace Metagame::Offers {

void RegisterPrizeTypes() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    ComponentRegistry::Register<PrizeBogatiry>("PrizeBogatiry");
    ComponentRegistry::Register<PrizeBogatiryFactory>("PrizeBogatiryFactory");
    // The step buttons of a page template call these.
    PersistentMethods::Register("OnButtonClick", &PrizeBogatiry::OnButtonClick);
    // The method pointer is checked by the compiler, the string is not: after a rename in the
    // class the string must still match what the page templates hold.
    PersistentMethods::Register("FreeItem", &PrizeBogatiry::FreeItem);
    // FastStartOffer has a handler registered under this name as well, in RegisterPageTypes.
    PersistentMethods::Register("AdsWatch", &PrizeBogatiry::AdsWatch);
    PersistentMethods::Register("Purchase", &PrizeBogatiry::Purchase);
    PersistentMethods::Register("IapInclude", &PrizeBogatiry::IapInclude);
    PersistentMethods::Register("NextButton", &PrizeBogatiry::NextButton);
}

} // namespace Metagame::Offers
