/*
 * Turns the event's two date texts into days on first use and keeps the results. Both getters go
 * through ReadDay, each with its own cache slot, and ReadDay calls ParseDate only while that slot
 * holds the zero date. The getters are const yet write these mutable slots, so calls on one object
 * from several threads need a lock.
 */
#include "data/tables/GameEventsData.h"

#include "data/tables/IniCustomParser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"

namespace Metagame::MetagameTablesData::Events {

void GameEventsData::SetStartDate(std::string value) {
    // The slot belongs to the old text; emptying it forces a new read and lets a bad new text be
    // logged again.
    _startDate = std::move(value);
    _startDay = {};
}

void GameEventsData::SetEndDate(std::string value) {
    _endDate = std::move(value);
    _endDay = {};
}

std::optional<Runtime::DateTime> GameEventsData::ParseDate(std::string_view text) {
    const std::string_view trimmed = IniCustomParser::Trim(text);
    for (const std::string_view pattern : {"d.M.yyyy", "d.M.yyyy H:mm", "d.M.yyyy H:mm:ss"}) {
        if (const std::optional<Runtime::DateTime> date = Runtime::DateTime::ParseExact(trimmed, pattern)) {
            return date;
        }
    }
    return std::nullopt;
}

Runtime::DateTime GameEventsData::ReadDay(const std::string& text, ParsedDay& parsed, std::string_view field,
                                          bool dayAfter) const {
    // Zero ticks mean "not read yet", so a text that fails is parsed again on each call, but
    // logged only the first time.
    if (parsed.day.Ticks() != 0) {
        return parsed.day;
    }
    const std::optional<Runtime::DateTime> date = ParseDate(text);
    if (!date) {
        if (!parsed.reported) {
            parsed.reported = true;
            Runtime::Log::Error("GameEventsData '" + _name + "': " + std::string(field) + " \"" + text +
                                "\" is no day.month.year date; the event has no such date");
        }
        return parsed.day;
    }
    Runtime::DateTime day = *date;
    // An end text of 5.3.2024 gives 6.3.2024. The check takes a day off the maximum because adding
    // one to the date first could pass MaxTicks.
    if (dayAfter) {
        // The last representable day has no day after it; the event then runs to the end of time.
        day = day.Ticks() > Runtime::DateTime::MaxTicks - Runtime::TimeSpan::TicksPerDay
                  ? Runtime::DateTime(Runtime::DateTime::MaxTicks, day.Kind())
                  : day.AddTicks(Runtime::TimeSpan::TicksPerDay);
    }
    parsed.day = day;
    return day;
}

Runtime::DateTime GameEventsData::GetStartDate() const {
    return ReadDay(_startDate, _startDay, "_startDate", false);
}

Runtime::DateTime GameEventsData::GetEndDate() const {
    return ReadDay(_endDate, _endDay, "_endDate", true);
}

} // namespace Metagame::MetagameTablesData::Events
