#pragma once

#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/OfferPage.h"

#include "core/patterns/IInject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Metagame::Offers {

class HeroRenderTextureService;
class OfferIapPriceView;
class OffersItemsConfig;
class TimerOfferView;

// A page of currency cells beside a character, with the countdown and the price button.
// Without `_offersItems` set, the page reads the items table from the content package.
class CurrenciesSlots : public OfferPage, public Halvo::Game::Patterns::Injectors::IInject<HeroRenderTextureService*> {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void Inject(HeroRenderTextureService* heroService) override;

    // Cell i shows the row's i-th currency that the config maps, so currencies move up past unmapped items; the
    // cells past them are hidden.
    static void SetupCurrencyViews(std::span<const Engine::ObjectRef<CurrencyOffersView>> views,
                                   const CurrencyViewConfig* config, const std::vector<OfferItem>& items);

    void SetParts(std::vector<CurrencyOffersView*> currencyViews, CurrencyViewConfig* currencyViewConfig,
                  OfferIapPriceView* iapPriceView, OffersItemsConfig* offersItems, TimerOfferView* timerOfferView);

    HALVO_FIELDS_DERIVED(CurrenciesSlots, OfferPage, HALVO_FIELD(_currencyViews, "_currencyViews"),
                         HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"),
                         HALVO_FIELD(_iapPriceView, "_iapPriceView"), HALVO_FIELD(_offersItems, "_offersItems"),
                         HALVO_FIELD(_timerOfferView, "_timerOfferView"), HALVO_FIELD(_leftHeroKey, "_leftHeroKey"))

private:
    std::vector<Engine::ObjectRef<CurrencyOffersView>> _currencyViews;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    Engine::ObjectRef<OfferIapPriceView> _iapPriceView;
    Engine::ObjectRef<OffersItemsConfig> _offersItems;
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    std::string _leftHeroKey = "RashidOffer";
    Engine::ObjectRef<HeroRenderTextureService> _heroService;
};

} // namespace Metagame::Offers
