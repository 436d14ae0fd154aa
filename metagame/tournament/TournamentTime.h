#pragma once

#include <cstdint>

namespace Metagame::Tournament {

// The tournament's calendar on the game clock's local time, in date ticks.
struct TournamentTime {
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t TicksPerWeek = 7 * TicksPerDay;

    static std::int64_t Now();
    // Whole days from `from` to `to`: the days with their fraction in single precision, floored.
    static float WholeDays(std::int64_t from, std::int64_t to);
    // Midnight of the day of `ticks`.
    static std::int64_t Midnight(std::int64_t ticks);
    // Monday 00:00 of the week of `ticks`; a Sunday belongs to the week that began six days earlier.
    static std::int64_t WeekStart(std::int64_t ticks);
};

} // namespace Metagame::Tournament
