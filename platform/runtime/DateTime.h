#pragma once

#include "platform/runtime/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the proleptic Gregorian calendar: 100-ns ticks since 0001-01-01 00:00:00 plus a kind, with
// the managed runtime's semantics. Comparisons look at the ticks only. Invalid components and results outside
// 0001-01-01 … 9999-12-31 throw std::out_of_range. Local conversions go through TimeZone::Local(), the current
// time through SystemClock, so tests pin both.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static DateTime Now();    // local wall time, Local kind
    static DateTime UtcNow(); // Utc kind
    static DateTime Today();  // local midnight, Local kind

    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Runtime::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    // The double forms round to whole milliseconds, halves away from zero.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; a day past the end of the target month becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // Utc stays; Local and Unspecified are read as local wall time. Results clamp to the valid range.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are read as UTC. Results clamp to the valid range.
    DateTime ToLocalTime() const;

    // The packed form of saved dates: Utc sets bit 62; Local stores the UTC ticks (wrapped into the 62-bit range
    // when negative) with bit 63 set; Unspecified stores the ticks alone.
    int64_t ToBinary() const;
    // Throws std::invalid_argument on ticks outside the range; TryFromBinary is the non-throwing form for data.
    static DateTime FromBinary(int64_t data);
    static std::optional<DateTime> TryFromBinary(int64_t data);

    // Invariant-culture patterns (see DateTimePattern.h). An invalid pattern throws std::invalid_argument.
    std::string ToString() const; // "MM/dd/yyyy HH:mm:ss"
    std::string ToString(std::string_view pattern) const;
    // RFC 1123, "ddd, dd MMM yyyy HH:mm:ss GMT", of ToUniversalTime().
    std::string ToHttpDate() const;

    // Unspecified kind. Bad text gives nullopt; an invalid pattern throws std::invalid_argument.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // RFC 1123 text (surrounding blanks allowed), Utc kind.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    // "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" with an optional "Z" or "±hh:mm", "MM/dd/yyyy[ HH:mm:ss]".
    // As the managed runtime's Parse: a text with a zone gives the Local-kind local time, one without Unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// Composite-format hook: "{0:HH:mm}" formats with the pattern, "{0}" with the default text.
inline std::string ToFormattedString(const DateTime& value, std::string_view spec) {
    return spec.empty() ? value.ToString() : value.ToString(spec);
}

} // namespace Runtime
