/*
 * Checks the conversion between dates and text: custom and standard patterns, HTTP dates, and
 * parsing that is given no pattern. Formatting is compared with literal text, and parsing with
 * expected ticks and kind. Text that does not fit gives nullopt, while an invalid pattern throws,
 * and the tests keep these two outcomes apart. Cases that depend on the local zone or on today's
 * date use the fixture, which pins both.
 */
#include "platform/runtime/DateTimePattern.h"

#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Runtime;

namespace {

// Text forms run in a fixed UTC+3 zone with the clock at 2024-06-10 09:00 UTC.
class DateTimeText : public ::testing::Test {
protected:
    // With the clock below, local time is 12:00 on 10 June 2024, so text without a date falls on
    // that day.
    TimeZone::FixedScope _zone{TimeSpan(3 * TimeSpan::TicksPerHour)};
    SystemClock::Fixed _clock{DateTime(2024, 6, 10, 9, 0, 0, DateTimeKind::Utc)};
};

// Tuesday 2024-03-05 14:07:09.0451234
const DateTime Sample = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(451'234);

} // namespace

TEST(DateTimePattern, FormatsCustomPatterns) {
    // The run length of a letter sets the width: "d" gives 5 and "dd" gives 05, while "hhh" still
    // gives two digits and "yyyyy" pads to five. Fractions are cut, not rounded: .0451234 under
    // "FF" is 04, where rounding would give 05. On the 12-hour clock both midnight and noon print
    // as 12. The "%" makes a single letter a custom pattern, since "d" alone names the standard
    // short date.
    struct Case {
        DateTime date;
        const char* pattern;
        const char* text;
    } cases[] = {
        {Sample, "HH:mm dd.MM.yyyy", "14:07 05.03.2024"},
        {Sample, "yyyy.MM.dd", "2024.03.05"},
        {Sample, "dd.MM.yyyy", "05.03.2024"},
        {Sample, "d/M/yy", "5/3/24"},
        {Sample, "h:m:s tt", "2:7:9 PM"},
        {Sample, "hh t", "02 P"},
        {Sample, "hhh HHH mmm sss", "02 14 07 09"},
        {Sample, "ddd, dd MMM", "Tue, 05 Mar"},
        {Sample, "dddd d MMMM", "Tuesday 5 March"},
        {Sample, "fff", "045"},
        {Sample, "fffffff", "0451234"},
        {Sample, "ss.FF", "09.04"},
        {Sample, "ss.FFFFFFF", "09.0451234"},
        {DateTime(2024, 3, 5, 14, 7, 9), "HH:mm:ss.FFF", "14:07:09"}, // an empty fraction drops its point
        {Sample, "'at' HH\\h", "at 14h"},
        {Sample, "\"quoted \\\" \"yyyy", "quoted \" 2024"},
        {Sample, "%d", "5"},
        {Sample, "%M", "3"},
        {Sample, "T-yyyy", "T-2024"},
        {Sample, "yyyyy", "02024"},
        {DateTime(5, 1, 1), "y yy yyy yyyy", "5 05 005 0005"},
        {DateTime(2024, 1, 1), "hh:mm tt", "12:00 AM"},
        {DateTime(2024, 1, 1, 12, 0, 0), "h tt", "12 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(c.date.ToString(c.pattern), c.text);
    }
}

TEST(DateTimePattern, FormatsStandardPatternsOfTheInvariantCulture) {
    // A single letter selects a whole predefined pattern, and an empty pattern acts like "G". The
    // "GMT" of "R" and the "Z" of "u" are plain text here: the sample's 14:07:09 is printed
    // without any shift between zones.
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"s", "2024-03-05T14:07:09"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"y", "2024 March"},
        {"", "03/05/2024 14:07:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Sample.ToString(c.pattern), c.text);
    }
    EXPECT_EQ(Sample.ToString(), "03/05/2024 14:07:09");
}

TEST(DateTimePattern, InvalidPatternsThrowEvenWhenTheTextFailsFirst) {
    // Parsing an empty text would fail with nullopt on its own, so the throw shows that the
    // pattern is checked even then. Among the cases are an unclosed quote, a trailing backslash, a
    // lone "%" and eight fraction digits, one more than a tick can express.
    for (const char* pattern : {"q", "O", "U", "yyyy z", "HH K", "gg", "'open", "HH\\", "%", "%%", "ffffffff"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(Sample.ToString(pattern), std::invalid_argument);
        EXPECT_THROW(DateTime::ParseExact("", pattern), std::invalid_argument);
    }
    // Formatting accepts an empty pattern, as the test above shows, but parsing refuses it.
    EXPECT_THROW(DateTime::ParseExact("x", ""), std::invalid_argument);
}

TEST_F(DateTimeText, ParsesExactPatterns) {
    // Fields missing from a partial date default to 1: "05 05.2024" has a day and a year, so it
    // becomes 5 January. Two-digit years up to 29 fall in the 2000s and 30 falls in 1930. Day and
    // month names match in any letter case. With "FFF" the fraction may be absent together with
    // its point, while "fff" needs exactly three digits.
    struct Case {
        const char* text;
        const char* pattern;
        DateTime expected;
    } cases[] = {
        {"14:07 05.03.2024", "HH:mm dd.MM.yyyy", DateTime(2024, 3, 5, 14, 7, 0)},
        {"5.3.2024", "d.M.yyyy", DateTime(2024, 3, 5)},
        {"2024.03.05", "yyyy.MM.dd", DateTime(2024, 3, 5)},
        {"Tue, 05 Mar 2024", "ddd, dd MMM yyyy", DateTime(2024, 3, 5)},
        {"tuesday 05 MARCH 2024", "dddd dd MMMM yyyy", DateTime(2024, 3, 5)},
        {"2024-03-05T14:07:09.0451234", "yyyy-MM-dd'T'HH:mm:ss.fffffff", Sample},
        {"05.03.2024 2:07 pm", "dd.MM.yyyy h:mm tt", DateTime(2024, 3, 5, 14, 7, 0)},
        {"05.03.2024 12:30 AM", "dd.MM.yyyy hh:mm tt", DateTime(2024, 3, 5, 0, 30, 0)},
        {"05.03.2024 12:30 P", "dd.MM.yyyy hh:mm t", DateTime(2024, 3, 5, 12, 30, 0)},
        {"05.03.2024 11", "dd.MM.yyyy hh", DateTime(2024, 3, 5, 11, 0, 0)}, // no AM/PM: morning
        {"24", "yy", DateTime(2024, 1, 1)},
        {"29", "yy", DateTime(2029, 1, 1)},
        {"30", "yy", DateTime(1930, 1, 1)},
        {"2024", "yyyy", DateTime(2024, 1, 1)},
        {"000000000000002024", "yyyyyyyyyyyyyyyyyy", DateTime(2024, 1, 1)}, // leading zeros never overflow
        {"05 05.2024", "dd dd.yyyy", DateTime(2024, 1, 5)},                 // a repeated field may repeat its value
        // No date at all: today's local date.
        {"10:00:00", "HH:mm:ss.FFF", DateTime(2024, 6, 10, 10, 0, 0)},
        {"10:00:00.5", "HH:mm:ss.FFF", DateTime(2024, 6, 10, 10, 0, 0, 500)},
        {"10:00:00.123", "HH:mm:ss.fff", DateTime(2024, 6, 10, 10, 0, 0, 123)},
        {"03/05/2024 14:07:09", "G", DateTime(2024, 3, 5, 14, 7, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseExact(c.text, c.pattern);
        ASSERT_TRUE(parsed.has_value());
        // Date equality ignores the kind, so ticks and kind are compared separately.
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
}

TEST_F(DateTimeText, ParseExactRefusesTextThatDoesNotFit) {
    // Each text breaks one rule: digit count, calendar range, separator, agreement between fields,
    // or leftover characters. 5 March 2024 was a Tuesday, so "Mon" contradicts the date.
    // Surrounding spaces are not trimmed, and full-width digits do not count as digits. The long
    // numbers check that a year is tested for overflow before it is used.
    struct Case {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"14:07 5.03.2024", "HH:mm dd.MM.yyyy"}, // "dd" needs two digits
        {"2024.02.30", "yyyy.MM.dd"},
        {"2024.13.01", "yyyy.MM.dd"},
        {"0000.01.01", "yyyy.MM.dd"},
        {"2024.1.01", "yyyy.MM.dd"},
        {"25:00", "HH:mm"},
        {"10:60", "HH:mm"},
        {"13:00 PM", "hh:mm tt"},
        {"01:00 PM", "HH:mm tt"}, // a 24-hour clock contradicting the mark
        {"Mon, 05 Mar 2024", "ddd, dd MMM yyyy"},
        {"05 Marc 2024", "dd MMM yyyy"},
        {"2024.03.05 ", "yyyy.MM.dd"},
        {" 2024.03.05", "yyyy.MM.dd"},
        {"10:00:00.12", "HH:mm:ss.fff"},
        {"10:00:00.1234", "HH:mm:ss.FFF"},
        {"10.00", "HH:mm"},
        {"05 06.2024", "dd dd.yyyy"},
        {"", "yyyy"},
        {"２０２４", "yyyy"},
        {"4444444444", "yyyyyyyyyy"}, // past int's range
        {"4294969320", "yyyyyyyyyy"}, // 2^32 + 2024: would wrap to a valid year
        {"2147483648", "yyyyyyyyyy"}, // one past int's range
        {"2147483647", "yyyyyyyyyy"}, // in range, no valid year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::ParseExact(c.text, c.pattern), std::nullopt);
    }
}

TEST_F(DateTimeText, FormatThenParseGivesTheSameDate) {
    for (const char* pattern :
         {"yyyy-MM-dd'T'HH:mm:ss.fffffff", "dddd, dd MMMM yyyy hh:mm:ss.FFFFFFF tt", "d/M/yyyy H:m:s.FFFFFFF", "R"}) {
        SCOPED_TRACE(pattern);
        // "R" has no fraction field, so the sample would come back without its .0451234 s and the
        // ticks would differ. The other patterns carry seven fraction digits and, where the clock
        // has 12 hours, the AM/PM mark that tells 02 from 14.
        DateTime date = std::string_view(pattern) == "R" ? DateTime(2024, 3, 5, 14, 7, 9) : Sample;
        auto back = DateTime::ParseExact(date.ToString(pattern), pattern);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Ticks(), date.Ticks());
    }
}

TEST_F(DateTimeText, HttpDatesBothWays) {
    DateTime utc(1994, 11, 6, 8, 49, 37, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");
    // A local time is converted first: 11:49:37 at UTC+3 is 08:49:37 GMT.
    EXPECT_EQ(DateTime(1994, 11, 6, 11, 49, 37, DateTimeKind::Local).ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");

    auto parsed = DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Ticks(), utc.Ticks());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    // White space around the date, such as the line end of a header, is skipped. Inside the text
    // the form is strict.
    auto padded = DateTime::ParseHttpDate(" Mon, 01 Jan 2024 10:00:00 GMT\r\n");
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ(*padded, DateTime(2024, 1, 1, 10, 0, 0));

    // Refused are a missing zone, a weekday that does not match the date, a one-digit day, the two
    // older HTTP date layouts, "GMT" in lower case, and blank text.
    for (const char* bad :
         {"Sun, 06 Nov 1994 08:49:37", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT",
          "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37 gmt", "", "   "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DateTime::ParseHttpDate(bad), std::nullopt);
    }
}

TEST_F(DateTimeText, TryParseIsoAndInvariantForms) {
    // Slashed dates put the month first, so 03/05 is 5 March. A zone is applied in two steps:
    // 14:07:09+01:00 is 13:07:09 UTC and so 16:07:09 local, and 23:30 at -02:30 is 02:00 UTC on
    // the next day and so 05:00 local.
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024-03-05T14:07", DateTime(2024, 3, 5, 14, 7, 0)},
        {"2024-03-05T14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.0451234", Sample},
        {"2024-03-05T14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
        {"03/05/2024", DateTime(2024, 3, 5)},
        {"03/05/2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        // With a zone the result is the local time at UTC+3.
        {"2024-03-05T14:07:09Z", DateTime(2024, 3, 5, 17, 7, 9, DateTimeKind::Local)},
        {"2024-03-05T14:07:09+01:00", DateTime(2024, 3, 5, 16, 7, 9, DateTimeKind::Local)},
        {"2024-03-05T23:30:00.5-02:30", DateTime(2024, 3, 6, 5, 0, 0, 500, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        // Text without a zone stays Unspecified, and text with one becomes Local.
        EXPECT_EQ(parsed->Kind(), c.expected.Kind());
    }
    // An offset of 15 hours, one without minutes and an eighth fraction digit are refused. The
    // year 1 case would be 02:00 local, yet its UTC time lies an hour before the first
    // representable tick, so it fails too. The slashed form takes no zone.
    for (const char* bad : {"", "garbage", "2024-13-01", "2024-02-30T00:00:00", "2024-03-05T25:00:00",
                            "2024-03-05T14:07:09+15:00", "2024-03-05T14:07:09+01", "2024-03-05T14:07:09.12345678",
                            "0001-01-01T00:00:00+01:00", "03/05/2024 14:07:09Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DateTime::TryParse(bad), std::nullopt);
    }
}
