/*
 * Holds one row of the chest table: its texts, unlock time and reward amounts, plus two sprites
 * and a research model attached at run time. Most values are read back as stored, but the herbage
 * and metal bounds are worked out anew on each read and never written back. The field list covers
 * only the table columns, so the sprites and the model have to be set after the row is filled;
 * until then they are null and the bounds read unscaled. Copies of a row share the same sprites
 * and model.
 */
#pragma once

#include "data/tables/CardFilterType.h"
#include "data/tables/ItemData.h"
#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/models/ResearchModel.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Chests {

// One chest kind; its id is the chest's catalogue id. Icons are loaded from the default package at start-up.
class ChestData : public InventoryItems::ItemData {
public:
    // The ItemData accessors are answered from this row's own members, so code holding only an
    // ItemData sees the chest's id, name and kind.
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const override { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) override { _itemType = itemType; }

    const std::string& FullName() const { return _fullName; }
    void SetFullName(std::string value) { _fullName = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    // Null until SetIconSprite is called. After that the wrapper itself may still hold no sprite,
    // so the two cases need separate tests.
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    // Changing the icon name with SetIcon doesn't load anything; the sprite stays the old one
    // until it is set here.
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    const std::string& IconLow() const { return _iconLow; }
    void SetIconLow(std::string value) { _iconLow = std::move(value); }
    std::int32_t ChestLevel() const { return _chestLevel; }
    void SetChestLevel(std::int32_t value) { _chestLevel = value; }
    const std::string& IconHUD() const { return _iconHUD; }
    void SetIconHUD(std::string value) { _iconHUD = std::move(value); }
    // Held as the sprite itself, without the wrapper that the main icon has, so null is the only
    // sign of a missing HUD icon.
    const std::shared_ptr<Engine::Render::Sprite>& IconHUDSprite() const { return _iconHUDSprite; }
    void SetIconHUDSprite(std::shared_ptr<Engine::Render::Sprite> value) { _iconHUDSprite = std::move(value); }

    // Minutes.
    float UnlockTime() const { return _unlockTime; }
    // Fractions are kept: 0.5 is thirty seconds.
    void SetUnlockTime(float value) { _unlockTime = value; }
    // Read as stored; the research model is not applied to a chest's gold.
    std::int32_t Gold() const { return _gold; }
    void SetGold(std::int32_t value) { _gold = value; }
    std::int32_t TotalCardCount() const { return _totalCardCount; }
    void SetTotalCardCount(std::int32_t value) { _totalCardCount = value; }
    std::int32_t CardKindsCount() const { return _cardKindsCount; }
    void SetCardKindsCount(std::int32_t value) { _cardKindsCount = value; }

    // Herbage and metal are read only scaled by research: the stored value times the modifier, rounded down.
    std::int32_t GetMinHerbage() const;
    // With a herbage modifier of 1.5 and a stored 25, the product 37.5 gives 37.
    std::int32_t GetMaxHerbage() const;
    std::int32_t GetMinMetal() const;
    std::int32_t GetMaxMetal() const;
    // Takes the unscaled amount. Writing back a value from GetMinHerbage would apply the research
    // twice: at a modifier of 1.5, 100 reads as 150, and 150 stored again reads as 225.
    void SetMinHerbage(std::int32_t value) { _minHerbage = value; }
    void SetMaxHerbage(std::int32_t value) { _maxHerbage = value; }
    void SetMinMetal(std::int32_t value) { _minMetal = value; }
    void SetMaxMetal(std::int32_t value) { _maxMetal = value; }

    // Emeralds, scrolls and lottery tickets are read as stored, without research. The setters
    // don't compare the two bounds, so keeping the minimum at or below the maximum is up to
    // whoever fills the row.
    std::int32_t MinEmerald() const { return _minEmerald; }
    void SetMinEmerald(std::int32_t value) { _minEmerald = value; }
    std::int32_t MaxEmerald() const { return _maxEmerald; }
    void SetMaxEmerald(std::int32_t value) { _maxEmerald = value; }
    std::int32_t MinScrolls() const { return _minScrolls; }
    void SetMinScrolls(std::int32_t value) { _minScrolls = value; }
    std::int32_t MaxScrolls() const { return _maxScrolls; }
    void SetMaxScrolls(std::int32_t value) { _maxScrolls = value; }
    std::int32_t MinLotteryTickets() const { return _minLotteryTickets; }
    void SetMinLotteryTickets(std::int32_t value) { _minLotteryTickets = value; }
    std::int32_t MaxLotteryTickets() const { return _maxLotteryTickets; }
    void SetMaxLotteryTickets(std::int32_t value) { _maxLotteryTickets = value; }
    // Empty: no pool.
    const std::string& ChestPoolID() const { return _chestPoolID; }
    // Several pool rows can share this id, so it stands for a group of weighted bundles and not
    // for a single row.
    void SetChestPoolID(std::string value) { _chestPoolID = std::move(value); }
    Chests::CardFilterType CardFilter() const { return _cardFilter; }
    void SetCardFilter(Chests::CardFilterType value) { _cardFilter = value; }

    // Null: no research.
    const Laboratory::ResearchModel* ResearchModel() const { return _researchModel; }
    // The pointer is kept without ownership: the model must outlive this row and every copy of it,
    // or be replaced by null first.
    void SetResearchModifiers(const Laboratory::ResearchModel* model) { _researchModel = model; }

    // Leaves out the three run-time members at the end of the class, which have no table column.
    HALVO_FIELDS_DERIVED(ChestData, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_fullName, "_fullName"), HALVO_FIELD(_itemType, "_itemType"),
                         HALVO_FIELD(_icon, "_icon"), HALVO_FIELD(_iconLow, "_iconLow"),
                         HALVO_FIELD(_chestLevel, "_chestLevel"), HALVO_FIELD(_iconHUD, "_iconHUD"),
                         HALVO_FIELD(_unlockTime, "_unlockTime"), HALVO_FIELD(_gold, "_gold"),
                         HALVO_FIELD(_totalCardCount, "_totalCardCount"),
                         HALVO_FIELD(_cardKindsCount, "_cardKindsCount"), HALVO_FIELD(_minHerbage, "_minHerbage"),
                         HALVO_FIELD(_maxHerbage, "_maxHerbage"), HALVO_FIELD(_minMetal, "_minMetal"),
                         HALVO_FIELD(_maxMetal, "_maxMetal"), HALVO_FIELD(_minEmerald, "_minEmerald"),
                         HALVO_FIELD(_maxEmerald, "_maxEmerald"), HALVO_FIELD(_minScrolls, "_minScrolls"),
                         HALVO_FIELD(_maxScrolls, "_maxScrolls"), HALVO_FIELD(_minLotteryTickets, "_minLotteryTickets"),
                         HALVO_FIELD(_maxLotteryTickets, "_maxLotteryTickets"),
                         HALVO_FIELD(_chestPoolID, "_chestPoolID"), HALVO_FIELD(_cardFilter, "_cardFilter"))

private:
    // The four herbage and metal getters go through this helper, so the null test for the model is
    // in one place.
    std::int32_t Scaled(std::int32_t value, Laboratory::ResearchType researchType) const;

    std::string _id;
    std::string _name;
    std::string _fullName;
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    std::string _icon;
    std::string _iconLow;
    std::int32_t _chestLevel = 0;
    std::string _iconHUD;
    float _unlockTime = 0.0f;
    std::int32_t _gold = 0;
    std::int32_t _totalCardCount = 0;
    std::int32_t _cardKindsCount = 0;
    // The stored, unscaled bounds. Code inside the class should read them through the getters when
    // it needs the amounts after research.
    std::int32_t _minHerbage = 0;
    std::int32_t _maxHerbage = 0;
    std::int32_t _minMetal = 0;
    std::int32_t _maxMetal = 0;
    std::int32_t _minEmerald = 0;
    std::int32_t _maxEmerald = 0;
    std::int32_t _minScrolls = 0;
    std::int32_t _maxScrolls = 0;
    std::int32_t _minLotteryTickets = 0;
    std::int32_t _maxLotteryTickets = 0;
    std::string _chestPoolID;
    // All by default, so a row that names no hero is not limited to one.
    Chests::CardFilterType _cardFilter = Chests::CardFilterType::All;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    // Shared ownership keeps the sprite alive while this row or any copy still refers to it.
    std::shared_ptr<Engine::Render::Sprite> _iconHUDSprite;
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData::Chests
