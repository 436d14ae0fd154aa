#include "game/level/traps/BaseTrap.h"

#include "data/tables/TrapData.h"
#include "platform/engine/Object.h"

#include <algorithm>

namespace Game::Traps {

void SetTrapsInfo(const std::vector<Metagame::MetagameTablesData::TrapData>& rows, float totalTrapDamageModifier) {
    SetTrapsInfo(Engine::Object::FindObjectsOfType<BaseTrap>(), rows, totalTrapDamageModifier);
}

void SetTrapsInfo(const std::vector<BaseTrap*>& traps, const std::vector<Metagame::MetagameTablesData::TrapData>& rows,
                  float totalTrapDamageModifier) {
    for (BaseTrap* trap : traps) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [trap](const auto& candidate) { return candidate.PrefabID() == trap->tableTrapID(); });
        if (row != rows.end())
            trap->SetInfo(TrapInfo(row->Damage() * totalTrapDamageModifier));
    }
}

} // namespace Game::Traps
