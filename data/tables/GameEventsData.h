#pragma once

#include "data/tables/GameEventType.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Metagame::MetagameTablesData::Events {

// One run of a timed event: its kind, its first and last day, the premium track's product and the story mission
// that opens its rewards. The days are authored as day.month.year texts and read the same way on every device.
class GameEventsData {
public:
    Events::GameEventType GetGameEventType() const { return _gameEventType; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& StartDate() const { return _startDate; }
    void SetStartDate(std::string value);
    const std::string& EndDate() const { return _endDate; }
    void SetEndDate(std::string value);
    const std::string& PremiumAccessIAPProductID() const { return _premiumAccessIAPProductID; }
    // The story mission to finish before the rewards open.
    const std::string& EventsRequirements() const { return _eventsRequirements; }
    const std::string& EventUrl() const { return _eventUrl; }

    // The first day at midnight; the zero date while the text doesn't read (logged once per text).
    Runtime::DateTime GetStartDate() const;
    // Midnight after the last day, so the event runs through it; the zero date while the text doesn't read.
    Runtime::DateTime GetEndDate() const;

    // A date cell: "d.M.yyyy", optionally followed by " H:mm" or " H:mm:ss", blanks around it allowed; the
    // device's culture plays no part.
    static std::optional<Runtime::DateTime> ParseDate(std::string_view text);

    HALVO_FIELDS(GameEventsData, HALVO_FIELD(_gameEventType, "_gameEventType"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_startDate, "_startDate"), HALVO_FIELD(_endDate, "_endDate"),
                 HALVO_FIELD(_premiumAccessIAPProductID, "_premiumAccessIAPProductID"),
                 HALVO_FIELD(_eventsRequirements, "_eventsRequirements"), HALVO_FIELD(_eventUrl, "_eventUrl"))

private:
    // A read day kept for the next calls, and whether a bad text was reported.
    struct ParsedDay {
        Runtime::DateTime day;
        bool reported = false;
    };

    Runtime::DateTime ReadDay(const std::string& text, ParsedDay& parsed, std::string_view field, bool dayAfter) const;

    Events::GameEventType _gameEventType = Events::GameEventType::BigRacing;
    std::string _name;
    std::string _startDate;
    mutable ParsedDay _startDay;
    std::string _endDate;
    mutable ParsedDay _endDay;
    std::string _premiumAccessIAPProductID;
    std::string _eventsRequirements;
    std::string _eventUrl;
};

} // namespace Metagame::MetagameTablesData::Events
