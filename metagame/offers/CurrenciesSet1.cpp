/*
 * Fills a page that sells a single items row: the offer's user part goes to the timer, and the row
 * found for the offer goes to the pack. A missing timer or pack is skipped without affecting the
 * other.
 */
#include "metagame/offers/CurrenciesSet1.h"

#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/OfferPageItems.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

namespace Metagame::Offers {

void CurrenciesSet1::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    // The lookup returns a reference, so no null check follows, even when the offer is null.
    OfferItemsModel& row = OfferPageItems(_itemsConfig, runtimeOffer);
    if (CurrencyPackView* pack = _currencyPackView.Get())
        pack->Configure(runtimeOffer, row);
}

void CurrenciesSet1::SetParts(TimerOfferView* timerOfferView, CurrencyPackView* currencyPackView,
                              OffersItemsConfig* itemsConfig) {
    _timerOfferView = timerOfferView;
    _currencyPackView = currencyPackView;
    _itemsConfig = itemsConfig;
}

} // namespace Metagame::Offers
