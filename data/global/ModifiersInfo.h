#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

namespace Data {

// A developer override of the battle's total factors, set on the global data root. While UseModifiers is on, the
// debug panel shows and edits these three values in place of the factors the battle computed.
class ModifiersInfo : public Engine::DataAsset {
public:
    bool UseModifiers = false;
    float EnemyHPModifier = 1;
    float EnemyDamageModifier = 1;
    float TrapDamageModifier = 1;

    HALVO_FIELDS(ModifiersInfo, HALVO_FIELD(UseModifiers, "UseModifiers"),
                 HALVO_FIELD(EnemyHPModifier, "EnemyHPModifier"),
                 HALVO_FIELD(EnemyDamageModifier, "EnemyDamageModifier"),
                 HALVO_FIELD(TrapDamageModifier, "TrapDamageModifier"))
};

} // namespace Data
