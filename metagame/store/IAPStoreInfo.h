#pragma once

#include "metagame/store/StoreControllerState.h"

#include "data/global/FromScreen.h"
#include "data/views/BaseRefreshInfo.h"

#include <functional>

namespace Metagame::Store {

// What the in-app store's window shows of the store as a whole, pushed for its window entity.
class IAPStoreInfo : public BaseRefreshInfo {
public:
    IAPStoreInfo() = default;
    IAPStoreInfo(Store::StoreControllerState state, std::function<void()> productsRefresh,
                 std::function<void(Data::FromScreen)> setOpenedFrom)
        : StoreControllerState(state)
        , ProductsRefresh(std::move(productsRefresh))
        , SetOpenedFrom(std::move(setOpenedFrom)) {}

    Store::StoreControllerState StoreControllerState = Store::StoreControllerState::Unknown;
    // Reloads the products; does nothing while the first load waits; none while a purchase waits.
    std::function<void()> ProductsRefresh;
    // Tells the store which screen opened the window; none while a purchase waits.
    std::function<void(Data::FromScreen)> SetOpenedFrom;
};

} // namespace Metagame::Store
