/*
 * Holds one helper row as two groups of state. The cells are named in HALVO_FIELDS_DERIVED; the
 * members under "Run time" are left out of that list and start at zero, null or None. The row
 * can't work out its own place among the helper's other rows, so start-up code passes level, top
 * level, order and step kind in through the setters, and their getters mean something only after
 * that. The upgrade price stays text until GetUpgradePrice parses it.
 */
#pragma once

#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/tables/IItemLevelData.h"
#include "data/tables/ItemData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/tables/PlayerHelperChangeType.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::PlayerHelpers {

// One level of a player helper. Level, top level, order and step kind are worked out at start-up from the rows of
// the same helper; the icon is loaded from the helper's content package when the map opens.
class PlayerHelperData : public InventoryItems::ItemData, public IItemLevelData {
public:
    // Overrides a base virtual, so code that holds the row through a base class reads this member.
    // The string getters here return references into the row: they last no longer than the row,
    // and a later setter call changes the text they refer to.
    const std::string& ID() const override { return _id; }
    // Taken by value and moved into place, so a caller that passes a temporary string pays for no
    // copy. The other string setters work the same way.
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    float DamagePercent() const { return _damagePercent; }
    void SetDamagePercent(float value) { _damagePercent = value; }
    float HealthPercent() const { return _healthPercent; }
    void SetHealthPercent(float value) { _healthPercent = value; }
    float SuperAttackPercent() const { return _superAttackPercent; }
    void SetSuperAttackPercent(float value) { _superAttackPercent = value; }
    std::int32_t Rare() const { return _rare; }
    void SetRare(std::int32_t value) { _rare = value; }
    // The price cell of the step to the next level, keyed by currency names.
    const std::string& UpgradePrice() const { return _upgradePrice; }
    // Stores the text unchecked. An unreadable price shows up only when GetUpgradePrice is called,
    // and a new text counts from the next such call, since no parsed price is kept.
    void SetUpgradePrice(std::string value) { _upgradePrice = std::move(value); }
    // The step to the next level's price; none for an empty or unreadable cell.
    std::optional<Metagame::Price> GetUpgradePrice() const;
    std::int32_t PlayerLevelRequirement() const { return _playerLevelRequirement; }
    void SetPlayerLevelRequirement(std::int32_t value) { _playerLevelRequirement = value; }
    const std::string& PlayerHelperAbilityID() const { return _playerHelperAbilityID; }
    void SetPlayerHelperAbilityID(std::string value) { _playerHelperAbilityID = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    // Null until SetIconSprite has been given a loader. The reference is to the row's own pointer;
    // copy the shared_ptr to keep the loader alive after the row replaces it or is destroyed.
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    const std::string& BattleIcon() const { return _battleIcon; }
    void SetBattleIcon(std::string value) { _battleIcon = std::move(value); }
    const std::shared_ptr<Engine::Render::Sprite>& BattleIconSprite() const { return _battleIconSprite; }
    const std::string& OfferIcon() const { return _offerIcon; }
    void SetOfferIcon(std::string value) { _offerIcon = std::move(value); }
    const std::string& Prefab() const { return _prefab; }
    void SetPrefab(std::string value) { _prefab = std::move(value); }
    // The item id of the helper's copies currency.
    const std::string& CurrencyID() const { return _currencyID; }
    void SetCurrencyID(std::string value) { _currencyID = std::move(value); }
    MetagameTablesData::ItemType CurrencyItemType() const { return _currencyItemType; }
    void SetCurrencyItemType(MetagameTablesData::ItemType value) { _currencyItemType = value; }
    // The content package of the helper's assets.
    const std::string& AssetBundle() const { return _assetBundle; }
    void SetAssetBundle(std::string value) { _assetBundle = std::move(value); }

    // Returns 0 until SetLevel has run, because the level is not among the record's fields.
    std::int32_t Level() const override { return _levelValue; }
    void SetLevel(std::int32_t level) override { _levelValue = level; }
    std::int32_t MaxLevel() const override { return _maxLevel; }
    // Stored as given: the class doesn't compare it with the level, so whoever sets the two keeps
    // them consistent.
    void SetMaxLevel(std::int32_t maxLevel) override { _maxLevel = maxLevel; }
    std::int32_t Order() const { return _order; }
    void SetOrder(std::int32_t value) { _order = value; }
    PlayerHelpers::ChangeType GetChangeType() const { return _changeType; }
    void SetChangeType(PlayerHelpers::ChangeType value) { _changeType = value; }

    // Pairs each cell member with its name as a separate string, so renaming a member leaves the
    // name in the record unchanged. A new cell needs a line here as well as a member; a new
    // run-time value must stay out.
    HALVO_FIELDS_DERIVED(PlayerHelperData, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_damagePercent, "_damagePercent"), HALVO_FIELD(_healthPercent, "_healthPercent"),
                         HALVO_FIELD(_superAttackPercent, "_superAttackPercent"), HALVO_FIELD(_rare, "_rare"),
                         HALVO_FIELD(_upgradePrice, "_upgradePrice"),
                         HALVO_FIELD(_playerLevelRequirement, "_playerLevelRequirement"),
                         HALVO_FIELD(_playerHelperAbilityID, "_playerHelperAbilityID"), HALVO_FIELD(_icon, "_icon"),
                         HALVO_FIELD(_battleIcon, "_battleIcon"), HALVO_FIELD(_offerIcon, "_offerIcon"),
                         HALVO_FIELD(_prefab, "_prefab"), HALVO_FIELD(_currencyID, "_currencyID"),
                         HALVO_FIELD(_currencyItemType, "_currencyItemType"), HALVO_FIELD(_assetBundle, "_assetBundle"))

private:
    std::string _id;
    std::string _name;
    float _damagePercent = 0.0f;
    float _healthPercent = 0.0f;
    float _superAttackPercent = 0.0f;
    std::int32_t _rare = 0;
    std::string _upgradePrice;
    std::int32_t _playerLevelRequirement = 0;
    std::string _playerHelperAbilityID;
    std::string _icon;
    std::string _battleIcon;
    std::string _offerIcon;
    std::string _prefab;
    std::string _currencyID;
    // Unknown marks a row whose currency item type has not been filled in.
    MetagameTablesData::ItemType _currencyItemType = MetagameTablesData::ItemType::Unknown;
    std::string _assetBundle;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    std::shared_ptr<Engine::Render::Sprite> _battleIconSprite;
    // The zeros here and below mean "not worked out yet", not a real level or position.
    std::int32_t _levelValue = 0;
    std::int32_t _maxLevel = 0;
    std::int32_t _order = 0;
    // None is also the value before start-up has set the step kind, so it can't be told apart from
    // a row without a step.
    PlayerHelpers::ChangeType _changeType = PlayerHelpers::ChangeType::None;
};

} // namespace Metagame::MetagameTablesData::PlayerHelpers
