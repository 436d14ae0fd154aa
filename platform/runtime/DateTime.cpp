/*
 * Does calendar arithmetic, time zone conversion, packing and text conversion on a single tick
 * count. Component constructors validate their parts and turn them into ticks; the date getters go
 * back through ToCivil on each call. Additions end in AddTicks, except for months and years, which
 * rebuild the date from its parts. The constructor from ticks is the common range gate and throws,
 * so paths that must not throw clamp or test the ticks first. Conversions ask TimeZone::Local() at
 * the time of the call, so their results depend on the zone then in force.
 */
#include "platform/runtime/DateTime.h"

#include "platform/runtime/DateTimePattern.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Runtime {
namespace {

// Entry m counts the days before month m + 1, so month m spans entries m - 1 to m. The thirteenth
// entry gives December its end and stops the search in ToCivil.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// 25 cycles cover the years 1 to 10000; the last of these is a leap year and lies outside the
// range, hence the 366 days taken off.
constexpr int64_t DaysTo10000 = DaysPer400Years * 25 - 366;
constexpr double MaxMillis = static_cast<double>(DaysTo10000 * 86'400'000);

// Packed-form layout: two kind bits above 62 bits of ticks.
constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
// MaxTicks is below 2^62, so the ticks never touch the two flag bits.
constexpr uint64_t UtcFlag = 0x4000'0000'0000'0000;
constexpr uint64_t LocalFlag = 0x8000'0000'0000'0000;
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000;

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year cycles, leaving n as the zero-based day of the year. Expects
// ticks within 0..MaxTicks.
CivilDate ToCivil(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // Day 146096 of a cycle divided by 36524 gives 4, but it still belongs to the fourth century.
    int y100 = std::min(n / DaysPer100Years, 3); // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = std::min(n / DaysPerYear, 3); // the last day of a leap year
    n -= y1 * DaysPerYear;
    // The fourth year of a group is leap unless it ends a century (y4 is 24), and then only in the
    // fourth century: year 100 is not leap, year 400 is.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* toMonth = leap ? DaysToMonth366 : DaysToMonth365;
    // No month is longer than 31 days, so n / 32 never guesses too late a month. For n = 59 in a
    // common year the guess is 2, and the loop moves on to 3: March 1.
    int month = (n >> 5) + 1;
    while (n >= toMonth[month])
        ++month;
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - toMonth[month - 1] + 1, n + 1};
}

void CheckYear(int year) {
    if (year < 1 || year > 9999)
        throw std::out_of_range("DateTime: year " + std::to_string(year) + " is outside 1..9999");
}

void CheckMonth(int month) {
    if (month < 1 || month > 12)
        throw std::out_of_range("DateTime: month " + std::to_string(month) + " is outside 1..12");
}

int64_t DateToTicks(int year, int month, int day) {
    CheckYear(year);
    CheckMonth(month);
    // The year and month must be checked first, as the month indexes the table.
    if (day < 1 || day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("DateTime: day " + std::to_string(day) + " does not exist in " + std::to_string(year) +
                                "-" + std::to_string(month));
    const int* toMonth = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    int64_t y = year - 1;
    // Counts the leap days of completed years only; the current year's is in the table. For
    // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + toMonth[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + " is not a time of day");
    if (millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: millisecond " + std::to_string(millisecond) + " is outside 0..999");
    // The LL factors make the sum 64-bit before it is scaled to ticks.
    return ((hour * 3600LL + minute * 60LL + second) * 1000 + millisecond) * TimeSpan::TicksPerMillisecond;
}

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

} // namespace

// The other non-default constructors delegate here, so a DateTime holds ticks in 0..MaxTicks and a
// known kind.
DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _ticks(ticks)
    , _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("DateTime: ticks " + std::to_string(ticks) + " are outside 0..MaxTicks");
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw std::invalid_argument("DateTime: unknown kind " + std::to_string(static_cast<int>(kind)));
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::UtcNow() {
    return DateTime(SystemClock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::DaysInMonth(int year, int month) {
    // Guards the table index; the year is checked inside IsLeapYear.
    CheckMonth(month);
    const int* toMonth = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return toMonth[month] - toMonth[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    CheckYear(year);
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::Year() const {
    return ToCivil(_ticks).year;
}
int DateTime::Month() const {
    return ToCivil(_ticks).month;
}
int DateTime::Day() const {
    return ToCivil(_ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}

Runtime::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Runtime::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on either side instead of adding first, since the sum could
    // overflow for a huge argument.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks)
        throw std::out_of_range("DateTime: adding " + std::to_string(ticks) + " ticks leaves the valid range");
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The negation of INT64_MIN does not fit in 64 bits, so it must be caught before the sign is
    // changed.
    if (span.Ticks() == INT64_MIN)
        throw std::out_of_range("DateTime: subtracting TimeSpan::MinValue leaves the valid range");
    return AddTicks(-span.Ticks());
}

namespace {

DateTime AddScaled(const DateTime& value, double amount, double millisPerUnit) {
    // The cast below truncates toward zero, so a half is added away from zero first: 2.5 becomes
    // 3.0 and gives 3, -2.5 gives -3.
    double millis = amount * millisPerUnit + (amount >= 0 ? 0.5 : -0.5);
    // Must come before the cast, which is undefined for values that do not fit; the bound also
    // keeps the product in ticks within 64 bits.
    if (!(millis > -MaxMillis && millis < MaxMillis)) // also rejects NaN
        throw std::out_of_range("DateTime: the added amount is outside the valid range");
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, 1.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, 1'000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, 60'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, 3'600'000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, 86'400'000.0);
}

// Works on a zero-based month index, then rebuilds the date and adds the time of day back.
// 2024-01-31 plus one month has index 1, so February, and the day drops from 31 to 29.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000)
        throw std::out_of_range("DateTime: AddMonths takes -120000..120000 months");
    CivilDate date = ToCivil(_ticks);
    int index = date.month - 1 + months;
    int year = date.year;
    int month;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Division truncates toward zero, so negative indexes need their own formula. January
        // minus one month has index -1: month 12 + 0 = 12, year change -12 / 12 = -1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    CheckYear(year);
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    // This limit keeps years * 12 inside what AddMonths accepts.
    if (years < -10'000 || years > 10'000)
        throw std::out_of_range("DateTime: AddYears takes -10000..10000 years");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc)
        return *this;
    TimeSpan offset = TimeZone::Local().UtcOffsetAtLocal(*this);
    // Near the ends of the range the offset can push the ticks outside it; without the clamp the
    // constructor would throw.
    return DateTime(Clamp(_ticks - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local)
        return *this;
    // Here the offset is looked up by UTC time, whereas ToUniversalTime looks it up by wall time;
    // the two lookups are not interchangeable.
    TimeSpan offset = TimeZone::Local().UtcOffset(*this);
    return DateTime(Clamp(_ticks + offset.Ticks()), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (_kind) {
    case DateTimeKind::Utc:
        return static_cast<int64_t>(static_cast<uint64_t>(_ticks) | UtcFlag);
    case DateTimeKind::Local: {
        // Storing UTC ticks keeps the instant when the value is read back in another zone. Early
        // dates east of UTC go negative and are wrapped by adding 2^62.
        int64_t utcTicks = _ticks - TimeZone::Local().UtcOffsetAtLocal(*this).Ticks();
        if (utcTicks < 0)
            utcTicks += TicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | LocalFlag);
    }
    default:
        return _ticks;
    }
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(data) & TicksMask);
    // Bit 63 decides first; only when it is clear does bit 62 tell Utc from Unspecified.
    if ((static_cast<uint64_t>(data) & LocalFlag) == 0) {
        if (ticks > MaxTicks)
            return std::nullopt;
        return DateTime(ticks, (static_cast<uint64_t>(data) & UtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }
    // Negative UTC ticks were wrapped into the top of the 62-bit range.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay)
        ticks -= TicksCeiling;
    // UTC ticks beyond the range take the offset at the range's edge, as the managed runtime does.
    TimeZone zone = TimeZone::Local();
    // The clamped copy serves only to look up the offset, which is then added to the unclamped
    // ticks.
    DateTime utc(Clamp(ticks), DateTimeKind::Utc);
    ticks += zone.UtcOffset(utc).Ticks();
    // Small times wrap around to stay usable as times of day.
    if (ticks < 0)
        ticks += TimeSpan::TicksPerDay;
    // Tested here so that bad data gives nullopt instead of an exception from the constructor.
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::FromBinary(int64_t data) {
    if (auto value = TryFromBinary(data))
        return *value;
    throw std::invalid_argument("DateTime::FromBinary: " + std::to_string(data) + " holds no valid date");
}

std::string DateTime::ToString() const {
    return DateTimePattern::Format(*this, "G");
}
std::string DateTime::ToString(std::string_view pattern) const {
    return DateTimePattern::Format(*this, pattern);
}

std::string DateTime::ToHttpDate() const {
    return DateTimePattern::Format(ToUniversalTime(), "R");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return DateTimePattern::Parse(text, pattern);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    // A non-blank character is known to exist, so the search from the end cannot fail.
    text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
    auto value = ParseExact(text, "R");
    // ParseExact yields Unspecified; the kind is stamped on without shifting the ticks.
    return value ? std::optional(SpecifyKind(*value, DateTimeKind::Utc)) : std::nullopt;
}

namespace {

// Cuts a trailing "Z" or "+hh:mm"/"-hh:mm" off the text; nullopt offset when there is none.
std::optional<int64_t> CutZone(std::string_view& text) {
    // The text is shortened only when a zone is accepted; otherwise the caller still has it whole.
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
        return 0;
    }
    if (text.size() < 6)
        return std::nullopt;
    std::string_view zone = text.substr(text.size() - 6);
    auto digit = [&](std::size_t i) { return zone[i] >= '0' && zone[i] <= '9'; };
    // The sign and colon tests keep dates and times from passing as zones: "2024-01-15" ends in
    // "-01-15" and "T10:30" has no sign.
    if ((zone[0] != '+' && zone[0] != '-') || !digit(1) || !digit(2) || zone[3] != ':' || !digit(4) || !digit(5))
        return std::nullopt;
    int hours = (zone[1] - '0') * 10 + (zone[2] - '0');
    int minutes = (zone[4] - '0') * 10 + (zone[5] - '0');
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    text.remove_suffix(6);
    int64_t offset = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    return zone[0] == '-' ? -offset : offset;
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // These forms take no zone, so they are tried on the uncut text.
    for (std::string_view pattern : {"yyyy-MM-dd", "MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss"})
        if (auto value = ParseExact(text, pattern))
            return value;
    std::optional<int64_t> offset = CutZone(text);
    std::optional<DateTime> value;
    // The first pattern that matches wins; later ones are skipped.
    for (std::string_view pattern : {"yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", "yyyy-MM-dd'T'HH:mm"})
        if (!value)
            value = ParseExact(text, pattern);
    if (!value || !offset)
        return value;
    // The offset is how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00
    // becomes 10:00 UTC.
    int64_t utcTicks = value->_ticks - *offset;
    if (utcTicks < 0 || utcTicks > MaxTicks)
        return std::nullopt;
    int64_t localTicks = utcTicks + TimeZone::Local().UtcOffset(DateTime(utcTicks, DateTimeKind::Utc)).Ticks();
    // The second test is needed because the local offset can leave the range even when the UTC
    // ticks are inside it.
    if (localTicks < 0 || localTicks > MaxTicks)
        return std::nullopt;
    return DateTime(localTicks, DateTimeKind::Local);
}

} // namespace Runtime
