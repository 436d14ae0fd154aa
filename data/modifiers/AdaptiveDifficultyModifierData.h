#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Modifiers {

// One row of the adaptive difficulty table: how the running factor of one difficulty id moves after a mission,
// judged by the healing potions the player needed.
class AdaptiveDifficultyModifierData {
public:
    // The difficulty id that missions name in their difficulty field.
    std::int32_t Id() const { return _id; }
    void SetId(std::int32_t value) { _id = value; }
    float MinModifier() const { return _minModifier; }
    void SetMinModifier(float value) { _minModifier = value; }
    float MaxModifier() const { return _maxModifier; }
    void SetMaxModifier(float value) { _maxModifier = value; }
    float Step() const { return _step; }
    void SetStep(float value) { _step = value; }
    // Potions used in a lost mission from which on the factor falls.
    std::int32_t PotionsRequirements() const { return _potionsRequirements; }
    void SetPotionsRequirements(std::int32_t value) { _potionsRequirements = value; }
    // Potions a won mission is expected to take.
    std::int32_t PotionsRequirementsWin() const { return _potionsRequirementsWin; }
    void SetPotionsRequirementsWin(std::int32_t value) { _potionsRequirementsWin = value; }

    HALVO_FIELDS(AdaptiveDifficultyModifierData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_minModifier, "_minModifier"),
                 HALVO_FIELD(_maxModifier, "_maxModifier"), HALVO_FIELD(_step, "_step"),
                 HALVO_FIELD(_potionsRequirements, "_potionsRequirements"),
                 HALVO_FIELD(_potionsRequirementsWin, "_potionsRequirementsWin"))

private:
    std::int32_t _id = 0;
    float _minModifier = 0;
    float _maxModifier = 0;
    float _step = 0;
    std::int32_t _potionsRequirements = 0;
    std::int32_t _potionsRequirementsWin = 0;
};

} // namespace Metagame::MetagameTablesData::Modifiers
