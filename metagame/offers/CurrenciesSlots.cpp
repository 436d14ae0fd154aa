/*
 * Fills a page from one items row: its items become currency cells, and the same row goes to the
 * price button. The hero service arrives through Inject, which has to run before OnConfigure,
 * because the service is used only there. A missing part is skipped without stopping the others.
 */
#include "metagame/offers/CurrenciesSlots.h"

#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferPageItems.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

namespace Metagame::Offers {

void CurrenciesSlots::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // The key is set before enabling, so the service already has this page's hero when it is
    // switched on.
    if (HeroRenderTextureService* service = _heroService.Get()) {
        service->SetHeroKey(_leftHeroKey);
        service->SetEnabled(true);
    }
    OfferItemsModel& row = OfferPageItems(_offersItems, runtimeOffer);
    SetupCurrencyViews(_currencyViews, _currencyViewConfig.Get(), row.items());
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->Configure(runtimeOffer, &row);
}

void CurrenciesSlots::SetupCurrencyViews(std::span<const Engine::ObjectRef<CurrencyOffersView>> views,
                                         const CurrencyViewConfig* config, const std::vector<OfferItem>& items) {
    const std::vector<CurrencyViewData> cells =
        config ? config->CurrencyViewFilter(items) : std::vector<CurrencyViewData>{};
    // With 4 views and items A, B and C, of which B is unmapped, views 0 and 1 get A and C, and
    // views 2 and 3 get null. The pointers lead into the local `cells`, so they are valid only
    // during Setup.
    for (std::size_t i = 0; i < views.size(); ++i)
        if (CurrencyOffersView* view = views[i].Get())
            view->Setup(i < cells.size() ? &cells[i] : nullptr);
}

void CurrenciesSlots::SetParts(std::vector<CurrencyOffersView*> currencyViews, CurrencyViewConfig* currencyViewConfig,
                               OfferIapPriceView* iapPriceView, OffersItemsConfig* offersItems,
                               TimerOfferView* timerOfferView) {
    _currencyViews.assign(currencyViews.begin(), currencyViews.end());
    _currencyViewConfig = currencyViewConfig;
    _iapPriceView = iapPriceView;
    _offersItems = offersItems;
    _timerOfferView = timerOfferView;
}

void CurrenciesSlots::Inject(HeroRenderTextureService* heroService) {
    _heroService = heroService;
}

} // namespace Metagame::Offers
