#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::GameTournament {

// A name given to a generated opponent at random.
class GameTournamentBotNameData {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }

    HALVO_FIELDS(GameTournamentBotNameData, HALVO_FIELD(_name, "_name"))

private:
    std::string _name;
};

} // namespace Metagame::MetagameTablesData::GameTournament
