/*
 * Models the equipment catalogue as nested lists, hero to slot to level row, where one row
 * describes one item at one level. Rows are filled through the field list first, and their derived
 * values and run-time assets are added afterwards through the setters. The card counts can be
 * reached in two ways, on the row itself and through a small interface that hides the rest of it.
 * The order and the loaded assets stay outside the field list, so they have to be set again after
 * a row is read.
 */
#pragma once

#include "data/tables/BaseUpgradableItem.h"
#include "data/tables/HeroParamType.h"
#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::InventoryItems {

// Rows whose upgrades consume cards.
class ICardData {
public:
    virtual ~ICardData() = default;

    virtual std::int32_t GetBeforeAmountCards() const = 0;
    virtual std::int32_t GetAmountCards() const = 0;
};

// One level of one piece of hero equipment. Minimum, maximum, bonus, card and bundle values are completed at
// start-up from the neighbouring level rows.
class EquipmentItem : public BaseUpgradableItem, public ICardData {
public:
    const std::string& IconLow() const { return _iconLow; }
    void SetIconLow(std::string value) { _iconLow = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    // Run time: the icon, loaded from the row's content package when the map opens.
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    // The row shares ownership of the wrapper, so copies of the row point to the same one, and it
    // lives until the last holder drops it.
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    // The skin ids have getters only; in this class they are filled through the field list alone.
    const std::string& SkinIDLow() const { return _skinIDLow; }
    const std::string& SkinID() const { return _skinID; }
    // Run time: the skin texture, loaded like the icon.
    const std::shared_ptr<TextureLoaderWrapper>& SkinTexture() const { return _skinTexture; }
    void SetSkinTexture(std::shared_ptr<TextureLoaderWrapper> value) { _skinTexture = std::move(value); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    MetagameTablesData::ItemType CardItemType() const { return _cardItemType; }
    void SetCardItemType(MetagameTablesData::ItemType value) { _cardItemType = value; }
    std::int32_t BeforeAmountCards() const { return _beforeAmountCards; }
    void SetBeforeAmountCards(std::int32_t value) { _beforeAmountCards = value; }
    std::int32_t AmountCards() const { return _amountCards; }
    void SetAmountCards(std::int32_t value) { _amountCards = value; }
    InventoryItems::HeroParamType GetHeroParamType() const { return _heroParamType; }
    void SetHeroParamType(InventoryItems::HeroParamType value) { _heroParamType = value; }
    float ParamValue() const { return _paramValue; }
    void SetParamValue(float value) { _paramValue = value; }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { _minValue = value; }
    float BonusValue() const { return _bonusValue; }
    void SetBonusValue(float value) { _bonusValue = value; }
    float Power() const { return _power; }
    void SetPower(float value) { _power = value; }
    float BonusPower() const { return _bonusPower; }
    void SetBonusPower(float value) { _bonusPower = value; }
    const std::string& AssetBundle() const { return _assetBundle; }
    void SetAssetBundle(std::string value) { _assetBundle = std::move(value); }

    // Run time: position of the item among the distinct items of its slot list.
    std::int32_t Order() const { return _order; }
    void SetOrder(std::int32_t value) { _order = value; }

    // Both overrides return the same fields as BeforeAmountCards and AmountCards, so a count set
    // on the row is seen at once through the interface.
    std::int32_t GetBeforeAmountCards() const override { return _beforeAmountCards; }
    std::int32_t GetAmountCards() const override { return _amountCards; }

    HALVO_FIELDS_DERIVED(EquipmentItem, BaseUpgradableItem, HALVO_FIELD(_iconLow, "_iconLow"),
                         HALVO_FIELD(_icon, "_icon"), HALVO_FIELD(_skinIDLow, "_skinIDLow"),
                         HALVO_FIELD(_skinID, "_skinID"), HALVO_FIELD(_description, "_description"),
                         HALVO_FIELD(_cardItemType, "_cardItemType"),
                         HALVO_FIELD(_beforeAmountCards, "_beforeAmountCards"),
                         HALVO_FIELD(_amountCards, "_amountCards"), HALVO_FIELD(_heroParamType, "_heroParamType"),
                         HALVO_FIELD(_paramValue, "_paramValue"), HALVO_FIELD(_maxValue, "_maxValue"),
                         HALVO_FIELD(_minValue, "_minValue"), HALVO_FIELD(_bonusValue, "_bonusValue"),
                         HALVO_FIELD(_power, "_power"), HALVO_FIELD(_bonusPower, "_bonusPower"),
                         HALVO_FIELD(_assetBundle, "_assetBundle"))

private:
    std::string _iconLow;
    std::string _icon;
    std::string _skinIDLow;
    std::string _skinID;
    std::string _description;
    MetagameTablesData::ItemType _cardItemType = MetagameTablesData::ItemType::Unknown;
    std::int32_t _beforeAmountCards = 0;
    std::int32_t _amountCards = 0;
    // Starts as Health, a real parameter, so this field can't tell an unfilled row from a health
    // item, unlike the card type, which starts as Unknown.
    InventoryItems::HeroParamType _heroParamType = InventoryItems::HeroParamType::Health;
    float _paramValue = 0.0f;
    float _maxValue = 0.0f;
    float _minValue = 0.0f;
    float _bonusValue = 0.0f;
    float _power = 0.0f;
    float _bonusPower = 0.0f;
    std::string _assetBundle;
    // From here on the members are absent from the field list: a freshly read row has order 0 and
    // null asset pointers until the setters run.
    std::int32_t _order = 0;
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    std::shared_ptr<TextureLoaderWrapper> _skinTexture;
};

// The level rows of the items of one equipment slot of one hero: each item's rows consecutive, in level order.
struct EquipItems {
    // With two items of three levels each, indexes 0 to 2 are the first item's levels and 3 to 5
    // the second's. Inserting or sorting rows must keep these runs unbroken, because neighbouring
    // rows supply each other's completed values.
    std::vector<EquipmentItem> Items;

    HALVO_FIELDS(EquipItems, HALVO_FIELD(Items, "Items"))
};

// The slots of one hero: weapon, armour, shoulders.
struct HeroEquip {
    // In the order given above, index 1 is the armour slot, the same number as
    // EquipmentType::Cuirass. A default HeroEquip holds no slots, so check the size before
    // indexing.
    std::vector<EquipItems> Equips;

    HALVO_FIELDS(HeroEquip, HALVO_FIELD(Equips, "Equips"))
};

} // namespace Metagame::MetagameTablesData::InventoryItems
