/*
 * Checks the text that NumberFormat::ToString gives for doubles, floats and integers under
 * standard formats, custom patterns and the current culture. Doubles and floats run through tables
 * of value, format and expected text, while integers and cultures are checked call by call. Bad
 * formats are checked by catching the exception and searching its message. Apart from the culture
 * test, the expected texts need a point as decimal mark and a comma between groups, so a test that
 * changes the culture must put the old one back.
 */
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/Culture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace Runtime;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, DoubleTexts) {
    // Several rows turn on the exact binary value: 0.125 is a true half and goes up to 0.13, while
    // 1.005 is stored slightly below itself and gives 1.00. A result that rounds to zero loses its
    // minus. In a custom pattern each comma right before the point divides by 1000, so "0,,.0"
    // turns 1234567 into 1.234567 and shows 1.2. A negative value takes the second section without
    // an added minus, but -0.01 rounds to zero there and moves to the third section, or to the
    // first if there is no third.
    const DoubleCase cases[] = {
        // Shortest round-trip digits by default; scientific below 1E-04 and from 1E+17.
        {1.5, "", "1.5"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {123456789.0, "", "123456789"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {0.0001, "", "0.0001"},
        {1e-5, "", "1E-05"},
        {-2.5e-7, "G", "-2.5E-07"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {-0.0, "", "0"},
        {0.1, "R", "0.1"},
        // Fixed, number and percent round the exact value half away from zero.
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},
        {3.14159, "F", "3.14"},
        {-0.001, "F2", "0.00"},
        {1234.5, "N", "1,234.50"},
        {1234567.891, "N1", "1,234,567.9"},
        {-0.005, "N2", "-0.01"},
        {999.5, "N0", "1,000"},
        {0.5, "P0", "50 %"},
        {0.5, "P", "50.00 %"},
        {-0.1234, "P1", "-12.3 %"},
        {1234.5, "E", "1.234500E+003"},
        {0.000123, "e2", "1.23e-004"},
        {0.0, "E1", "0.0E+000"},
        {12345.678, "G3", "1.23E+04"},
        {0.0001234, "G4", "0.0001234"},
        {99.99, "G3", "100"},
        // Custom patterns see 15 significant digits, so 1.005 shows as 1.01 here but 1.00 under "F2".
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {1.005, "0.##", "1.01"},
        {0.5, "#.##", ".5"},
        {0.05, "0.00", "0.05"},
        {-12.5, "0", "-13"},
        {-0.04, "0.0", "0.0"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1234567.0, "0,,.0", "1.2"},
        {0.256, "0%", "26%"},
        {-1.25, "0.0;(0.0);zero", "(1.3)"},
        {1.25, "0.0;(0.0);zero", "1.3"},
        {-0.01, "0.0;(0.0);zero", "zero"},
        {-0.01, "0.0;(0.0)", "0.0"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {3.0, "0.0 'sec'", "3.0 sec"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"},
    };
    // A failed EXPECT_EQ lets the loop go on, so one run reports all wrong rows; value and format
    // are printed because rows have no names.
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << '"';
}

// The value must stay a float up to the call. Widened to double, 0.1f would show the digits of its
// stored value, 0.10000000149011612, instead of 0.1.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FloatTextsShowSevenDigitsUnlessRoundTripIsAsked) {
    // The seven-digit limit also decides when scientific notation starts: 1234567 still fits, 1e7
    // has eight digits and becomes 1E+07. "R" gives as many digits as reading back needs, so
    // 16777216 stays whole there but is cut to 1.677722E+07 under "G".
    const FloatCase cases[] = {
        {2.0f / 3, "", "0.6666667"},
        {2.0f / 3 * 100, "", "66.66667"},
        {1.0f / 3, "", "0.3333333"},
        {1.0f / 3, "R", "0.33333334"},
        {0.1f, "", "0.1"},
        {1e-5f, "", "1E-05"},
        {1e20f, "", "1E+20"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {16777216.0f, "G", "1.677722E+07"},
        {16777216.0f, "R", "16777216"},
        {1e9f, "R", "1E+09"},
        {0.05f, "F1", "0.1"},
        // 2.35f is 2.3499999...: "F1" sees that, a custom pattern sees its 7 digits 2.350000.
        {2.35f, "F1", "2.3"},
        {2.35f, "0.0", "2.4"},
        {12.7f, "0", "13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << '"';
}

TEST(NumberFormat, IntegerTexts) {
    EXPECT_EQ(NumberFormat::ToString(12345), "12345");
    // The magnitude of this minimum is one more than the largest int64_t, so code that negates the
    // value in its own type first would overflow.
    EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(NumberFormat::ToString(5, "D2"), "05");
    // The precision of "D" is a least number of digits and does not count the sign: -5 is padded
    // to -005, and 123 under "D2" keeps its three digits.
    EXPECT_EQ(NumberFormat::ToString(-5, "D3"), "-005");
    EXPECT_EQ(NumberFormat::ToString(123, "D2"), "123");
    EXPECT_EQ(NumberFormat::ToString(std::uint8_t{171}, "X2"), "AB");
    EXPECT_EQ(NumberFormat::ToString(255, "x4"), "00ff");
    // Hex shows the two's complement bits at the width of the argument's own type, so -1 is eight
    // F as an int and two as an int8_t. Widening the argument before formatting would add digits.
    EXPECT_EQ(NumberFormat::ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::ToString(std::int8_t{-1}, "X"), "FF");
    EXPECT_EQ(NumberFormat::ToString(12345, "N0"), "12,345");
    EXPECT_EQ(NumberFormat::ToString(-1234567, "N"), "-1,234,567.00");
    EXPECT_EQ(NumberFormat::ToString(3, "F"), "3.00");
    EXPECT_EQ(NumberFormat::ToString(1, "P0"), "100 %");
    EXPECT_EQ(NumberFormat::ToString(12345, "E0"), "1E+004");
    EXPECT_EQ(NumberFormat::ToString(1234, "G2"), "1.2E+03");
    EXPECT_EQ(NumberFormat::ToString(123, "G5"), "123");
    EXPECT_EQ(NumberFormat::ToString(5, "00"), "05");
    EXPECT_EQ(NumberFormat::ToString(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(NumberFormat::ToString(12345, "0,"), "12");
    // Digits fill the places from the right, past any literal between them, so 1234 splits into 12
    // and 34 around the dash.
    EXPECT_EQ(NumberFormat::ToString(1234, "00-00"), "12-34");
    EXPECT_EQ(NumberFormat::ToString(5551234567LL, "(###) ###-####"), "(555) 123-4567");
    // "#" shows no digit for a lone zero, so the whole text is empty; "0" is the placeholder that
    // forces one.
    EXPECT_EQ(NumberFormat::ToString(0, "#"), "");
    EXPECT_EQ(NumberFormat::ToString(5, "'#'0"), "#5");
    EXPECT_EQ(NumberFormat::ToString(5, "\\#0"), "#5");
    EXPECT_EQ(NumberFormat::ToString(-5, "0;minus 0"), "minus 5");
}

TEST(NumberFormat, BadFormatsThrowNamingTheFormat) {
    // Returns the message of the invalid_argument that the call throws. Without a throw it returns
    // a text that holds none of the searched fragments, so the check fails then too; an exception
    // of another type passes through and fails the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    EXPECT_NE(message([] { NumberFormat::ToString(1, "Q2"); }).find("\"Q2\""), std::string::npos);
    EXPECT_NE(message([] { NumberFormat::ToString(1.5, "D2"); }).find("needs an integer"), std::string::npos);
    EXPECT_NE(message([] { NumberFormat::ToString(1.5f, "X"); }).find("needs an integer"), std::string::npos);
    EXPECT_NE(message([] { NumberFormat::ToString(1, "R"); }).find("floating-point"), std::string::npos);
    EXPECT_NE(message([] { NumberFormat::ToString(1.0, "F1000"); }).find("precision"), std::string::npos);
}

TEST(NumberFormat, FollowsTheCurrentCulture) {
    Culture culture;
    culture.decimalMark = ",";
    culture.groupSeparator = "\xC2\xA0"; // no-break space
    {
        // The culture holds only as long as this object lives, so the last check, after the block,
        // sees the point again.
        Culture::Scope scope(culture);
        // The literal is split because a hex escape takes in all hex digits that follow it;
        // written as one piece, the digits 234 would become part of the escape.
        EXPECT_EQ(NumberFormat::ToString(1234.5, "N2"), "1\xC2\xA0"
                                                        "234,50");
        EXPECT_EQ(NumberFormat::ToString(0.5f), "0,5");
        // The comma in the pattern only asks for grouping; the text between the groups comes from
        // the culture.
        EXPECT_EQ(NumberFormat::ToString(1234567, "#,##0"), "1\xC2\xA0"
                                                            "234\xC2\xA0"
                                                            "567");
        EXPECT_EQ(NumberFormat::ToString(1.25, "E1"), "1,3E+000");
    }
    EXPECT_EQ(NumberFormat::ToString(0.5f), "0.5");
}

} // namespace
