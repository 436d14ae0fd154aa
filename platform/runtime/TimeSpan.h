#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Runtime {

// A signed duration in 100-nanosecond ticks, with the managed runtime's semantics: the double factories round to
// the nearest millisecond (halves away from zero), components truncate toward zero, arithmetic that overflows throws
// std::overflow_error.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks)
        : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // NaN throws std::invalid_argument; a result beyond the range throws std::overflow_error.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // A standard format ("c", "t", "T", "g", "G"; empty is "c") or a custom pattern of d…dddddddd, h/hh, m/mm,
    // s/ss, f…/F… (up to 7), '…' or "…" literals, \x escapes and %x for a lone specifier. Custom patterns print
    // no sign. An invalid pattern throws std::invalid_argument.
    std::string ToString(std::string_view format) const;

private:
    int64_t _ticks = 0;
};

// Composite-format hook: "{0:HH:mm}" formats with the pattern, "{0}" with the default text.
inline std::string ToFormattedString(const TimeSpan& value, std::string_view spec) {
    return spec.empty() ? value.ToString() : value.ToString(spec);
}

} // namespace Runtime
