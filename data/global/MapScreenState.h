#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Data {

// A screen of the map scene: what the map buttons, popups and controllers route by, and what the global data root
// keeps as the screen to return to after a battle. The values are saved; never renumber them.
enum class MapScreenState : std::int32_t {
    Laboratory = 0,
    Smithy = 1,
    Chests = 2,
    Production_Storage = 3,
    Store = 4,
    Battle = 5,
    Production_Mine = 6,
    Production_Ferma = 7,
    Raids = 8,
    Unknown = 9,
    Smithy_Hero_Alesha = 10,
    Smithy_Hero_Dobrynya = 11,
    Smithy_Hero_Ilya = 12,
    StoryMission = 13,
    Laboratory_Bombs = 14,
    Laboratory_Potions = 15,
    Laboratory_Researches = 16,
    Stash = 17,
    DailyQuest = 18,
    Production_Quarry = 19,
    CalendarQuest = 20,
    Store_Events = 21,
    Store_Market = 22,
    Store_Subscription = 23,
    Laboratory_PlayerHelpers = 24,
    Store_Lottery = 25,
    GameTournament = 26,
    GameTournament_Reward = 27,
    Production_Library = 28,
};

HALVO_ENUM(MapScreenState, Laboratory, Smithy, Chests, Production_Storage, Store, Battle, Production_Mine,
           Production_Ferma, Raids, Unknown, Smithy_Hero_Alesha, Smithy_Hero_Dobrynya, Smithy_Hero_Ilya, StoryMission,
           Laboratory_Bombs, Laboratory_Potions, Laboratory_Researches, Stash, DailyQuest, Production_Quarry,
           CalendarQuest, Store_Events, Store_Market, Store_Subscription, Laboratory_PlayerHelpers, Store_Lottery,
           GameTournament, GameTournament_Reward, Production_Library)

} // namespace Data
