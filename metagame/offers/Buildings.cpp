/*
 * Fills the page from an offer: it resolves the tables, finds the offer's items row, and passes
 * that on to the price button, the countdown and the building picture. Price and countdown come
 * first, so they are set up even when the building cannot be shown.
 */
#include "metagame/offers/Buildings.h"

#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/MetagameDataEquipmentExtension.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"

#include "data/tables/MetagameData.h"
#include "data/tables/MiningBuildingItem.h"

#include <cmath>

namespace Metagame::Offers {

void Buildings::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // Looked up only while unset, so tables given through SetParts or the scene are kept and a
    // later call reuses what was found.
    if (!_itemsConfig)
        _itemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
    if (!_metagameData)
        _metagameData = GlobalTables();
    OffersItemsConfig* itemsConfig = _itemsConfig.Get();
    // With the table, the offer or its model absent, the shared empty row is used, so the code
    // below needs no null check for the items.
    OfferItemsModel& items = itemsConfig && runtimeOffer && runtimeOffer->model
                                 ? itemsConfig->GetItems(*runtimeOffer->model)
                                 : OfferItemsModel::empty();
    if (OfferIapPriceView* price = _iapPriceView.Get())
        price->Configure(runtimeOffer, &items);
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    const MetagameTablesData::MetagameData* data = _metagameData.Get();
    BuildingViewSwitcher* building = _building.Get();
    if (!data || !building)
        return;
    const std::vector<OfferItem> offered = items.items();
    const auto rows = MetagameTablesData::MetagameDataEquipmentExtension::MiningBuildingsFiler(*data, offered);
    // Without a mining building among the items, the picture stays as it was.
    if (rows.empty())
        return;
    const auto& first = *rows.front();
    // Only the first building is shown. Its speed is cut, not rounded: 12.9 reads as 12.
    building->SetBuilding(first.ID(), first.Level(), static_cast<int>(std::trunc(first.MiningSpeed())));
}

void Buildings::SetParts(OffersItemsConfig* itemsConfig, OfferIapPriceView* iapPriceView,
                         TimerOfferView* timerOfferView, MetagameTablesData::MetagameData* metagameData,
                         BuildingViewSwitcher* building) {
    _itemsConfig = itemsConfig;
    _iapPriceView = iapPriceView;
    _timerOfferView = timerOfferView;
    _metagameData = metagameData;
    _building = building;
}

} // namespace Metagame::Offers
