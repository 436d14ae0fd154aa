#pragma once

#include "data/tables/ChestData.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/GameEventDataInfos.h"
#include "data/tables/GameItemsDictionary.h"
#include "data/tables/ItemData.h"
#include "data/models/ItemType.h"
#include "data/tables/LaboratoryItem.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/tables/ResearchItem.h"
#include "platform/bundles/AssetBundle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {

// Start-up linking of the flat level tables into the catalogue: each row joins its item's level list, in table
// order, and the values that depend on neighbouring rows are worked out. Every routine is one pass over its rows.
class InitUtils {
public:
    // A running card total of one card currency.
    struct CardCount {
        MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
        std::int32_t Count = 0;

        CardCount(MetagameTablesData::ItemType itemType, std::int32_t count)
            : ItemType(itemType)
            , Count(count) {}
    };

    InitUtils() = delete;

    // Appends the row to the level list of its catalogue entry, made (id, name, itemType) when missing. The rows
    // must stay where they are while the catalogue lives.
    static void LinkRow(GameItemsDictionary& gameItems, InventoryItems::ItemData& row,
                        MetagameTablesData::ItemType itemType);
    static void LinkRow(GameItemsDictionary& gameItems, InventoryItems::ItemData& row) {
        LinkRow(gameItems, row, row.GetItemType());
    }

    static void InitLaboratoryItems(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                                    std::vector<InventoryItems::LaboratoryItem>& laboratoryItems);
    static void InitResearchItems(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                                  std::vector<InventoryItems::ResearchItem>& researchItems);
    static void InitEquipmentItems(GameItemsDictionary& gameItems,
                                   std::vector<InventoryItems::HeroEquip>& equipingItems);
    static void InitChests(Engine::AssetBundle* defaultAssetBundle, GameItemsDictionary& gameItems,
                           std::vector<Chests::ChestData>& chests);
    static void InitPlayerHelpers(GameItemsDictionary& gameItems,
                                  std::vector<PlayerHelpers::PlayerHelperData>& playerHelpers);
    static void InitPlayerHelperAbilities(GameItemsDictionary& gameItems,
                                          std::vector<PlayerHelpers::PlayerHelperAbilityData>& playerHelperAbilities);
    static void InitLotteryRewards(Engine::AssetBundle* defaultAssetBundle, const GameItemsDictionary& gameItems,
                                   std::vector<LotteryRewardData>& rewards,
                                   const std::vector<PlayerHelpers::PlayerHelperData>& playerHelpers);

    // The rows from startIndex up to endIndex - 1 (the list's end at most) get the top level; nothing for a
    // negative start or an empty range.
    template <typename Row>
    static void SetMaxLevel(std::vector<Row>& items, std::int32_t startIndex, std::int32_t endIndex,
                            std::int32_t maxLevel) {
        if (startIndex < 0 || items.empty() || startIndex >= endIndex) {
            return;
        }
        const std::size_t end = std::min(static_cast<std::size_t>(endIndex), items.size());
        for (std::size_t index = static_cast<std::size_t>(startIndex); index < end; ++index) {
            items[index].SetMaxLevel(maxLevel);
        }
    }

    // Each mission row's stored reward and level indexes: the first reward row of its reward id and the first
    // level row of its level id, -1 when none. Exact comparison; one pass over each table.
    template <typename RewardRow, typename LevelRow, typename MissionRow>
    static void InitMissions(const std::vector<RewardRow>& rewards, const std::vector<LevelRow>& levels,
                             std::vector<MissionRow>& missions) {
        const auto rewardIndexes = FirstIndexes(rewards, [](const RewardRow& row) { return row.RewardID(); });
        const auto levelIndexes = FirstIndexes(levels, [](const LevelRow& row) { return row.ID(); });
        for (MissionRow& mission : missions) {
            mission.SetRewardIndex(IndexOf(rewardIndexes, mission.RewardID()));
            mission.SetLevelIndex(IndexOf(levelIndexes, mission.LevelID()));
        }
    }

    // Only the level index of each row.
    template <typename LevelRow, typename MissionRow>
    static void InitLevelData(const std::vector<LevelRow>& levels, std::vector<MissionRow>& missions) {
        const auto levelIndexes = FirstIndexes(levels, [](const LevelRow& row) { return row.ID(); });
        for (MissionRow& mission : missions) {
            mission.SetLevelIndex(IndexOf(levelIndexes, mission.LevelID()));
        }
    }

    // InitMissions over the mission rows of each of the seven event kinds.
    template <typename RewardRow, typename LevelRow>
    static void InitEventMissions(const std::vector<RewardRow>& rewards, const std::vector<LevelRow>& levels,
                                  GameEventDataInfos& gameEventDataInfo) {
        for (GameEventDataInfo& info : gameEventDataInfo) {
            InitMissions(rewards, levels, info.GameEventMissionsData);
        }
    }

private:
    using Indexes = std::map<std::string, std::int32_t, std::less<>>;

    template <typename Row, typename Key> static Indexes FirstIndexes(const std::vector<Row>& rows, Key key) {
        Indexes indexes;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            indexes.try_emplace(std::string(key(rows[index])), static_cast<std::int32_t>(index));
        }
        return indexes;
    }

    static std::int32_t IndexOf(const Indexes& indexes, std::string_view key) {
        const auto found = indexes.find(key);
        return found == indexes.end() ? -1 : found->second;
    }
};

} // namespace Metagame::MetagameTablesData
