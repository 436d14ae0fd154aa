/*
 * Numbers the kinds of quest and registers their names through HALVO_ENUM. Because saves hold the
 * numbers, an existing value must keep its meaning: a new kind takes the next free one, 28, and
 * old ones are neither renumbered nor reused.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

// What a quest asks the player to do. The saved quest state and the statistics store these values.
enum class QuestType : std::int32_t {
    // Also the kind of a default-made quest model, whose QuestType starts at zero.
    RaidComplete = 0,
    MissionComplete = 1,
    CreateBomb = 2,
    CreatePotion = 3,
    OpenChest = 4,
    TakeChest = 5,
    UpgradeProduction = 6,
    OpenChestInStash = 7,
    UpgradeEquipment = 8,
    UseSuperAttack = 9,
    UseBomb = 10,
    TakeGold = 11,
    KillEnemy = 12,
    TakeHerbage = 13,
    TakeMetal = 14,
    CompleteDailyQuest = 15,
    Calendar = 16,
    ActivateVK = 17,
    ChooseStoryDialog = 18,
    TakeHerbageFromFerma = 19,
    TakeMetalFromMine = 20,
    MissionIDComplete = 21,
    Research = 22,
    Advertising = 23,
    Gambler = 24,
    DarkCrystalsMining = 25,
    Zoologist = 26,
    MagicPower = 27,
};

// Repeats the enumerators by hand, so a new kind has to be added here as well.
HALVO_ENUM(QuestType, RaidComplete, MissionComplete, CreateBomb, CreatePotion, OpenChest, TakeChest, UpgradeProduction,
           OpenChestInStash, UpgradeEquipment, UseSuperAttack, UseBomb, TakeGold, KillEnemy, TakeHerbage, TakeMetal,
           CompleteDailyQuest, Calendar, ActivateVK, ChooseStoryDialog, TakeHerbageFromFerma, TakeMetalFromMine,
           MissionIDComplete, Research, Advertising, Gambler, DarkCrystalsMining, Zoologist, MagicPower)

} // namespace Metagame::MetagameTablesData::Quests
