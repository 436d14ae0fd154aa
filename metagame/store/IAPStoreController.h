#pragma once

#include "metagame/iap/GameBuyItemInfo.h"
#include "metagame/store/IAPStoreInfo.h"
#include "metagame/store/IIAPStoreProductProvider.h"
#include "metagame/store/InAppStoreProduct.h"
#include "metagame/store/StoreControllerState.h"

#include "core/asyncs/Promise.h"
#include "core/utils/IDisposable.h"
#include "data/global/FromScreen.h"
#include "platform/engine/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class GameProgressModel;
class IAPProducts;
class StoreStatisticsModel;
class StorylineStatisticsModel;
struct StoreModel;
namespace Inventory {
class Inventory;
}
namespace MetagameTablesData {
class MetagameData;
}
namespace IAP {
class IIAPHost;
}
} // namespace Metagame

namespace Metagame::Store {

// The store window's tab of packs sold for real money: loads the store's product list, tells the window its
// loading state, pushes one record per pack on sale with its price and discount, and buys and grants the packs,
// remembering which were bought so that first-sale packs give way to the regular ones. Made by the map-scene root,
// disposed with the map.
class IAPStoreController : public Halvo::Core::IDisposable, public IIAPStoreProductProvider {
public:
    // `iapHost`: the store and connectivity it reaches; null: the running game's.
    IAPStoreController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                       const GameProgressModel* gameProgressModel, StorylineStatisticsModel* storylineStatisticsModel,
                       StoreStatisticsModel* storeStatisticsModel, IAPProducts* iapProducts,
                       UI::Metagame::MetaGameUIController* metaGameUIController, StoreModel* storeModel,
                       std::shared_ptr<IAP::IIAPHost> iapHost = nullptr);
    IAPStoreController(const IAPStoreController&) = delete;
    IAPStoreController& operator=(const IAPStoreController&) = delete;
    ~IAPStoreController() override;

    // Checks the connection, loads the product list when it is not filled yet, tells the window, then refreshes
    // the packs.
    Halvo::Core::Asyncs::Promise<> RefreshProducts();
    // The screen the window was opened from, reported with the next purchase.
    void SetOpenedFrom(Data::FromScreen fromScreen) { _openedFrom = fromScreen; }

    UI::Metagame::EntityRefresher GetEntityTypeRefresher(EntityType entityType) const override;
    bool IsFirstSale(const std::string& productID) const override;
    PriceInfo GetPrice(const std::string& productID) const override;
    // Refused while a purchase of this store waits, and for a product the store does not list.
    void BuyItem(const MetagameTablesData::StoreData& storeData, std::function<void()> succsessAction) override;

    void Dispose() override;

private:
    Halvo::Core::Asyncs::Promise<> RefreshProductsInfo();
    void RefreshProductViews();
    // Grants every item of the row's pack and records the purchase.
    void Grant(const MetagameTablesData::StoreData& storeData);
    void PushInfo(StoreControllerState state, bool reloads);
    void Push(const std::shared_ptr<IAPStoreInfo>& info) const;
    void LinkFirstSaleRows();

    MetagameTablesData::MetagameData* _metagameData;
    Inventory::Inventory* _inventory;
    const GameProgressModel* _gameProgressModel;
    StorylineStatisticsModel* _storylineStatisticsModel;
    StoreStatisticsModel* _storeStatisticsModel;
    IAPProducts* _iapProducts;
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _ui;
    StoreModel* _storeModel;
    std::shared_ptr<IAP::IIAPHost> _host;

    StoreControllerState _state = StoreControllerState::Unknown;
    Data::FromScreen _openedFrom = Data::FromScreen::Any;
    IAP::GameBuyItemInfo _buyItemInfo;
    std::vector<std::unique_ptr<InAppStoreProduct>> _products;
    // The awaited flows and the window's callbacks end with the controller.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Metagame::Store
