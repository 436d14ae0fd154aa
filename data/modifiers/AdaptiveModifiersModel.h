#pragma once

#include "data/modifiers/AdaptiveDifficultyModifierData.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Assets::Sources::Metagame::Modifiers {

// The running adaptive factor of one difficulty id.
struct DifficultyModifierModel {
    std::int32_t DifficultyID = 0;
    float Modifier = 1;

    bool operator==(const DifficultyModifierModel&) const = default;

    HALVO_FIELDS(DifficultyModifierModel, HALVO_FIELD(DifficultyID, "DifficultyID"), HALVO_FIELD(Modifier, "Modifier"))
};

// The adaptive difficulty of the saved progress: one factor per difficulty id, 1 until the first change. The game
// modes multiply enemy health, enemy damage and trap damage by it.
class AdaptiveModifiersModel {
public:
    using AdaptiveDifficultyModifierData = ::Metagame::MetagameTablesData::Modifiers::AdaptiveDifficultyModifierData;

    // At most one entry per difficulty id, in order of first change.
    std::vector<DifficultyModifierModel> DifficultyModifierModels;

    // 1 for an id without an entry.
    float GetModifier(std::int32_t difficultyID) const;
    void SetModifier(std::int32_t difficultyID, float value);
    // Moves the factor of the id one step after a mission: a win with fewer potions than the row expects makes the
    // next missions harder, one with more makes them easier; a loss makes them easier once the player used at least
    // the row's potions. The result stays within the row's bounds. Nothing changes for an id without a row.
    void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount,
                                std::span<const AdaptiveDifficultyModifierData> rows, std::int32_t difficultyID);
    void Clear() { DifficultyModifierModels.clear(); }

    bool operator==(const AdaptiveModifiersModel&) const = default;

    HALVO_FIELDS(AdaptiveModifiersModel, HALVO_FIELD(DifficultyModifierModels, "DifficultyModifierModels"))
};

} // namespace Assets::Sources::Metagame::Modifiers
