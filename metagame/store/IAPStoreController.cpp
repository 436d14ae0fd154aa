/*
 * Runs the real-money packs from the connection check to the granted items. A refresh settles
 * `_state`, fills the product list from billing if it is not valid yet, tells the window, and then
 * refreshes the pack products, for which this class is the provider. A purchase goes through the
 * single `_buyItemInfo`, whose success callback grants the pack and records its row id. Each await
 * is followed by a check of a weak copy of `_alive`, since the controller may be gone by then.
 */
#include "metagame/store/IAPStoreController.h"

#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/IIAPHost.h"

#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/TaskExtension.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/inventory/Inventory.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/StoreModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/tables/IAPProducts.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Metagame::Store {

namespace {

using Halvo::Core::Asyncs::Promise;
using Halvo::Core::Asyncs::TaskExtension::ToPromise;
using MetagameTablesData::GameProductType;
using MetagameTablesData::ProductPromotionType;
using MetagameTablesData::StoreData;
using MetagameTablesData::InventoryItems::ChangeAmountReason;

bool IsInApp(const StoreData& row) {
    return row.ProductType() == GameProductType::InApp;
}

bool IsFirstSaleRow(const StoreData& row) {
    return row.GetProductPromotionType() == ProductPromotionType::FirstSale;
}

} // namespace

IAPStoreController::IAPStoreController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                                       const GameProgressModel* gameProgressModel,
                                       StorylineStatisticsModel* storylineStatisticsModel,
                                       StoreStatisticsModel* storeStatisticsModel, IAPProducts* iapProducts,
                                       UI::Metagame::MetaGameUIController* metaGameUIController, StoreModel* storeModel,
                                       std::shared_ptr<IAP::IIAPHost> iapHost)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _gameProgressModel(gameProgressModel)
    , _storylineStatisticsModel(storylineStatisticsModel)
    , _storeStatisticsModel(storeStatisticsModel)
    , _iapProducts(iapProducts)
    , _ui(metaGameUIController)
    , _storeModel(storeModel)
    , _host(iapHost ? std::move(iapHost) : IAP::IAPUtils::GameHost()) {
    if (!_metagameData || !_inventory || !_iapProducts || !_storeModel)
        throw std::invalid_argument("IAPStoreController: the tables, the inventory, the product list and the saved "
                                    "store are needed; create it once the save is loaded");
    // Done before the products are made, so each one is built from a row whose base product is
    // already set.
    LinkFirstSaleRows();
    std::vector<const StoreData*> inApp;
    for (const StoreData& row : _metagameData->StoreData)
        if (IsInApp(row))
            inApp.push_back(&row);
    for (const StoreData* row : inApp) {
        // True only for a regular pack that shares its row id with a first-sale pack. With two
        // rows of id "p7", one of them first-sale, the regular one gets true and the first-sale
        // one false.
        const bool followsFirstSale =
            !IsFirstSaleRow(*row) && std::any_of(inApp.begin(), inApp.end(), [row](const StoreData* other) {
                return IsFirstSaleRow(*other) && other->ID() == row->ID();
            });
        _products.push_back(std::make_unique<InAppStoreProduct>(*row, *this, followsFirstSale));
    }
    // The window hears the state at creation before the load's answer, however soon that comes.
    PushInfo(_state, true);
    Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshProducts());
}

IAPStoreController::~IAPStoreController() {
    Dispose();
}

void IAPStoreController::LinkFirstSaleRows() {
    // A first-sale pack is compared with the regular pack of its row id.
    auto& rows = _metagameData->StoreData;
    for (StoreData& firstSale : rows) {
        if (!IsInApp(firstSale) || !IsFirstSaleRow(firstSale))
            continue;
        const auto regular = std::find_if(rows.begin(), rows.end(), [&firstSale](const StoreData& row) {
            return IsInApp(row) && !IsFirstSaleRow(row) && row.ID() == firstSale.ID();
        });
        // Without a regular pack of the same id the row keeps the base product it had. If several
        // match, the first in table order is used.
        if (regular != rows.end())
            firstSale.SetBaseProductID(regular->ProductID());
    }
}

Promise<> IAPStoreController::RefreshProducts() {
    if (!_alive)
        co_return;
    // The weak copy lives in the coroutine, so it can be tested after the await without touching a
    // member of a destroyed controller.
    std::weak_ptr<int> alive = _alive;
    co_await RefreshProductsInfo();
    if (alive.expired())
        co_return;
    // Also reached when offline or after a failed load; the packs are then refreshed only if an
    // earlier load left a valid list.
    RefreshProductViews();
}

Promise<> IAPStoreController::RefreshProductsInfo() {
    std::weak_ptr<int> alive = _alive;
    // This copy keeps the host alive across both awaits, even if the controller is destroyed
    // meanwhile.
    const std::shared_ptr<IAP::IIAPHost> host = _host;
    const bool online = co_await ToPromise(host->CheckInternet());
    if (alive.expired())
        co_return;
    // The connection is judged first: being offline is reported even when the product list is
    // already filled.
    if (!online) {
        _state = StoreControllerState::NoInternetAccess;
    } else if (_iapProducts->IsValid()) {
        _state = StoreControllerState::Valid;
    } else {
        // Only the first load announces the wait, going from Unknown to WaitLoadingStore and then
        // to Valid or FillProductError. A retry after an error leaves the earlier state on show
        // until its result is known. The record is pushed without a reload action, so the window
        // cannot start a second load from it.
        if (_state == StoreControllerState::Unknown) {
            _state = StoreControllerState::WaitLoadingStore;
            PushInfo(_state, false);
        }
        const auto status = co_await ToPromise(host->billing().InitializeAsyncWizard());
        if (alive.expired())
            co_return;
        if (status == Engine::Sdk::Billing::BillingInitStatus::Success) {
            std::vector<IAPProducts::Product> products = host->billing().PurchaseStoreProducts();
            _state = StoreControllerState::Valid;
            _iapProducts->Fill(std::move(products));
            // The packs are refreshed with the new prices before the window is told that the store
            // is valid.
            RefreshProductViews();
        } else {
            _state = StoreControllerState::FillProductError;
        }
    }
    PushInfo(_state, true);
}

void IAPStoreController::RefreshProductViews() {
    if (!_iapProducts || !_iapProducts->IsValid())
        return;
    for (const auto& product : _products)
        product->Refresh();
}

UI::Metagame::EntityRefresher IAPStoreController::GetEntityTypeRefresher(EntityType entityType) const {
    // The window may be gone before the controller; callers get an empty refresher and must test
    // it before the call.
    const auto* ui = _ui.Get();
    return ui ? ui->GetEntityTypeRefresher(entityType) : UI::Metagame::EntityRefresher();
}

bool IAPStoreController::IsFirstSale(const std::string& productID) const {
    if (!_storeModel)
        return true;
    // The list holds the row ids that Grant adds, so the argument must be a row id and not the
    // store's product id. As a first-sale pack and its regular pack share that id, buying either
    // one ends the first sale.
    const auto& bought = _storeModel->BoughtProductIDs;
    return std::find(bought.begin(), bought.end(), productID) == bought.end();
}

PriceInfo IAPStoreController::GetPrice(const std::string& productID) const {
    // Until the list is valid the price is reported as not inited, which differs from asking the
    // list about a product.
    if (!_iapProducts || !_iapProducts->IsValid())
        return PriceInfo(PriceState::NotInited);
    return _iapProducts->GetPrice(productID);
}

void IAPStoreController::BuyItem(const StoreData& storeData, std::function<void()> succsessAction) {
    if (!_alive)
        return;
    // One purchase at a time: the window stays on the waiting purchase.
    if (_buyItemInfo.IsPurchasing()) {
        Runtime::Log::Warning("IAPStoreController.BuyItem " + storeData.ID() + ": refused, a purchase still waits");
        return;
    }
    // A product the store does not list cannot be bought; the window is not left waiting for an answer.
    auto product = _iapProducts->GetProduct(storeData.ProductID());
    if (!product)
        return;
    // Pushed only after all refusals above, so a refused purchase leaves the window as it was.
    // Both callbacks are null while the purchase starts.
    Push(std::make_shared<IAPStoreInfo>(StoreControllerState::StartBuy, nullptr, nullptr));

    _buyItemInfo.Product = std::move(product);
    _buyItemInfo.BaseProdID = IAP::IAPUtils::GetBaseProdID(storeData.BaseProductID(), storeData.ProductID());
    _buyItemInfo.FromScreen = Runtime::EnumName(_openedFrom);
    _buyItemInfo.LastMissionID = IAP::IAPUtils::GetLastMissionID(_gameProgressModel);
    _buyItemInfo.MetaGameUIController = _ui;
    // The callback keeps a pointer to the row, not a copy, so the table must stay in place until
    // the purchase ends.
    const StoreData* row = &storeData;
    // Granted and recorded before the window's callback: a failing callback never leaves a bought first-sale
    // pack on sale.
    _buyItemInfo.SuccsessAction = [this, row, succsessAction = std::move(succsessAction)] {
        Grant(*row);
        if (succsessAction)
            succsessAction();
    };
    // The error is pushed with a reload action; a reload while the list is still valid brings the
    // state back to Valid.
    _buyItemInfo.FailureAction = [this] {
        _state = StoreControllerState::FillProductError;
        PushInfo(_state, true);
    };
    _buyItemInfo.UserCancelAction = [this] {
        if (auto* ui = _ui.Get())
            ui->OpenPopup(UI::Metagame::MetagameTextSettingType::UserCancelPurchase);
    };
    _buyItemInfo.RefreshAction = [this] { Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshProducts()); };
    IAP::IAPUtils::BuyItem(_buyItemInfo, _host);
}

void IAPStoreController::Grant(const StoreData& storeData) {
    // Entries with a zero or negative count are skipped. The two statistics models may be null,
    // while the constructor insists on the inventory and the saved store.
    for (const auto& item : storeData.GetItemsPackData().Items)
        if (item.GetCount() > 0)
            _inventory->AddItem(item.GetItemID(), item.GetCount(), ChangeAmountReason::BuyIAPInStore);
    if (_storeStatisticsModel)
        _storeStatisticsModel->PlayerPay();
    if (_storylineStatisticsModel)
        _storylineStatisticsModel->AddStatistics(ChangeType::Earn, storeData.ProductID(), 1,
                                                 ChangeAmountReason::BuyIAPInStore);
    // Each row id is stored once: the first purchase of "p7" adds it, and a later purchase of the
    // regular "p7" finds it and adds nothing.
    if (IsFirstSale(storeData.ID()))
        _storeModel->BoughtProductIDs.push_back(storeData.ID());
}

void IAPStoreController::PushInfo(StoreControllerState state, bool reloads) {
    std::weak_ptr<int> alive = _alive;
    // Without reloads the window still gets a callable action, one that does nothing.
    std::function<void()> productsRefresh = [] {};
    if (reloads)
        productsRefresh = [this, alive] {
            if (!alive.expired())
                Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshProducts());
        };
    // The window can hold this record longer than the controller lives, so both actions test the
    // token before using `this`.
    Push(std::make_shared<IAPStoreInfo>(state, std::move(productsRefresh), [this, alive](Data::FromScreen from) {
        if (!alive.expired())
            SetOpenedFrom(from);
    }));
}

void IAPStoreController::Push(const std::shared_ptr<IAPStoreInfo>& info) const {
    if (const auto refresher = GetEntityTypeRefresher(EntityType::IAPStoreWindow))
        refresher(info);
}

void IAPStoreController::Dispose() {
    // Also called from the destructor, so it has to stand a second run. Once the token is reset,
    // RefreshProducts and BuyItem return at once, and a flow waiting in an await stops at its next
    // check.
    _buyItemInfo.Dispose();
    _products.clear();
    _alive.reset();
    _ui = {};
}

} // namespace Metagame::Store
