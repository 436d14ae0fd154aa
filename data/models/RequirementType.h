/*
 * Numbers the conditions that unlock profile icons and frames and registers their names through
 * HALVO_ENUM.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// What unlocks a profile icon or frame.
enum class RequirementType : std::int32_t {
    WinIlya = 0,
    WinDobrynya = 1,
    WinAlex = 2,
    UpgradeMine = 3,
    UpgradeEquip = 4,
    KillDesertEnemy = 5,
    // The numbers are separate from QuestType's even where names match: Research is 6 here and 22
    // there, so never cast between the two.
    Research = 6,
    KillForestEnemy = 7,
    OpenChest = 8,
    KillUnderwaterEnemy = 9,
    UpgradeFerma = 10,
    ThirdPlace = 11,
    SpentGold = 12,
    PlayerHelperCount = 13,
    SecondPlace = 14,
    FirstPlace = 15,
    BuyGems = 16,
    KillEnemy = 17,
    WatchAds = 18,
    RewardEventPlace = 19,
    Rating = 20,
    MiddleCategory = 21,
    LeaderCategory = 22,
    Win = 23,
    SpentGems = 24,
    // Not the zero value: a zero-initialised field means WinIlya, so None has to be set
    // explicitly.
    None = 25,
};

// Must list the same names as the enum above.
HALVO_ENUM(RequirementType, WinIlya, WinDobrynya, WinAlex, UpgradeMine, UpgradeEquip, KillDesertEnemy, Research,
           KillForestEnemy, OpenChest, KillUnderwaterEnemy, UpgradeFerma, ThirdPlace, SpentGold, PlayerHelperCount,
           SecondPlace, FirstPlace, BuyGems, KillEnemy, WatchAds, RewardEventPlace, Rating, MiddleCategory,
           LeaderCategory, Win, SpentGems, None)

} // namespace Metagame::MetagameTablesData::GameTournament
