/*
 * Selects the power row that applies to a mission by testing rows in order.
 */
#include "data/modifiers/AdaptivePowerModifierData.h"

namespace Metagame::MetagameTablesData::Modifiers {

bool AdaptivePowerModifierData::IsMatch(float power, float recommendedPower) const {
    // With a parameter of 1.5 and a recommended power of 200 the threshold is 300; a power of
    // exactly 300 matches neither side.
    const float threshold = _conditionParam * recommendedPower;
    switch (_powerConditionType) {
    case PowerConditionType::More:
        return power > threshold;
    case PowerConditionType::Less:
        return power < threshold;
    }
    // A value no member has (from newer data) covers no side.
    return false;
}

const AdaptivePowerModifierData*
AdaptivePowerModifierData::FindFirstMatch(std::span<const AdaptivePowerModifierData> rows, float power,
                                          float recommendedPower) {
    for (const AdaptivePowerModifierData& row : rows) {
        if (row.IsMatch(power, recommendedPower)) {
            // Points into the caller's rows, so it is valid just as long as they are.
            return &row;
        }
    }
    return nullptr;
}

} // namespace Metagame::MetagameTablesData::Modifiers
