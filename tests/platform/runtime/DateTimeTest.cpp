/*
 * Checks the date type's arithmetic and storage: calendar components, adding spans and months,
 * conversion between UTC and local time, and the 64-bit binary form. A date is a count of ticks
 * from 1 January of year 1 together with a kind that says how to read it. Comparisons ignore the
 * kind, so the tests check it separately where it matters. Those that depend on the local zone fix
 * it first, and the last one fixes the clock as well.
 */
#include "platform/runtime/DateTime.h"

#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Runtime;

namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;
// Ticks at 2020-01-01 00:00: 737,424 days of 864,000,000,000 ticks each.
constexpr int64_t Ticks2020 = 637'134'336'000'000'000;

// Every local conversion runs in a fixed UTC+3 zone.
class DateTimeTest : public ::testing::Test {
protected:
    TimeZone::FixedScope _zone{TimeSpan(3 * Hour)};
};

} // namespace

TEST(DateTime, ComponentsOfKnownDates) {
    // The day of the year shows the leap rule: 29 February is 31 + 29 = 60, and 31 December is 366
    // in 2000 but 365 in 2023. A millisecond has 10,000 ticks, so the last one of year 9999 begins
    // 9,999 ticks before MaxTicks.
    struct Case {
        DateTime date;
        int64_t ticks;
        int year, month, day, dayOfYear, hour, minute, second, millisecond;
    } cases[] = {
        {DateTime(1, 1, 1), 0, 1, 1, 1, 1, 0, 0, 0, 0},
        {DateTime(2020, 1, 1), Ticks2020, 2020, 1, 1, 1, 0, 0, 0, 0},
        {DateTime(2024, 2, 29, 13, 45, 30, 123), 638'448'111'301'230'000, 2024, 2, 29, 60, 13, 45, 30, 123},
        {DateTime(2023, 12, 31, 23, 59, 59), 638'396'639'990'000'000, 2023, 12, 31, 365, 23, 59, 59, 0},
        {DateTime(2000, 12, 31), 631'138'176'000'000'000, 2000, 12, 31, 366, 0, 0, 0, 0},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxTicks - 9999, 9999, 12, 31, 365, 23, 59, 59, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(c.date.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.date.Hour(), c.hour);
        EXPECT_EQ(c.date.Minute(), c.minute);
        EXPECT_EQ(c.date.Second(), c.second);
        EXPECT_EQ(c.date.Millisecond(), c.millisecond);
        // The same ticks under another kind must give the same day, so the kind must not leak into
        // the calendar arithmetic.
        EXPECT_EQ(DateTime(c.ticks, DateTimeKind::Utc).Day(), c.day);
    }
}

TEST(DateTime, InvalidComponentsThrowOutOfRange) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    // There are no leap seconds: 60 is refused in any minute.
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The explicit type makes this a tick count. Valid ticks run from 0 to MaxTicks, both
    // included.
    EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

TEST(DateTime, DayOfWeekAndCalendarRules) {
    // Day 0 is a Monday, so the weekday follows from the whole days since then. 1 January 1970 is
    // day 719,162, which leaves 3 when divided by 7: Thursday. The 23:59:59 case shows that the
    // time of day has no influence.
    struct Case {
        DateTime date;
        DayOfWeek day;
    } cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},
        {DateTime(1970, 1, 1), DayOfWeek::Thursday},
        {DateTime(1994, 11, 6), DayOfWeek::Sunday},
        {DateTime(2000, 2, 29), DayOfWeek::Tuesday},
        {DateTime(2024, 1, 1, 23, 59, 59), DayOfWeek::Monday},
        {DateTime(2024, 3, 9), DayOfWeek::Saturday},
        {DateTime::MaxValue(), DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.Ticks());
        EXPECT_EQ(c.date.DayOfWeek(), c.day);
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

TEST(DateTime, AddMonthsClampsToTheEndOfShorterMonthsAndKeepsTimeAndKind) {
    // A day the target month lacks becomes that month's last day: 31 January plus one month is 29
    // February in 2024 and 28 February in 2023. Negative counts must borrow years correctly: 13
    // months before January 2024 is December 2022, and exactly 12 before is January 2023.
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31, 10, 30, 0), 1, DateTime(2024, 2, 29, 10, 30, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 1, 15), 24, DateTime(2026, 1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        EXPECT_EQ(c.from.AddMonths(c.months).Ticks(), c.expected.Ticks());
    }
    DateTime leap(2024, 2, 29, 8, 0, 0, DateTimeKind::Utc);
    // 2025 has no 29 February, so the day is clamped, while four years on the leap day exists
    // again.
    EXPECT_EQ(leap.AddYears(1), DateTime(2025, 2, 28, 8, 0, 0));
    EXPECT_EQ(leap.AddYears(4), DateTime(2028, 2, 29, 8, 0, 0));
    EXPECT_EQ(leap.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), std::out_of_range);
    // 120,000 months are 10,000 years, more than the whole range, so no starting date could make
    // this count valid.
    EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120'001), std::out_of_range);
}

TEST(DateTime, FractionalAddsRoundToWholeMilliseconds) {
    DateTime start(2024, 1, 1, 12, 0, 0, DateTimeKind::Local);
    // The amount is rounded to whole milliseconds, with halves going away from zero: 0.0004 s is
    // 0.4 ms and adds nothing, 0.0005 s is 0.5 ms and adds one, and -1.5 ms becomes -2. AddTicks
    // takes an integer and is exact, so 7 ticks stay 7.
    struct Case {
        DateTime actual;
        int64_t delta;
    } cases[] = {
        {start.AddDays(0.5), 12 * Hour},
        {start.AddDays(-1.25), -30 * Hour},
        {start.AddHours(1.5), 90 * TimeSpan::TicksPerMinute},
        {start.AddMinutes(-0.5), -30 * TimeSpan::TicksPerSecond},
        {start.AddSeconds(0.0004), 0},
        {start.AddSeconds(0.0005), TimeSpan::TicksPerMillisecond},
        {start.AddMilliseconds(1.5), 2 * TimeSpan::TicksPerMillisecond},
        {start.AddMilliseconds(-1.5), -2 * TimeSpan::TicksPerMillisecond},
        {start.AddTicks(7), 7},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual.Ticks() - start.Ticks(), cases[i].delta);
        EXPECT_EQ(cases[i].actual.Kind(), DateTimeKind::Local);
    }
    // NaN compares false with any bound, so a plain range check written the wrong way round would
    // let it through.
    EXPECT_THROW(start.AddHours(std::nan("")), std::out_of_range);
    // Four million days are almost 11,000 years, far past year 9999.
    EXPECT_THROW(start.AddDays(4e6), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddMilliseconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() - TimeSpan::MinValue(), std::out_of_range);
}

TEST(DateTime, SpansBetweenDatesAndComparisonsIgnoreKind) {
    DateTime a(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 2, 28, 12, 0, 0, DateTimeKind::Local);
    // From noon on 28 February to midnight on 1 March is 12 hours plus the whole leap day: 36
    // hours.
    EXPECT_EQ(a - b, TimeSpan(36 * Hour));
    EXPECT_EQ(b + (a - b), a);
    // The result of adding or subtracting a span keeps the kind of the date.
    EXPECT_EQ((a - TimeSpan(36 * Hour)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(b, a);
    EXPECT_EQ(b.Date(), DateTime(2024, 2, 28));
    EXPECT_EQ(b.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(b.TimeOfDay(), TimeSpan(12 * Hour));
    EXPECT_EQ(DateTime::SpecifyKind(b, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    // SpecifyKind changes the label and leaves the ticks alone, unlike the zone conversions below.
    EXPECT_EQ(DateTime::SpecifyKind(b, DateTimeKind::Utc).Ticks(), b.Ticks());
}

TEST_F(DateTimeTest, ConversionsGoThroughTheLocalZone) {
    DateTime local(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
    DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 9);
    // Converting a value that already has the target kind changes nothing, so repeated calls do
    // not shift it again.
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());

    DateTime unspecified(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 9); // read as local
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 15);    // read as UTC

    // Conversions stop at the ends of the range instead of throwing: three hours before tick 0
    // stays 0, and three hours after the maximum stays the maximum.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, BinaryFormMatchesTheManagedRuntimeBitForBit) {
    // The top two bits hold the kind, 0x4 for UTC, 0x8 for Local and none for Unspecified, and the
    // lower 62 hold the ticks. That is why the first three cases differ in their first hex digit
    // alone.
    struct Case {
        DateTime date;
        uint64_t binary;
    } cases[] = {
        {DateTime(2020, 1, 1, DateTimeKind::Utc), 0x48D7'8E4D'8B7C'0000},
        {DateTime(2020, 1, 1), 0x08D7'8E4D'8B7C'0000},
        // Local values store their UTC ticks: 03:00 at UTC+3 is midnight UTC.
        {DateTime(2020, 1, 1, 3, 0, 0, DateTimeKind::Local), 0x88D7'8E4D'8B7C'0000},
        {DateTime(), 0},
        {DateTime(0, DateTimeKind::Utc), 0x4000'0000'0000'0000},
        // UTC ticks below zero wrap into the top of the 62-bit range.
        {DateTime(0, DateTimeKind::Local), 0x8000'0000'0000'0000 | (0x4000'0000'0000'0000 - 3 * Hour)},
        {DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Local),
         0x8000'0000'0000'0000 | (DateTime::MaxTicks - 3 * Hour)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.Ticks());
        EXPECT_EQ(static_cast<uint64_t>(c.date.ToBinary()), c.binary);
        // Read back in the same zone, so that a local value regains the hours that were taken off
        // for storage.
        DateTime back = DateTime::FromBinary(static_cast<int64_t>(c.binary));
        EXPECT_EQ(back.Ticks(), c.date.Ticks());
        EXPECT_EQ(back.Kind(), c.date.Kind());
    }
}

TEST_F(DateTimeTest, LocalRoundTripsAcrossOffsets) {
    // Two cases leave the valid range once turned into UTC: the maximum at UTC-5 lands five hours
    // past the end, and 01:00 on the first day at UTC+14 lands 13 hours before tick 0. The binary
    // form must keep such values; clamping them as ToUniversalTime does would lose hours on the
    // way back.
    struct Case {
        int64_t offsetHours;
        DateTime local;
    } cases[] = {
        {-5, DateTime(2024, 7, 1, 8, 30, 0, DateTimeKind::Local)},
        {-5, DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Local)},
        {14, DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local)},
        {0, DateTime(2024, 7, 1, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetHours);
        // Replaces the fixture's UTC+3 for this pass of the loop. Writing and reading must both
        // happen within it.
        TimeZone::FixedScope zone(TimeSpan(c.offsetHours * Hour));
        DateTime back = DateTime::FromBinary(c.local.ToBinary());
        EXPECT_EQ(back.Ticks(), c.local.Ticks());
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
}

TEST_F(DateTimeTest, LocalBinaryReadInAnotherZoneKeepsTheInstant) {
    // Saved before the second zone takes effect, so the stored instant uses UTC+3. Read at UTC-2,
    // 09:00 UTC becomes 07:00.
    int64_t saved = DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToBinary(); // 09:00 UTC
    TimeZone::FixedScope elsewhere(TimeSpan(-2 * Hour));
    DateTime read = DateTime::FromBinary(saved);
    EXPECT_EQ(read, DateTime(2024, 7, 1, 7, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    // Both kind bits set also reads as local.
    EXPECT_EQ(DateTime::FromBinary(saved | 0x4000'0000'0000'0000).Ticks(), read.Ticks());
}

TEST_F(DateTimeTest, BadBinaryDataIsRefused) {
    // Tick counts past the maximum are refused for each kind. The last case is Local, where values
    // just below 2^62 stand for slightly negative UTC ticks, but 0x3000'0000'0000'0000 is far from
    // that top end and also above MaxTicks.
    const uint64_t cases[] = {DateTime::MaxTicks + 1, 0x4000'0000'0000'0000 | (DateTime::MaxTicks + 1),
                              0x3FFF'FFFF'FFFF'FFFF, 0x8000'0000'0000'0000 | 0x3000'0000'0000'0000};
    for (uint64_t data : cases) {
        SCOPED_TRACE(data);
        EXPECT_EQ(DateTime::TryFromBinary(static_cast<int64_t>(data)), std::nullopt);
        EXPECT_THROW(DateTime::FromBinary(static_cast<int64_t>(data)), std::invalid_argument);
    }
}

TEST_F(DateTimeTest, NowUtcNowAndTodayReadTheInjectedClock) {
    // 22:30 UTC is 01:30 on the following day at UTC+3, so Now and Today differ from UtcNow in the
    // date too.
    SystemClock::Fixed clock(DateTime(2024, 1, 1, 22, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1, 22, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 2, 1, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 2)); // already the next day at UTC+3
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // Back to 20:30 UTC, which is 23:30 local, still on 1 January.
    clock.Advance(TimeSpan(-2 * Hour));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 1));
}
