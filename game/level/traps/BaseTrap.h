#pragma once

#include "game/level/traps/TrapInfo.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
class TrapData;
} // namespace Metagame::MetagameTablesData

namespace Game::Traps {

// The base of the damaging traps: names the trap's row of the traps table.
class BaseTrap : public Engine::Component {
public:
    // Takes the trap's damage for this mission; the base keeps nothing.
    virtual void SetInfo(TrapInfo /*trapInfo*/) {}

    const std::string& tableTrapID() const { return _tableTrapID; }
    void SetTableTrapID(std::string id) { _tableTrapID = std::move(id); }

    HALVO_FIELDS(BaseTrap, HALVO_FIELD(_tableTrapID, "_tableTrapID"))

private:
    std::string _tableTrapID;
};

// Gives every trap of the loaded scenes the damage of the first row whose id is its table id, times the mission's
// total trap factor. A trap without a row keeps the damage its scene set.
void SetTrapsInfo(const std::vector<Metagame::MetagameTablesData::TrapData>& rows, float totalTrapDamageModifier);
// The same for the given traps only.
void SetTrapsInfo(const std::vector<BaseTrap*>& traps, const std::vector<Metagame::MetagameTablesData::TrapData>& rows,
                  float totalTrapDamageModifier);

} // namespace Game::Traps
