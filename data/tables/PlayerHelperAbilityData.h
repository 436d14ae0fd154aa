#pragma once

#include "data/tables/BuffType.h"
#include "data/tables/IItemLevelData.h"
#include "data/models/InventoryPrice.h"
#include "data/tables/ItemData.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::PlayerHelpers {

// One level of a helper's ability. Levels, top level and the copies the earlier upgrades take are worked out at
// start-up.
class PlayerHelperAbilityData : public InventoryItems::ItemData, public IItemLevelData {
public:
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    // The ability's parameter cell, read by the battle.
    const std::string& Params() const { return _params; }
    void SetParams(std::string value) { _params = std::move(value); }
    PlayerHelpers::BuffType GetBuffType() const { return _buffType; }
    void SetBuffType(PlayerHelpers::BuffType value) { _buffType = value; }

    const std::string& UpgradePrice() const { return _upgradePrice; }
    void SetUpgradePrice(std::string value) { _upgradePrice = std::move(value); }
    // The upgrade price cell as item amounts, without research (InventoryPriceParser); none when unreadable.
    std::optional<Metagame::InventoryPrice> GetUpgradePrice() const;

    // The copies that the upgrades before this level take.
    std::int32_t UpgradeCurrencyCount() const { return _upgradeCurrencyCount; }
    void SetUpgradeCurrencyCount(std::int32_t value) { _upgradeCurrencyCount = value; }
    std::int32_t Level() const override { return _levelValue; }
    void SetLevel(std::int32_t level) override { _levelValue = level; }
    std::int32_t MaxLevel() const override { return _maxLevel; }
    void SetMaxLevel(std::int32_t maxLevel) override { _maxLevel = maxLevel; }

    HALVO_FIELDS_DERIVED(PlayerHelperAbilityData, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_description, "_description"), HALVO_FIELD(_params, "_params"),
                         HALVO_FIELD(_buffType, "_buffType"), HALVO_FIELD(_upgradePrice, "_upgradePrice"))

private:
    std::string _id;
    std::string _name;
    std::string _description;
    std::string _params;
    PlayerHelpers::BuffType _buffType = PlayerHelpers::BuffType::Unknown;
    std::string _upgradePrice;
    // Run time.
    std::int32_t _upgradeCurrencyCount = 0;
    std::int32_t _levelValue = 0;
    std::int32_t _maxLevel = 0;
};

} // namespace Metagame::MetagameTablesData::PlayerHelpers
