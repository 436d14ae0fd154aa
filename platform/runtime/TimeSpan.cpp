/*
 * Builds durations from doubles, does overflow-checked arithmetic on them and prints them as text.
 * The factories share one rounding and range check, and work in whole milliseconds. For printing,
 * the ticks are first split into unsigned parts plus a sign flag, which the constant, general and
 * custom forms then assemble in their own ways. Format errors of every kind end in one throwing
 * helper that quotes the pattern.
 */
#include "platform/runtime/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Runtime {
namespace {

constexpr double MillisecondsPerTick = 1.0 / TimeSpan::TicksPerMillisecond;
constexpr double SecondsPerTick = 1.0 / TimeSpan::TicksPerSecond;
constexpr double MinutesPerTick = 1.0 / TimeSpan::TicksPerMinute;
constexpr double HoursPerTick = 1.0 / TimeSpan::TicksPerHour;
constexpr double DaysPerTick = 1.0 / TimeSpan::TicksPerDay;
// Bounds in whole milliseconds, 922'337'203'685'477 either way, chosen so that multiplying back by
// 10'000 still fits in 64 bits.
constexpr int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan: NaN is not a duration");
    // Rounds to whole milliseconds, halves away from zero, as the managed runtime does.
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast below, since converting an out-of-range double to int64_t is
    // undefined. Infinities are caught here too.
    if (millis > static_cast<double>(MaxMilliseconds) || millis < static_cast<double>(MinMilliseconds))
        throw std::overflow_error("TimeSpan: the duration is too long");
    // The cast truncates toward zero, which together with the added half gives the rounding: 1.5
    // ms becomes 2.0 and then 20'000 ticks, while -1.5 ms becomes -2.0 and then -20'000.
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Pads with zeros up to minDigits but never cuts: 5 with two digits gives "05", 123 with two
// digits stays "123".
std::string Digits(int64_t value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, static_cast<long long>(value));
    return buffer;
}

// Magnitudes of the parts; the custom and constant forms print the sign separately (or not at all).
struct Parts {
    bool negative;
    int64_t days;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
    int64_t fraction; // ticks below one second
};

// Divides first and negates the results afterwards, because negating INT64_MIN itself would
// overflow. For -1.5 days the quotient is -1 and the remainder -432'000'000'000 ticks, giving
// negative = true, 1 day and 12 hours.
Parts Split(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    int64_t time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        days = -days;
        time = -time;
    }
    return {ticks < 0,
            days,
            time / TimeSpan::TicksPerHour % 24,
            time / TimeSpan::TicksPerMinute % 60,
            time / TimeSpan::TicksPerSecond % 60,
            time % TimeSpan::TicksPerSecond};
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("TimeSpan format \"" + std::string(format) + "\": " + std::string(why));
}

// Length of the run of equal characters at pos, which must lie inside the format; the result is
// therefore at least 1.
std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return end - pos;
}

// Reads the quoted literal starting at pos (a ' or "); returns the characters consumed, quotes included.
std::size_t QuotedLiteral(std::string_view format, std::size_t pos, std::string& out) {
    char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        char ch = format[i++];
        // i already stands past the closing quote, so the difference counts both quotes: ':' in
        // quotes consumes 3 characters.
        if (ch == quote)
            return i - pos;
        // Inside a literal a backslash takes the next character as it is, which lets the quote
        // itself appear in the text.
        if (ch == '\\') {
            if (i == format.size())
                BadFormat(format, "a backslash ends the pattern; escape it as \\\\");
            ch = format[i++];
        }
        out += ch;
    }
    BadFormat(format, std::string("the quote ") + quote + " is never closed");
}

// Fraction digits: tick fraction cut to `count` digits; trimmed of trailing zeros (possibly to nothing) for 'F'.
std::string Fraction(int64_t fraction, std::size_t count, bool trim) {
    // Integer division drops the surplus digits without rounding: 1'234'567 cut to three digits is
    // 123.
    for (std::size_t i = count; i < 7; ++i)
        fraction /= 10;
    int digits = static_cast<int>(count);
    if (trim) {
        // Each dropped zero also lowers the width, so leading zeros survive. For 0.05 s, 500'000
        // with seven digits shrinks to 5 with two digits and prints "05".
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0)
            return {};
    }
    return Digits(fraction, digits);
}

// Walks the pattern from left to right; each case appends its text and sets count to the
// characters it consumed. With 90 seconds, mm':'ss consumes 2, 3 and 2 characters and yields
// "01:30". The sign is not printed, so a caller who needs it must add it.
std::string Custom(const Parts& parts, std::string_view format) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        std::size_t count = 1;
        switch (ch) {
        case 'd':
            count = RepeatCount(format, i);
            // Digits would print longer runs as well; the limits on run length here and below
            // exist to reject the pattern.
            if (count > 8)
                BadFormat(format, "at most 8 'd'");
            out += Digits(parts.days, static_cast<int>(count));
            break;
        case 'h':
        case 'm':
        case 's':
            count = RepeatCount(format, i);
            if (count > 2)
                BadFormat(format, std::string("at most 2 '") + ch + "'");
            out += Digits(ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds, static_cast<int>(count));
            break;
        case 'f':
        case 'F':
            count = RepeatCount(format, i);
            if (count > 7)
                BadFormat(format, std::string("at most 7 '") + ch + "'");
            out += Fraction(parts.fraction, count, ch == 'F');
            break;
        case '\'':
        case '"':
            count = QuotedLiteral(format, i, out);
            break;
        case '\\':
            if (i + 1 == format.size())
                BadFormat(format, "a backslash ends the pattern; escape it as \\\\");
            out += format[i + 1];
            count = 2;
            break;
        case '%':
            // Rejecting a second '%' also keeps the recursion below to one level.
            if (i + 1 == format.size() || format[i + 1] == '%')
                BadFormat(format, "'%' must be followed by one specifier, as in %d");
            // Passes just the one following character, so in "%dd" the '%' covers the first d and
            // the second is read as a separate specifier.
            out += Custom(parts, format.substr(i + 1, 1));
            count = 2;
            break;
        default:
            // Separators such as ':' and '.' land here as well when they are neither quoted nor
            // escaped.
            BadFormat(format, std::string("'") + ch + "' is no specifier; quote literal text, as in hh':'mm");
        }
        i += count;
    }
    return out;
}

// The short form leaves out zero days, pads no hours and trims the fraction; the long form prints
// everything at full width. One hour, two minutes and 3.5 seconds give "1:02:03.5" and
// "0:01:02:03.5000000".
std::string General(const Parts& parts, bool longForm) {
    std::string out = parts.negative ? "-" : "";
    if (longForm || parts.days != 0)
        out += std::to_string(parts.days) + ":";
    out += Digits(parts.hours, longForm ? 2 : 1) + ":" + Digits(parts.minutes, 2) + ":" + Digits(parts.seconds, 2);
    std::string fraction = Fraction(parts.fraction, 7, !longForm);
    if (!fraction.empty())
        out += "." + fraction;
    return out;
}

} // namespace

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

// The Total methods convert the ticks to double first, so beyond 2^53 ticks the lowest digits may
// be rounded away.
double TimeSpan::TotalDays() const {
    return static_cast<double>(_ticks) * DaysPerTick;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(_ticks) * HoursPerTick;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(_ticks) * MinutesPerTick;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(_ticks) * SecondsPerTick;
}

double TimeSpan::TotalMilliseconds() const {
    double millis = static_cast<double>(_ticks) * MillisecondsPerTick;
    // Clamps to whole-millisecond bounds: MaxValue reports 922'337'203'685'477, without the
    // fractional part its ticks would give.
    if (millis > static_cast<double>(MaxMilliseconds))
        return static_cast<double>(MaxMilliseconds);
    if (millis < static_cast<double>(MinMilliseconds))
        return static_cast<double>(MinMilliseconds);
    return millis;
}

TimeSpan TimeSpan::operator-() const {
    // Tested before negating, as the negation would be signed overflow, which is undefined.
    if (_ticks == INT64_MIN)
        throw std::overflow_error("TimeSpan: MinValue has no positive counterpart");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum;
    // The builtin reports whether the exact sum fits instead of overflowing in signed arithmetic;
    // sum is used only if it does.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum))
        throw std::overflow_error("TimeSpan: the sum is too long");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
        throw std::overflow_error("TimeSpan: the difference is too long");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    Parts parts = Split(_ticks);
    std::string out = parts.negative ? "-" : "";
    // Days appear only when non-zero, and the fraction has either seven digits or none: a day and
    // a half second print as "1.00:00:00.5000000", minus 90 seconds as "-00:01:30".
    if (parts.days != 0)
        out += std::to_string(parts.days) + ".";
    out += Digits(parts.hours, 2) + ":" + Digits(parts.minutes, 2) + ":" + Digits(parts.seconds, 2);
    if (parts.fraction != 0) {
        out += '.';
        out += Digits(parts.fraction, 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Length alone separates custom patterns from standard ones. A lone "d" is thus refused below,
    // while "%d" has two characters and reaches Custom.
    if (format.size() > 1)
        return Custom(Split(_ticks), format);
    switch (format.empty() ? 'c' : format[0]) {
    case 'c':
    case 't':
    case 'T':
        return ToString();
    case 'g':
        return General(Split(_ticks), false);
    case 'G':
        return General(Split(_ticks), true);
    default:
        BadFormat(format, "a one-letter format must be c, t, T, g or G; write %" + std::string(format) +
                              " for a lone custom specifier");
    }
}

} // namespace Runtime
