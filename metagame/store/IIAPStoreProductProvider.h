#pragma once

#include "data/models/EntityType.h"
#include "data/tables/PriceInfo.h"
#include "ui/metagame/IEntityRefreshProvider.h"

#include <functional>
#include <string>

namespace Metagame::MetagameTablesData {
class StoreData;
}

namespace Metagame::Store {

// What an in-app pack asks of its store.
class IIAPStoreProductProvider {
public:
    virtual ~IIAPStoreProductProvider() = default;

    // The window's callback for the entity, or an empty one.
    virtual UI::Metagame::EntityRefresher GetEntityTypeRefresher(EntityType entityType) const = 0;
    // True while the pack of that row id has never been bought.
    virtual bool IsFirstSale(const std::string& productID) const = 0;
    // The store's price of the product once its list is filled; NotInited with price text "0" before.
    virtual PriceInfo GetPrice(const std::string& productID) const = 0;
    // Buys the row's pack; `succsessAction`, when given, runs once the pack is granted.
    virtual void BuyItem(const MetagameTablesData::StoreData& storeData, std::function<void()> succsessAction) = 0;
};

} // namespace Metagame::Store
