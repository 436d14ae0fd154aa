#pragma once

#include "metagame/offers/OfferPage.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Metagame::Offers {

class CurrencyPackView;
class OffersItemsConfig;
class TimerOfferView;

// One currency pack with the countdown. Without `_itemsConfig` set, the page reads the items table from the
// content package.
class CurrenciesSet1 : public OfferPage {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;

    void SetParts(TimerOfferView* timerOfferView, CurrencyPackView* currencyPackView, OffersItemsConfig* itemsConfig);

    HALVO_FIELDS_DERIVED(CurrenciesSet1, OfferPage, HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_currencyPackView, "_currencyPackView"), HALVO_FIELD(_itemsConfig, "_itemsConfig"))

private:
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    Engine::ObjectRef<CurrencyPackView> _currencyPackView;
    Engine::ObjectRef<OffersItemsConfig> _itemsConfig;
};

} // namespace Metagame::Offers
