/*
 * Spreads an offer's items rows over the page's list of packs, matching them by index; rows beyond
 * the last pack are not shown. The items table is fetched from the default package only while the
 * reference is empty, and is then kept for later calls.
 */
#include "metagame/offers/CurrenciesSet2.h"

#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

void CurrenciesSet2::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    if (!_itemsConfig)
        _itemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
    // Without a table, an offer or its model this stays empty, which hides every pack below.
    std::vector<OfferItemsModel*> rows;
    if (OffersItemsConfig* table = _itemsConfig.Get(); table && runtimeOffer && runtimeOffer->model)
        rows = table->GetAllItems(*runtimeOffer->model);
    for (std::size_t i = 0; i < _currencyPackViews.size(); ++i) {
        CurrencyPackView* pack = _currencyPackViews[i].Get();
        if (!pack)
            continue;
        // With 3 packs and 2 rows, packs 0 and 1 are activated and configured, while pack 2 is
        // only hidden. An empty pack entry still uses up its index, so its row is not shown.
        pack->sceneObject().SetActive(i < rows.size());
        if (i < rows.size())
            pack->Configure(runtimeOffer, *rows[i]);
    }
}

void CurrenciesSet2::SetParts(TimerOfferView* timerOfferView, std::vector<CurrencyPackView*> currencyPackViews,
                              OffersItemsConfig* itemsConfig) {
    _timerOfferView = timerOfferView;
    _currencyPackViews.assign(currencyPackViews.begin(), currencyPackViews.end());
    _itemsConfig = itemsConfig;
}

} // namespace Metagame::Offers
