/*
 * Holds one opponent row as plain values, read through getters and named again in a field list
 * that pairs each member with a text. Id and power also have setters, while the four play-profile
 * columns can only be read through the public methods.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::GameTournament {

// A generated opponent. Its power is compared with the player's when opponents are chosen; the play-profile
// columns are authored but no rule reads them.
class GameTournamentBotData {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    std::int32_t Power() const { return _power; }
    // Stored as given: neither a range nor a sign is checked here.
    void SetPower(std::int32_t value) { _power = value; }
    std::int32_t WeeklyDayActionCount() const { return _weeklyDayActionCount; }
    std::int32_t DalySessionsCount() const { return _dalySessionsCount; }
    std::int32_t SingleMissionPerSessionPersent() const { return _singleMissionPerSessionPersent; }
    std::int32_t EndlessMissionPerSessionCount() const { return _endlessMissionPerSessionCount; }

    // The quoted names are literals, so renaming a member does not change its text. A new column
    // needs an entry here as well as a member.
    HALVO_FIELDS(GameTournamentBotData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_power, "_power"),
                 HALVO_FIELD(_weeklyDayActionCount, "_weeklyDayActionCount"),
                 HALVO_FIELD(_dalySessionsCount, "_dalySessionsCount"),
                 HALVO_FIELD(_singleMissionPerSessionPersent, "_singleMissionPerSessionPersent"),
                 HALVO_FIELD(_endlessMissionPerSessionCount, "_endlessMissionPerSessionCount"))

private:
    std::string _id;
    // Without the initialisers a default-made row would hold indeterminate numbers; with them it
    // starts at zero.
    std::int32_t _power = 0;
    std::int32_t _weeklyDayActionCount = 0;
    std::int32_t _dalySessionsCount = 0;
    std::int32_t _singleMissionPerSessionPersent = 0;
    std::int32_t _endlessMissionPerSessionCount = 0;
};

} // namespace Metagame::MetagameTablesData::GameTournament
