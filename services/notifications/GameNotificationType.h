#pragma once

namespace Halvo::LocalNotifications {

// The game's reminders; the value is stored on each notification as its type.
enum class GameNotificationType {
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

} // namespace Halvo::LocalNotifications
