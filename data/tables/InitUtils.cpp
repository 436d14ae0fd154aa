/*
 * Prepares the loaded table rows for use: it links each row to its catalogue entry and fills in
 * what follows from neighbouring rows, such as levels, card totals, bonuses and inherited asset
 * bundles. The catalogue keeps pointers to the rows, so the row vectors must not grow, shrink or
 * be reordered afterwards. Most passes compare a row with the one before it and therefore depend
 * on table order. The lottery pass only reads the catalogue and the helpers, so it has to run
 * after the passes that fill them.
 */
#include "data/tables/InitUtils.h"

#include "data/models/Amount.h"
#include "data/tables/BundleSprites.h"

#include <map>
#include <optional>
#include <utility>

namespace Metagame::MetagameTablesData {

using InventoryItems::EquipmentItem;
using InventoryItems::GameItem;
using InventoryItems::HeroEquip;
using InventoryItems::LaboratoryItem;
using InventoryItems::ResearchItem;
using PlayerHelpers::ChangeType;
using PlayerHelpers::PlayerHelperAbilityData;
using PlayerHelpers::PlayerHelperData;

namespace {

// The catalogue type of a hero's slot list: hero positions follow HeroType, slots EquipmentType.
ItemType EquipmentItemType(std::size_t hero, std::size_t slot) {
    // The slot is checked first because each hero owns just three consecutive values; a larger
    // slot would run into another hero's range. Hero 1 with slot 2 gives 39 + 2 = 41.
    if (slot > 2) {
        return ItemType::Unknown;
    }
    const auto offset = static_cast<std::int32_t>(slot);
    switch (hero) {
    case 0:
        return static_cast<ItemType>(33 + offset);
    case 1:
        return static_cast<ItemType>(39 + offset);
    case 2:
        return static_cast<ItemType>(36 + offset);
    default:
        return ItemType::Unknown;
    }
}

struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;
};

// First and last parameter value of each item of a slot list, in one pass.
std::map<std::string, ValueRange, std::less<>> ValueRanges(const std::vector<EquipmentItem>& items) {
    std::map<std::string, ValueRange, std::less<>> ranges;
    for (const EquipmentItem& item : items) {
        // try_emplace leaves an existing entry alone, so min stays at the first row's value while
        // max is overwritten by each later row.
        const auto [found, added] = ranges.try_emplace(item.ID(), ValueRange{item.ParamValue(), item.ParamValue()});
        found->second.max = item.ParamValue();
    }
    return ranges;
}

} // namespace

// Finds or creates the entry for the row's id and appends the row to it. Name and type come from
// the first row with that id; for later rows the itemType argument has no effect.
void InitUtils::LinkRow(GameItemsDictionary& gameItems, InventoryItems::ItemData& row, ItemType itemType) {
    GameItem* item = gameItems.Find(row.ID());
    if (item == nullptr) {
        item = &gameItems.Add(row.ID(), row.Name(), itemType);
    }
    item->ItemDataList().push_back(&row);
}

void InitUtils::InitLaboratoryItems(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                                    std::vector<LaboratoryItem>& laboratoryItems) {
    // Running totals per card type, not per item, so rows sharing a card type add up even when
    // other rows lie between them.
    std::vector<CardCount> cardCounts;
    for (std::size_t index = 0; index < laboratoryItems.size(); ++index) {
        LaboratoryItem& row = laboratoryItems[index];
        LinkRow(gameItems, row);

        auto total = std::find_if(cardCounts.begin(), cardCounts.end(),
                                  [&](const CardCount& count) { return count.ItemType == row.CardItemType(); });
        if (total == cardCounts.end()) {
            total = cardCounts.insert(cardCounts.end(), CardCount(row.CardItemType(), 0));
        }
        // The row gets the total before its own cards are added. Two rows of one card type with 10
        // and 20 cards get 0 and 10, and the total ends at 30.
        row.SetBeforeAmountCards(total->Count);
        // Held at the 32-bit limits: the import refuses rows past them, a hand-made asset may still hold some.
        total->Count = Metagame::AddAmount(row.BeforeAmountCards(), row.AmountCards());

        row.SetIconLowSprite(BundleSprites::LoadSprite(defaultAssetBundle, row.IconLow()));
        row.SetIconBigSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.IconBig()));
        row.SetIconSmallSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.IconSmall()));
        row.SetOrder(static_cast<std::int32_t>(index));
        row.InitPackInfo(defaultAssetBundle);
    }
}

void InitUtils::InitResearchItems(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                                  std::vector<ResearchItem>& researchItems) {
    for (ResearchItem& row : researchItems) {
        LinkRow(gameItems, row);
        row.SetIconSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.Icon()));
    }
}

// Walks hero, slot and row in order. Rows of one item must stand together, because a change of id
// is what starts a new item.
void InitUtils::InitEquipmentItems(GameItemsDictionary& gameItems, std::vector<HeroEquip>& equipingItems) {
    // Kept across every list, as the previous row and the current item's range are.
    std::string lastID;
    EquipmentItem* previous = nullptr;
    ValueRange range;
    for (std::size_t hero = 0; hero < equipingItems.size(); ++hero) {
        std::vector<InventoryItems::EquipItems>& slots = equipingItems[hero].Equips;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            std::vector<EquipmentItem>& rows = slots[slot].Items;
            const ItemType itemType = EquipmentItemType(hero, slot);
            const auto ranges = ValueRanges(rows);
            // Card total and order restart with each slot list, but the card total runs on across
            // the items within it.
            std::int32_t cards = 0;
            std::int32_t order = -1;
            for (EquipmentItem& row : rows) {
                LinkRow(gameItems, row, itemType);
                if (row.ID() != lastID) {
                    lastID = row.ID();
                    // The id is always found, as the ranges were built from these same rows.
                    range = ranges.find(lastID)->second;
                    ++order;
                    // Clearing the previous row keeps bonuses and asset bundles from crossing from
                    // one item to the next.
                    previous = nullptr;
                }
                row.SetBeforeAmountCards(cards);
                cards = Metagame::AddAmount(cards, row.AmountCards());
                row.SetOrder(order);
                row.SetMaxValue(range.max);
                row.SetMinValue(range.min);
                if (previous != nullptr) {
                    // The gain is stored on the lower row, as what the next step brings. Values
                    // 10, 14, 20 give bonuses 4 and 6, and the last row's bonus is not set here.
                    previous->SetBonusValue(row.ParamValue() - previous->ParamValue());
                    previous->SetBonusPower(row.Power() - previous->Power());
                    if (row.AssetBundle().empty()) {
                        // The previous row has already inherited its own bundle, so one name on an
                        // item's first row carries down through all its empty rows.
                        row.SetAssetBundle(previous->AssetBundle());
                    }
                }
                previous = &row;
            }
        }
    }
}

void InitUtils::InitChests(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                           std::vector<Chests::ChestData>& chests) {
    for (Chests::ChestData& row : chests) {
        LinkRow(gameItems, row);
        row.SetIconHUDSprite(BundleSprites::LoadSprite(defaultAssetBundle, row.IconHUD()));
        row.SetIconSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.Icon()));
    }
}

// Levels rise while the rarity stays the same, and a rarity change starts a new run without
// raising the level. For one helper with rarities 1, 1, 1, 2, 2 the levels are 1, 2, 3, 3, 4, and
// the two runs are closed with 3 and 4.
void InitUtils::InitPlayerHelpers(GameItemsDictionary& gameItems, std::vector<PlayerHelperData>& playerHelpers) {
    std::int32_t level = 1;
    PlayerHelperData* previous = nullptr;
    std::int32_t rarity = -1;
    std::int32_t runStart = -1;
    for (std::size_t position = 0; position < playerHelpers.size(); ++position) {
        const auto index = static_cast<std::int32_t>(position);
        PlayerHelperData& row = playerHelpers[position];
        // An id that is not in the catalogue yet marks a new helper. This needs each helper's rows
        // to stand together and the ids to be absent before the pass; a second pass over the same
        // catalogue would find no starts.
        if (!gameItems.Contains(row.ID())) {
            LinkRow(gameItems, row, ItemType::PlayerHelperItem);
            // The finished run is closed while level still holds its top value; the reset below
            // would lose it.
            SetMaxLevel(playerHelpers, runStart, index, level);
            if (previous != nullptr) {
                previous->SetChangeType(ChangeType::None);
            }
            previous = nullptr;
            runStart = -1;
            // The reset makes the rarity test below treat the helper's first row as a change,
            // which opens its run at this index.
            rarity = -1;
            level = 1;
        } else {
            LinkRow(gameItems, row);
        }

        ChangeType change = ChangeType::Upgrade;
        if (row.Rare() == rarity) {
            ++level;
        } else {
            change = ChangeType::Evolution;
            rarity = row.Rare();
            SetMaxLevel(playerHelpers, runStart, index, level);
            runStart = index;
        }

        if (previous != nullptr) {
            // The change type belongs to the earlier row and tells how it leads to this one. In
            // the example above, the third row gets Evolution and the first two get Upgrade.
            previous->SetChangeType(change);
            if (row.AssetBundle().empty()) {
                row.SetAssetBundle(previous->AssetBundle());
            }
        }
        row.SetOrder(index);
        row.SetLevel(level);
        previous = &row;
    }
    // The last run has no following row to close it, so it is closed here.
    SetMaxLevel(playerHelpers, runStart, static_cast<std::int32_t>(playerHelpers.size()), level);
}

void InitUtils::InitPlayerHelperAbilities(GameItemsDictionary& gameItems,
                                          std::vector<PlayerHelperAbilityData>& playerHelperAbilities) {
    std::int32_t level = 1;
    std::int32_t runStart = -1;
    std::int32_t upgrades = 0;
    for (std::size_t position = 0; position < playerHelperAbilities.size(); ++position) {
        const auto index = static_cast<std::int32_t>(position);
        PlayerHelperAbilityData& row = playerHelperAbilities[position];
        GameItem* item = gameItems.Find(row.ID());
        // A known id means the next level of the current ability, so an ability's rows must be
        // adjacent and its id new to the catalogue when its first row comes.
        if (item != nullptr) {
            ++level;
        } else {
            item = &gameItems.Add(row.ID(), row.Name(), ItemType::PlayerHelperAbilityItem);
            SetMaxLevel(playerHelperAbilities, runStart, index, level);
            upgrades = 0;
            level = 1;
            runStart = index;
        }

        // Holds what the earlier levels cost together, without this row's own price. Prices 5, 10,
        // 20 give 0, 5, 15. Only the first currency of a price is counted.
        row.SetUpgradeCurrencyCount(upgrades);
        const std::optional<Metagame::InventoryPrice> price = row.GetUpgradePrice();
        if (price && !price->IsEmpty()) {
            upgrades = Metagame::AddAmount(upgrades, price->Currencies().front().Count());
        }
        row.SetLevel(level);
        item->ItemDataList().push_back(&row);
    }
    SetMaxLevel(playerHelperAbilities, runStart, static_cast<std::int32_t>(playerHelperAbilities.size()), level);
}

void InitUtils::InitLotteryRewards(Engine::AssetBundle* defaultAssetBundle, const GameItemsDictionary& gameItems,
                                   std::vector<LotteryRewardData>& rewards,
                                   const std::vector<PlayerHelperData>& playerHelpers) {
    std::map<std::string, const PlayerHelperData*, std::less<>> helpersByPrefab;
    for (const PlayerHelperData& helper : playerHelpers) {
        // The first helper with a prefab wins; later rows with the same prefab are ignored.
        helpersByPrefab.try_emplace(helper.Prefab(), &helper);
    }
    for (LotteryRewardData& row : rewards) {
        const std::optional<Metagame::InventoryPrice> price = row.GetPrice();
        // Rows without a price are skipped whole, so they get no item type, sprites or asset
        // bundle here.
        if (!price || price->IsEmpty()) {
            continue;
        }
        const GameItem* item = gameItems.Find(price->Currencies().front().CurrencyID());
        // A currency id missing from the catalogue is taken to be a player helper.
        row.SetRewardItemType(item != nullptr ? item->GetItemType() : ItemType::PlayerHelperItem);
        row.SetIconSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.Icon()));
        row.SetIconGlowSprite(BundleSprites::LoadSpriteWrapper(defaultAssetBundle, row.IconGlow()));
        const auto helper = helpersByPrefab.find(row.PrefabName());
        // Without a helper for the prefab, the row keeps the asset bundle it had.
        if (helper != helpersByPrefab.end()) {
            row.SetAssetBundle(helper->second->AssetBundle());
        }
    }
}

} // namespace Metagame::MetagameTablesData
