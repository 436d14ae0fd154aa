#pragma once

#include "data/models/GameModeType.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::GameTournament {

// A tournament goal and the localisation term that describes it (one argument: the goal's parameter).
class GameMode {
public:
    GameTournament::GameModeType GetGameModeType() const { return _gameModeType; }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }

    HALVO_FIELDS(GameMode, HALVO_FIELD(_gameModeType, "_gameModeType"), HALVO_FIELD(_description, "_description"))

private:
    GameTournament::GameModeType _gameModeType = GameTournament::GameModeType::FinishTime;
    std::string _description;
};

} // namespace Metagame::MetagameTablesData::GameTournament
