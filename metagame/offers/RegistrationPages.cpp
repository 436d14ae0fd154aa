/*
 * Registers what the offers' display pages are built from, through three separate registries. The
 * preview configuration goes to the resource registry, the pages with their cells and factories go
 * to the component registry, and two button handlers go to the persistent-method registry. The app
 * core's own registration runs first, so calling this group also adds types from outside the
 * offers. A new page of this kind needs an entry for itself and one for its factory, and further
 * entries for handlers that its template calls by name.
 */
#include "metagame/offers/AdsController.h"
#include "metagame/offers/CurrenciesSet1.h"
#include "metagame/offers/CurrenciesSet1Factory.h"
#include "metagame/offers/CurrenciesSet2.h"
#include "metagame/offers/CurrenciesSet2Factory.h"
#include "metagame/offers/CurrenciesSlots.h"
#include "metagame/offers/CurrenciesSlotsFactory.h"
#include "metagame/offers/CurrencyOffersTextView.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/CurrencyPreview.h"
#include "metagame/offers/CurrencyPreviewConfig.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/FastStartOffer.h"
#include "metagame/offers/FastStartOfferFactory.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/HeroSet.h"
#include "metagame/offers/HeroSetFactory.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PlayerHelperFactory.h"
#include "metagame/offers/PlayerHelperOffer.h"
#include "metagame/offers/RateUs.h"
#include "metagame/offers/RateUsFactory.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RegistrationGroups.h"
#include "metagame/offers/TimerOfferView.h"

#include "core/app/AppUrlsConfig.h"
#include "core/app/Registration.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Text.h"

namespace Metagame::Offers {

void RegisterPageTypes() {
    using Engine::ComponentRegistry;
    // The rate-us page links to the app's store page.
    Halvo::Core::App::RegisterTypes();
    // A configuration asset and not a component of a scene object, so it is registered with
    // Resources; the component registry would be the wrong place for it.
    Engine::Resources::RegisterType<CurrencyPreviewConfig>("CurrencyPreviewConfig");
    ComponentRegistry::Register<CurrencyPreview>("CurrencyPreview");
    ComponentRegistry::Register<CurrencyPackView>("CurrencyPackView");
    // From here the entries come in pairs, a page and then its factory. They are separate
    // component types, so registering one does not cover the other.
    ComponentRegistry::Register<CurrenciesSlots>("CurrenciesSlots");
    ComponentRegistry::Register<CurrenciesSlotsFactory>("CurrenciesSlotsFactory");
    ComponentRegistry::Register<HeroSet>("HeroSet");
    ComponentRegistry::Register<HeroSetFactory>("HeroSetFactory");
    ComponentRegistry::Register<CurrenciesSet1>("CurrenciesSet1");
    ComponentRegistry::Register<CurrenciesSet1Factory>("CurrenciesSet1Factory");
    ComponentRegistry::Register<CurrenciesSet2>("CurrenciesSet2");
    ComponentRegistry::Register<CurrenciesSet2Factory>("CurrenciesSet2Factory");
    ComponentRegistry::Register<FastStartOffer>("FastStartOffer");
    ComponentRegistry::Register<FastStartOfferFactory>("FastStartOfferFactory");
    ComponentRegistry::Register<PlayerHelperOffer>("PlayerHelperOffer");
    // This factory's name does not follow the pattern of the other pairs: it is
    // PlayerHelperFactory for the page PlayerHelperOffer.
    ComponentRegistry::Register<PlayerHelperFactory>("PlayerHelperFactory");
    ComponentRegistry::Register<RateUs>("RateUs");
    ComponentRegistry::Register<RateUsFactory>("RateUsFactory");
    // The gift's buttons are bound in the page template.
    Engine::UI::PersistentMethods::Register("OnButtonReceive", &FastStartOffer::OnButtonReceive);
    // RegisterPrizeTypes registers a method under this same name for PrizeBogatiry, so the name
    // alone does not tell which class's method is meant.
    Engine::UI::PersistentMethods::Register("AdsWatch", &FastStartOffer::AdsWatch);
}

} // namespace Metagame::Offers
