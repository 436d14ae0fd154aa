#pragma once

#include "data/tables/GameProductType.h"
#include "data/tables/ItemsPackData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/tables/PriceType.h"
#include "data/tables/ProductPromotionType.h"
#include "data/tables/StorePositionType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One product of the in-game store (table `StoreData`).
class StoreData {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    MetagameTablesData::StorePositionType StorePositionID() const { return _storePositionID; }
    void SetStorePositionID(MetagameTablesData::StorePositionType value) { _storePositionID = value; }
    MetagameTablesData::GameProductType ProductType() const { return _productType; }
    void SetProductType(MetagameTablesData::GameProductType value) { _productType = value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    const std::string& IconLow() const { return _iconLow; }
    void SetIconLow(std::string value) { _iconLow = std::move(value); }
    // Run time: the icon, loaded from the default package when the map opens; none for a row without an icon.
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    // One "itemID[:count]" per line.
    const std::string& ItemsPack() const { return _itemsPack; }
    void SetItemsPack(std::string value) { _itemsPack = std::move(value); }
    // Its unit follows the price type.
    std::int32_t Price() const { return _price; }
    void SetPrice(std::int32_t value) { _price = value; }
    MetagameTablesData::PriceType GetPriceType() const { return _priceType; }
    void SetPriceType(MetagameTablesData::PriceType value) { _priceType = value; }
    MetagameTablesData::ProductPromotionType GetProductPromotionType() const { return _productPromotionType; }
    void SetProductPromotionType(MetagameTablesData::ProductPromotionType value) { _productPromotionType = value; }
    // The real-money product, for products sold for money.
    const std::string& ProductID() const { return _productID; }
    void SetProductID(std::string value) { _productID = std::move(value); }
    // Run time: the product id of the full-price twin of a first-sale row; the row's own product id while none is
    // set.
    const std::string& BaseProductID() const { return _baseProductID.empty() ? _productID : _baseProductID; }
    void SetBaseProductID(std::string value) { _baseProductID = std::move(value); }

    // The items pack cell, parsed on the first call and kept: later changes of the cell are not seen. Lines whose
    // count is not an integer are left out of the pack and logged as an error with the row's id, once.
    const ItemsPackData& GetItemsPackData() const;

    HALVO_FIELDS(StoreData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_storePositionID, "_storePositionID"),
                 HALVO_FIELD(_productType, "_productType"), HALVO_FIELD(_name, "_name"), HALVO_FIELD(_icon, "_icon"),
                 HALVO_FIELD(_iconLow, "_iconLow"), HALVO_FIELD(_itemsPack, "_itemsPack"),
                 HALVO_FIELD(_price, "_price"), HALVO_FIELD(_priceType, "_priceType"),
                 HALVO_FIELD(_productPromotionType, "_productPromotionType"), HALVO_FIELD(_productID, "_productID"))

private:
    std::string _id;
    MetagameTablesData::StorePositionType _storePositionID = MetagameTablesData::StorePositionType::Stash_place_1;
    MetagameTablesData::GameProductType _productType = MetagameTablesData::GameProductType::Chest;
    std::string _name;
    std::string _icon;
    std::string _iconLow;
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    std::string _itemsPack;
    std::int32_t _price = 0;
    MetagameTablesData::PriceType _priceType = MetagameTablesData::PriceType::CurrencyGems;
    MetagameTablesData::ProductPromotionType _productPromotionType = MetagameTablesData::ProductPromotionType::None;
    std::string _productID;
    std::string _baseProductID;
    // Filled by the first GetItemsPackData; the tables are read on the main thread only.
    mutable std::optional<ItemsPackData> _itemsPackData;
};

} // namespace Metagame::MetagameTablesData
