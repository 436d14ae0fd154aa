#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// A trap kind, named by the traps placed in levels (table `Traps`).
class TrapData {
public:
    const std::string& PrefabID() const { return _prefabID; }
    void SetPrefabID(std::string value) { _prefabID = std::move(value); }
    // Before the trap-damage modifiers.
    float Damage() const { return _damage; }
    void SetDamage(float value) { _damage = value; }

    HALVO_FIELDS(TrapData, HALVO_FIELD(_prefabID, "_prefabID"), HALVO_FIELD(_damage, "_damage"))

private:
    std::string _prefabID;
    float _damage = 0.0f;
};

} // namespace Metagame::MetagameTablesData
