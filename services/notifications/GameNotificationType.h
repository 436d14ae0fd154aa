#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Halvo::LocalNotifications {

// The game's reminders; the value is stored on each notification as its type.
// Tables store the integers: never renumber.
enum class GameNotificationType : std::int32_t {
    Unknown = 0,
    RefreshRaids = 1,
    MiningFull = 2,
    QuarryFull = 3,
    FermaFull = 4,
    FreeChestReady = 5,
    ChestUnlocked = 6,
    ResearchFinished = 7,
    HeroesReady = 8,
    TournamentFinished = 9,
};

HALVO_ENUM(GameNotificationType, Unknown, RefreshRaids, MiningFull, QuarryFull, FermaFull, FreeChestReady,
           ChestUnlocked, ResearchFinished, HeroesReady, TournamentFinished)

} // namespace Halvo::LocalNotifications
