/*
 * Converts between clock ticks, days and Monday-based weeks for the tournament's schedule.
 */
#include "metagame/tournament/TournamentTime.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/DateTime.h"

#include <cmath>

namespace Metagame::Tournament {

std::int64_t TournamentTime::Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
}

float TournamentTime::WholeDays(std::int64_t from, std::int64_t to) {
    const double days = static_cast<double>(to - from) / static_cast<double>(TicksPerDay);
    // Floors downwards for negative spans too: 6.75 days give 6, and a quarter day backwards gives
    // -1.
    return std::floor(static_cast<float>(days));
}

std::int64_t TournamentTime::Midnight(std::int64_t ticks) {
    return Runtime::DateTime(ticks).Date().Ticks();
}

std::int64_t TournamentTime::WeekStart(std::int64_t ticks) {
    const Runtime::DateTime day = Runtime::DateTime(ticks).Date();
    const int dayOfWeek = static_cast<int>(day.DayOfWeek());
    // A Wednesday goes back 2 days. Sunday needs its own case to close the week instead of opening
    // one.
    const int back = dayOfWeek == static_cast<int>(Runtime::DayOfWeek::Sunday) ? 6 : dayOfWeek - 1;
    return day.Ticks() - back * TicksPerDay;
}

} // namespace Metagame::Tournament
