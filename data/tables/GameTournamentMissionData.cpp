/*
 * Fills a mission's goal and modifier lists from the text of their cells. Each parse clears its
 * list first, so parsing again replaces the earlier entries instead of adding to them.
 */
#include "data/tables/GameTournamentMissionData.h"

#include "data/tables/IniParser.h"
#include "data/tables/TableCell.h"
#include "platform/runtime/Log.h"

namespace Metagame::MetagameTablesData::GameTournament {

void GameTournamentMissionData::ParseGameMode(std::string_view text) {
    _gameModes.clear();
    std::string skipped;
    for (const IniPair& pair : IniParser<>::Parse(text)) {
        const auto mode = TableCell::ParseMember<GameTournament::GameModeType>(pair.key);
        const auto param = TableCell::ParseInt(pair.value);
        // Both tests ask whether a value was read, not whether it is non-zero, so a parameter of 0
        // is kept. "FinishTime:90" adds that goal with 90; "FinishTime:abc" goes to the skipped
        // text.
        if (mode && param) {
            _gameModes.emplace_back(*mode, *param);
        } else {
            skipped += (skipped.empty() ? "" : ", ") + pair.key + ":" + pair.value;
        }
    }
    // Bad entries are gathered so that one cell logs one message, and the good entries around them
    // stay.
    if (!skipped.empty()) {
        Runtime::Log::Error("GameTournamentMissionData '" + _id + "': game mode entries skipped (no mode or no " +
                            "integer parameter): " + skipped);
    }
}

void GameTournamentMissionData::ParseModifiers(std::string_view text) {
    _specialModifiers.clear();
    // The cell parser drops lines with an empty key already.
    for (IniPair& pair : IniParser<>::Parse(text)) {
        // The pair is taken by non-const reference so that its key can be moved out. The id is not
        // checked against any list of modifiers here.
        _specialModifiers.push_back(std::move(pair.key));
    }
}

} // namespace Metagame::MetagameTablesData::GameTournament
