#pragma once

#include "metagame/offers/OfferPage.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class BuildingViewSwitcher;
class OfferIapPriceView;
class OffersItemsConfig;
class TimerOfferView;

// The page that sells a mining building for real money: the building at the offered level with its mining output,
// the countdown and the price button, which runs the purchase.
// Without `_itemsConfig` or `_metagameData` set, the page reads the items table from the content package and
// the catalogue from the global data root.
class Buildings : public OfferPage {
public:
    void OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;

    void SetParts(OffersItemsConfig* itemsConfig, OfferIapPriceView* iapPriceView, TimerOfferView* timerOfferView,
                  MetagameTablesData::MetagameData* metagameData, BuildingViewSwitcher* building);

    HALVO_FIELDS_DERIVED(Buildings, OfferPage, HALVO_FIELD(_itemsConfig, "_itemsConfig"),
                         HALVO_FIELD(_iapPriceView, "_iapPriceView"), HALVO_FIELD(_timerOfferView, "_timerOfferView"),
                         HALVO_FIELD(_metagameData, "_metagameData"), HALVO_FIELD(_building, "_building"))

private:
    Engine::ObjectRef<OffersItemsConfig> _itemsConfig;
    Engine::ObjectRef<OfferIapPriceView> _iapPriceView;
    Engine::ObjectRef<TimerOfferView> _timerOfferView;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<BuildingViewSwitcher> _building;
};

} // namespace Metagame::Offers
