/*
 * Stores what one upgrade level costs and demands, and offers it through two bases: ItemData for
 * the item's identity and an interface for its upgrade terms. The accessors read and write the
 * same private columns that GetPrice and GetUpgradeState work from, so a setter call changes the
 * next price or verdict. Nothing is cached, and neither method needs any set-up beyond the filled
 * columns.
 */
#pragma once

#include "data/tables/ItemData.h"
#include "data/models/Price.h"
#include "data/tables/UpgradeState.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Metagame::MetagameTablesData::InventoryItems {

// The upgrade terms without the item's identity. GetUpgradeState and the gem cost are not part of
// it, so code holding only this interface can ask for the price but not for the level verdict.
class IUpgradableItem {
public:
    // Virtual, so that deleting an item through this interface also runs the derived destructor,
    // which frees the row's strings.
    virtual ~IUpgradableItem() = default;

    virtual std::int32_t PlayerLevelRequirement() const = 0;
    virtual void SetPlayerLevelRequirement(std::int32_t value) = 0;
    virtual std::int32_t UpgradeCostGold() const = 0;
    virtual void SetUpgradeCostGold(std::int32_t value) = 0;
    virtual std::int32_t UpgradeCostHerbage() const = 0;
    virtual void SetUpgradeCostHerbage(std::int32_t value) = 0;
    virtual std::int32_t UpgradeCostMetal() const = 0;
    virtual void SetUpgradeCostMetal(std::int32_t value) = 0;
    virtual const std::string& UpgradeIAPProductID() const = 0;
    virtual void SetUpgradeIAPProductID(std::string value) = 0;
    virtual Metagame::Price GetPrice() const = 0;
};

// One level row of an item upgraded level by level; the row at index = current level prices the next upgrade.
class BaseUpgradableItem : public ItemData, public IUpgradableItem {
public:
    // Refers to the row's own string, so it must not be kept longer than the row, and a later
    // SetID changes what it shows.
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const override { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) override { _itemType = itemType; }

    std::int32_t PlayerLevelRequirement() const override { return _playerLevelRequirement; }
    void SetPlayerLevelRequirement(std::int32_t value) override { _playerLevelRequirement = value; }
    std::int32_t UpgradeCostGold() const override { return _upgradeCostGold; }
    void SetUpgradeCostGold(std::int32_t value) override { _upgradeCostGold = value; }
    std::int32_t UpgradeCostHerbage() const override { return _upgradeCostHerbage; }
    void SetUpgradeCostHerbage(std::int32_t value) override { _upgradeCostHerbage = value; }
    std::int32_t UpgradeCostMetal() const override { return _upgradeCostMetal; }
    void SetUpgradeCostMetal(std::int32_t value) override { _upgradeCostMetal = value; }
    const std::string& UpgradeIAPProductID() const override { return _upgradeIAPProductID; }
    void SetUpgradeIAPProductID(std::string value) override { _upgradeIAPProductID = std::move(value); }
    // Not part of GetPrice: no rule reads the gem column.
    std::int32_t UpgradeCostGems() const { return _upgradeCostGems; }
    void SetUpgradeCostGems(std::int32_t value) { _upgradeCostGems = value; }

    // Exactly (Gold, Herbage, Metal) in this order, zero amounts included.
    Metagame::Price GetPrice() const override;
    // Only the level requirement is checked here; callers decide MaxUpgrade and PriceRequirement.
    UpgradeState GetUpgradeState(std::int32_t playerLevel) const;

    // Pairs all nine members with string keys of the same spelling. Renaming a member doesn't
    // change its key, which has to be edited separately.
    HALVO_FIELDS_DERIVED(BaseUpgradableItem, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_itemType, "_itemType"),
                         HALVO_FIELD(_playerLevelRequirement, "_playerLevelRequirement"),
                         HALVO_FIELD(_upgradeCostGold, "_upgradeCostGold"),
                         HALVO_FIELD(_upgradeCostHerbage, "_upgradeCostHerbage"),
                         HALVO_FIELD(_upgradeCostMetal, "_upgradeCostMetal"),
                         HALVO_FIELD(_upgradeIAPProductID, "_upgradeIAPProductID"),
                         HALVO_FIELD(_upgradeCostGems, "_upgradeCostGems"))

private:
    std::string _id;
    std::string _name;
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    // With the default 0, GetUpgradeState gives Normal for every player level from 0 up.
    std::int32_t _playerLevelRequirement = 0;
    std::int32_t _upgradeCostGold = 0;
    std::int32_t _upgradeCostHerbage = 0;
    std::int32_t _upgradeCostMetal = 0;
    std::string _upgradeIAPProductID;
    std::int32_t _upgradeCostGems = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
