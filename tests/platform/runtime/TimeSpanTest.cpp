/*
 * Checks TimeSpan, a signed 64-bit count of ticks: its factories, arithmetic, components and
 * texts. Expected values are mostly built from whole ticks through Span, so they do not rest on
 * the rounding of the factories under test. Results that do not fit must throw, and so must
 * malformed patterns.
 */
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Runtime;

namespace {

constexpr int64_t Ms = TimeSpan::TicksPerMillisecond;

// Adds up the parts without limiting them, so 36 hours is a valid way to write a day and a half.
// To get a negative span the tests negate the result.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ticks = 0) {
    return TimeSpan(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                    seconds * TimeSpan::TicksPerSecond + ticks);
}

} // namespace

TEST(TimeSpan, DoubleFactoriesRoundToNearestMillisecondAwayFromZero) {
    // Rounding works on milliseconds, not ticks: 0.0005 s is half a millisecond and becomes one,
    // 0.0004 s becomes zero, and the extra tick in 1.0000001 s is lost. FromTicks does not round
    // and keeps its 7.
    struct Case {
        TimeSpan actual;
        int64_t ticks;
    } cases[] = {
        {TimeSpan::FromMilliseconds(1.5), 2 * Ms},
        {TimeSpan::FromMilliseconds(-1.5), -2 * Ms},
        {TimeSpan::FromMilliseconds(2.4), 2 * Ms},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(0.0005), Ms},
        {TimeSpan::FromSeconds(1.0000001), 1000 * Ms},
        {TimeSpan::FromMinutes(-0.5), -30'000 * Ms},
        {TimeSpan::FromHours(1.5), 90 * TimeSpan::TicksPerMinute},
        {TimeSpan::FromDays(1.25), 30 * TimeSpan::TicksPerHour},
        {TimeSpan::FromTicks(7), 7},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual.Ticks(), cases[i].ticks);
    }
}

TEST(TimeSpan, FactoriesAndArithmeticRejectWhatDoesNotFit) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    // A billion days is about 8.6e20 ticks, far above the 64-bit limit of about 9.2e18.
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-INFINITY), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The negative side reaches one tick further than the positive, so the minimum has no
    // opposite, while negating the maximum stops one short of INT64_MIN.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_EQ((-TimeSpan::MaxValue()).Ticks(), INT64_MIN + 1);
}

TEST(TimeSpan, ComponentsTruncateTowardZeroAndKeepTheSign) {
    // The 6 ticks beyond 5 ms show the direction of rounding: cutting toward zero gives -5, where
    // rounding down would give -6.
    TimeSpan span = -Span(1, 2, 3, 4, 5 * Ms + 6);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(Span(0, 0, 90, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(Span(0, 36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(Span(0, 0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000'000).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
    // The exact quotient is 922337203685477.5807, but whole milliseconds are expected here. The
    // tolerance of EXPECT_DOUBLE_EQ, 0.5 at this size, is just too small to let the fraction
    // through.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    TimeSpan a = Span(0, 1, 30, 0);
    TimeSpan b = Span(0, 0, 45, 0);
    EXPECT_EQ(a + b, Span(0, 2, 15, 0));
    EXPECT_EQ(b - a, -Span(0, 0, 45, 0));
    // 90 minus 45 minutes leaves a equal to b; the addition below then makes it larger again, so
    // these steps depend on their order.
    a -= b;
    EXPECT_EQ(a, b);
    a += b;
    EXPECT_GT(a, b);
    EXPECT_LT(-a, TimeSpan::Zero());
}

TEST(TimeSpan, ConstantFormat) {
    // Days and fraction appear only when they are not zero, and a fraction then has all seven
    // digits. The minimum matters because its magnitude does not fit in int64_t, so it cannot
    // simply be negated before its digits are written.
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {Span(0, 1, 2, 3), "01:02:03"},
        {Span(1, 2, 3, 4), "1.02:03:04"},
        {-Span(0, 0, 0, 1, 5 * Ms * 100), "-00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(c.span.ToString("c"), c.text);
    }
}

TEST(TimeSpan, CustomAndGeneralFormats) {
    // The last argument is 0.1234 s in ticks. Its trailing zeros tell "f" from "F": seven "f"
    // write 1234000, seven "F" write 1234, and "fff" cuts to 123.
    TimeSpan span = Span(3, 4, 5, 6, 1'234'000);
    // A lone letter is taken as the name of a standard format, so a pattern of one letter needs a
    // percent sign in front, as in "%d". Repeating "d" pads with zeros, which is how eight of them
    // give 00000003.
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    } cases[] = {
        {Span(0, 1, 2, 3), "hh':'mm':'ss", "01:02:03"},
        {-Span(0, 1, 2, 3), "hh':'mm':'ss", "01:02:03"}, // custom patterns carry no sign
        {span, "%d", "3"},
        {span, "dddddddd", "00000003"},
        {span, "dd\\.hh\\:mm", "03.04:05"},
        {span, "%h", "4"},
        {span, "m\\:ss", "5:06"},
        {span, "ss\\.fff", "06.123"},
        {span, "fffffff", "1234000"},
        {span, "ss\\.FFFFFFF", "06.1234"},
        {Span(0, 0, 0, 6), "ss\\.FFF", "06."}, // unlike dates, an empty F fraction keeps the point
        {span, "'days: 'd\" left\"", "days: 3 left"},
        {span, "'it\\'s 'h", "it's 4"},
        {span, "g", "3:4:05:06.1234"},
        {span, "G", "3:04:05:06.1234000"},
        {-Span(0, 0, 0, 1, 5'000'000), "g", "-0:00:01.5"},
        {Span(0, 0, 0, 1), "G", "0:00:00:01.0000000"},
        {span, "", "3.04:05:06.1234000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.span.ToString(c.format), c.text);
    }
}

TEST(TimeSpan, InvalidCustomPatternsThrowNamingThePattern) {
    // The patterns fail for different reasons: a colon or space that is neither quoted nor
    // escaped, a lone letter without a percent sign, a run of letters that is too long, an open
    // quote, or a backslash or percent sign with nothing valid after it.
    for (const char* format : {"hh:mm", "h", "d", "hhh", "mmm", "sss", "ddddddddd", "ffffffff", "FFFFFFFF", "'open",
                               "hh\\", "%", "%%", "hh x"}) {
        SCOPED_TRACE(format);
        try {
            (void)TimeSpan(1).ToString(format);
            // Records the failure and goes on to the next pattern, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(format), std::string::npos) << error.what();
        }
    }
}
