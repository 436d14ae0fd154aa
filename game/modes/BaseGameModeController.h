#pragma once

#include "game/modes/CreateModeInfo.h"
#include "game/modes/IGameModeController.h"

#include "data/models/HeroType.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {
class IDifficultyData;
class PlayerLevelData;
} // namespace Metagame::MetagameTablesData

namespace Game::GameModes {

// The base of every mode: keeps the creation record and sets the mission's multipliers by source.
class BaseGameModeController : public IGameModeController {
public:
    explicit BaseGameModeController(CreateModeInfo info)
        : _initInfo(info) {}

    // Each sets the three factors of its source (enemy health, enemy damage, trap damage) and does nothing when
    // the modifiers or the source are missing.
    // The player-level row's percents, as factors.
    static void ApplyPlayerLevelModifiers(Game::GameModifiers* gameModifiers,
                                          const Metagame::MetagameTablesData::PlayerLevelData* plData);
    // A difficulty row's factors, or a story mission row's own.
    static void ApplyDifficultyModifiers(Game::GameModifiers* gameModifiers,
                                         const Metagame::MetagameTablesData::IDifficultyData* difficultyData);
    // The adaptive difficulty's one factor for the difficulty id, in all three (1 when it has none for the id).
    static void ApplyAdaptiveDifficultyModifiers(Game::GameModifiers* gameModifiers,
                                                 const Metagame::GameProgressModel* gameProgressModel,
                                                 std::int32_t baseDifficulty);
    // The first adaptive power row whose condition the hero's power meets against the mission's requirement
    // (More: power above condition × requirement, Less: below; equal meets neither). No match changes nothing.
    static void ApplyAdaptivePowerModifiers(Game::GameModifiers* gameModifiers,
                                            const Metagame::MetagameTablesData::MetagameData* metagameData,
                                            const Metagame::Inventory::Inventory* inventory,
                                            Metagame::HeroType heroType, float powerRequirement);

protected:
    // Every mode starts from all factors at 1. False when there are no modifiers, tables or hand-over record to go
    // on with.
    bool ResetModifiers() const;
    // The factors of the player's current level and of the difficulty row with the id (the mission row's). False,
    // changing nothing, when the tables, the inventory or its player-level item are missing.
    bool ApplyPlayerLevelAndDifficultyModifiers(std::int32_t difficultyID) const;
    // Each total is the product of its source factors.
    void ApplyTotals() const;

    CreateModeInfo _initInfo;
};

} // namespace Game::GameModes
