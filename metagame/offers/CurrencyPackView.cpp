/*
 * Spreads one items row over a pack's price button, count texts and pictures. Purchases flow the
 * other way: the price view raises its event, and the relay passes it on with this pack added as
 * the sender. The relay is attached in Configure and detached in OnDestroy.
 */
#include "metagame/offers/CurrencyPackView.h"

#include "metagame/offers/OfferItemsModel.h"

#include <utility>

namespace Metagame::Offers {

void CurrencyPackView::Configure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel& offerItems) {
    if (OfferIapPriceView* price = _priceViews.Get()) {
        price->Configure(runtimeOffer, &offerItems);
        const auto relay =
            Engine::UI::UIEvent<DonePurchaseEventArs>::Listener::Bind(this, &CurrencyPackView::OnDonePurchase);
        // Removing first keeps a single relay when Configure runs again. This relies on listeners
        // bound to the same object and method comparing equal.
        price->donePurchase().RemoveListener(relay);
        price->donePurchase().AddListener(relay);
    }
    const std::vector<OfferItem> items = offerItems.items();
    const CurrencyViewConfig* config = _currencyViewConfig.Get();
    const std::vector<CurrencyViewData> cells =
        config ? config->CurrencyViewFilter(items) : std::vector<CurrencyViewData>{};
    for (std::size_t i = 0; i < _currencyViews.size(); ++i)
        if (CurrencyOffersTextView* view = _currencyViews[i].Get())
            view->Setup(i < cells.size() ? &cells[i] : nullptr);
    // Both filters keep the same items in the same order, so text i and picture i belong to the
    // same currency.
    const std::vector<OfferItem> currencies = config ? config->CurrencyFilter(items) : std::vector<OfferItem>{};
    for (std::size_t i = 0; i < _currencyPreviews.size(); ++i)
        if (CurrencyPreview* preview = _currencyPreviews[i].Get())
            preview->Configure(i < currencies.size() ? &currencies[i] : nullptr);
}

void CurrencyPackView::OnDonePurchase(DonePurchaseEventArs args) {
    _donePurchase.Invoke(this, std::move(args));
}

void CurrencyPackView::OnDestroy() {
    // A newly bound listener stands for the one added in Configure, so no handle is stored. Left
    // attached, it could be called on a destroyed pack.
    if (OfferIapPriceView* price = _priceViews.Get())
        price->donePurchase().RemoveListener(
            Engine::UI::UIEvent<DonePurchaseEventArs>::Listener::Bind(this, &CurrencyPackView::OnDonePurchase));
}

void CurrencyPackView::SetParts(std::vector<CurrencyOffersTextView*> currencyViews,
                                std::vector<CurrencyPreview*> currencyPreviews, OfferIapPriceView* priceView,
                                CurrencyViewConfig* currencyViewConfig) {
    _currencyViews.assign(currencyViews.begin(), currencyViews.end());
    _currencyPreviews.assign(currencyPreviews.begin(), currencyPreviews.end());
    _priceViews = priceView;
    _currencyViewConfig = currencyViewConfig;
}

} // namespace Metagame::Offers
