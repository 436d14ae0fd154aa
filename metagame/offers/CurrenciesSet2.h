#pragma once

#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/OfferPage.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Metagame::Offers {

class OffersItemsConfig;
class TimerOfferView;

// One currency pack per items row of the offer, with the countdown; packs past the rows are hidden. Without
// `_itemsConfig` set, the page reads the items table from the content package.
class CurrenciesSet2 : public OfferPage {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;

    void SetParts(TimerOfferView* timerOfferView, std::vector<CurrencyPackView*> currencyPackViews,
                  OffersItemsConfig* itemsConfig);

    HALVO_FIELDS_DERIVED(CurrenciesSet2, OfferPage, HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_currencyPackViews, "_currencyPackViews"),
                         HALVO_FIELD(_itemsConfig, "_itemsConfig"))

private:
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    std::vector<Engine::ObjectRef<CurrencyPackView>> _currencyPackViews;
    Engine::ObjectRef<OffersItemsConfig> _itemsConfig;
};

} // namespace Metagame::Offers
