/*
 * Keeps the running difficulty factors and moves them by mission results. ChangeAdaptiveModifier
 * picks the table row, decides the direction, then reads the old factor through GetModifier and
 * stores the new one through SetModifier, so an id without an entry starts from 1.
 */
#include "data/modifiers/AdaptiveModifiersModel.h"

#include <algorithm>

namespace Assets::Sources::Metagame::Modifiers {

float AdaptiveModifiersModel::GetModifier(std::int32_t difficultyID) const {
    const auto found =
        std::find_if(DifficultyModifierModels.begin(), DifficultyModifierModels.end(),
                     [&](const DifficultyModifierModel& entry) { return entry.DifficultyID == difficultyID; });
    return found != DifficultyModifierModels.end() ? found->Modifier : 1.0f;
}

void AdaptiveModifiersModel::SetModifier(std::int32_t difficultyID, float value) {
    const auto found =
        std::find_if(DifficultyModifierModels.begin(), DifficultyModifierModels.end(),
                     [&](const DifficultyModifierModel& entry) { return entry.DifficultyID == difficultyID; });
    if (found != DifficultyModifierModels.end()) {
        found->Modifier = value;
    } else {
        DifficultyModifierModels.push_back({difficultyID, value});
    }
}

void AdaptiveModifiersModel::ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount,
                                                    std::span<const AdaptiveDifficultyModifierData> rows,
                                                    std::int32_t difficultyID) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const AdaptiveDifficultyModifierData& data) {
        return data.Id() == difficultyID;
    });
    if (row == rows.end()) {
        return;
    }
    bool up = false;
    if (win) {
        // A win with exactly the expected potions leaves the factor alone.
        if (usedHealCount == row->PotionsRequirementsWin()) {
            return;
        }
        up = usedHealCount < row->PotionsRequirementsWin();
    } else if (usedHealCount < row->PotionsRequirements()) {
        return;
    }
    float modifier = GetModifier(difficultyID) + (up ? row->Step() : -row->Step());
    // With a factor of 1.0, a step of 0.2 and a maximum of 1.1, a step up gives 1.2 and is held at
    // 1.1. The bounds also pull in an old factor that lies outside them.
    if (modifier < row->MinModifier()) {
        modifier = row->MinModifier();
    } else if (modifier > row->MaxModifier()) {
        modifier = row->MaxModifier();
    }
    SetModifier(difficultyID, modifier);
}

} // namespace Assets::Sources::Metagame::Modifiers
