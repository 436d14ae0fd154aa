/*
 * Builds a chest's view record once, then pushes that same record to its slot again after each
 * change. The row's price type picks the route: a timed row is taken free through TakeFreeChest, a
 * gem row is bought for emeralds. Both routes end in the provider's BuyChest, and their callbacks
 * hold the product weakly.
 */
#include "metagame/store/ChestStoreProduct.h"

#include "core/time/GameDateTime.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/StoreData.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/CurrencyBuyInfo.h"
#include "data/views/StoreProductViewInfo.h"
#include "data/views/TimeGetInfo.h"
#include "platform/runtime/TimeSpan.h"

namespace Metagame::Store {

using MetagameTablesData::PriceType;

std::shared_ptr<ChestStoreProduct> ChestStoreProduct::Create(const MetagameTablesData::StoreData& storeData,
                                                             IStoreProductProvider& provider) {
    auto product = std::make_shared<ChestStoreProduct>(storeData, provider);
    // Init cannot run in the constructor: weak_from_this is empty until a shared_ptr owns the
    // object, and every button would then do nothing.
    product->Init();
    return product;
}

ChestStoreProduct::ChestStoreProduct(const MetagameTablesData::StoreData& storeData, IStoreProductProvider& provider)
    : _storeData(storeData)
    , _provider(provider)
    , _chestID(storeData.GetItemsPackData().GetFirstItemID().value_or(std::string())) {
    // For other price types `_price` stays default-made; a timed row's number is minutes, not
    // emeralds.
    if (storeData.GetPriceType() == PriceType::CurrencyGems)
        _price = Price(PriceCurrency(CurrencyType::Emerald, storeData.Price()));
}

void ChestStoreProduct::Init() {
    std::weak_ptr<ChestStoreProduct> self = weak_from_this();
    _viewInfo = std::make_shared<StoreProductViewInfo>();
    _viewInfo->Name = _storeData.Name();
    _viewInfo->IconSpriteLoader = _storeData.IconSprite();
    const PriceType priceType = _storeData.GetPriceType();
    // A pack without a first item leaves the chest id empty: no preview is made, and both the free
    // and the paid route do nothing.
    if (!_chestID.empty())
        _viewInfo->ChestFillingInfo = _provider.GetChestFillingInfo(_chestID, priceType, _price);
    if (priceType == PriceType::Time) {
        auto take = [self] {
            if (auto product = self.lock())
                product->TakeFreeChest();
        };
        _viewInfo->GettingItemInfo = std::make_shared<TimeGetInfo>(_provider.GetUnlockFreechestTime(), take);
        // The preview's button takes the chest the same way, timer included.
        if (_viewInfo->ChestFillingInfo && _viewInfo->ChestFillingInfo->ChestButtonInfo)
            _viewInfo->ChestFillingInfo->ChestButtonInfo->ButtonAction = take;
    } else if (priceType == PriceType::CurrencyGems) {
        _viewInfo->GettingItemInfo = std::make_shared<CurrencyBuyInfo>(_price, [self](const Price& price) {
            if (auto product = self.lock(); product && !product->_chestID.empty())
                product->_provider.BuyChest(product->_chestID, price);
        });
    }
    _refresher = _provider.GetEntityTypeRefresher(
        MetagameTablesData::MetagameDataUtils::GetEntityTypeByStorePositionType(_storeData.StorePositionID()));
    Push();
}

void ChestStoreProduct::Refresh() {
    _viewInfo->Refresh(_provider);
    Push();
}

void ChestStoreProduct::TakeFreeChest() {
    const auto now = [] { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); };
    // The timer is checked again here, whatever the button shows. A moment exactly equal to the
    // unlock time already passes.
    if (_chestID.empty() || now() < _provider.GetUnlockFreechestTime())
        return;
    std::weak_ptr<ChestStoreProduct> self = weak_from_this();
    _provider.BuyChest(_chestID, Price(), [self, now] {
        auto product = self.lock();
        if (!product)
            return;
        // The clock is read anew when the chest is granted, so the wait counts from the grant and
        // not from the press. With a row price of 240, a chest granted at 10:00 unlocks at 14:00.
        // The time is stored before Refresh, which reloads the record from the provider.
        product->_provider.SetFreeChestUnlockedTicks(
            now() + Runtime::TimeSpan::FromMinutes(product->_storeData.Price()).Ticks());
        product->Refresh();
    });
}

void ChestStoreProduct::Push() const {
    if (_refresher)
        _refresher(_viewInfo);
}

} // namespace Metagame::Store
