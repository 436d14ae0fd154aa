/*
 * Checks which texts the integer and floating-point parsers accept, and that refused text comes
 * back as an empty optional. Tables pair a text with its expected optional, so accepted and
 * refused input pass through the same comparison. The flag given to ParseFloat and ParseDouble
 * lets a comma serve as decimal mark even where the culture uses another one. Floating-point
 * results are compared exactly, so a value off by one bit fails.
 */
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Culture.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

using namespace Runtime;

namespace {

template <class T> struct ParseCase {
    const char* text;
    std::optional<T> expected;
};

TEST(NumberParse, Int32) {
    // Outer whitespace and leading zeros are allowed, but what remains must be a single number to
    // its end: "12abc" gives nothing, not 12. One past either limit is refused instead of
    // wrapping. The minimum is written as a subtraction because 2147483648 alone does not fit a
    // 32-bit int.
    const ParseCase<std::int32_t> cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"\t12\r\n", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberParse, Int64) {
    EXPECT_EQ(ParseInt64(" 9223372036854775807 "), INT64_MAX);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseInt64("3000000000"), 3000000000LL);
}

TEST(NumberParse, FloatAcceptingTheCommaMark) {
    // Too small and too large are treated differently: 1e-50 lies below the smallest float and
    // reads as 0, while 1e39 is above the largest, about 3.4e38, and is refused rather than read
    // as infinity. One side of the mark may be empty, not both, and an "e" needs digits on either
    // side.
    const ParseCase<float> cases[] = {
        {"0,5", 0.5f},          {"0.5", 0.5f},           {"2,5", 2.5f},          {"1e2", 100.0f},
        {"2.5E-2", 0.025f},     {"1E+3", 1000.0f},       {" -1.5 ", -1.5f},      {"+.5", 0.5f},
        {"5.", 5.0f},           {"0.1", 0.1f},           {"1e-50", 0.0f},        {"1,000.5", std::nullopt},
        {"1e39", std::nullopt}, {"1e", std::nullopt},    {".", std::nullopt},    {"e5", std::nullopt},
        {"", std::nullopt},     {"abc", std::nullopt},   {"NaN", std::nullopt},  {"Infinity", std::nullopt},
        {"inf", std::nullopt},  {"0x1p3", std::nullopt}, {"1.5f", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFloat(c.text, true), c.expected) << '"' << c.text << '"';
}

TEST(NumberParse, CommaIsGarbageUnlessAccepted) {
    EXPECT_EQ(ParseFloat("0,5", false), std::nullopt);
    EXPECT_EQ(ParseFloat("0.5", false), 0.5f);
    EXPECT_EQ(ParseDouble("0,25", false), std::nullopt);
}

TEST(NumberParse, Double) {
    // The last two exponents do not fit even in 64 bits, so the parser has to settle on refusal or
    // zero by the exponent's sign and must not let the number wrap.
    const ParseCase<double> cases[] = {
        {"0.1", 0.1},
        {"-2,5", -2.5},
        {"1e308", 1e308},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"4.9e-324", 4.9e-324},
        {"0.000000000000000000000000000000000000000000001e-300", 0.0},
        {"1e309", std::nullopt},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e99999999999999999999", std::nullopt},
        {"1e-99999999999999999999", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDouble(c.text, true), c.expected) << '"' << c.text << '"';
    // Equality holds between 0.0 and -0.0, so a table row could not show that the sign survives
    // underflow; signbit can.
    const auto negativeZero = ParseDouble("-1e-400", false);
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(*negativeZero == 0.0 && std::signbit(*negativeZero));
}

TEST(NumberParse, FollowsTheCultureDecimalMark) {
    Culture comma;
    comma.decimalMark = ",";
    // Stays in force to the end of the test, and its destructor then gives later tests the former
    // culture.
    Culture::Scope scope(comma);
    // A comma reads everywhere once accepted; a point only where it is the culture's mark.
    EXPECT_EQ(ParseFloat("2,5", true), 2.5f);
    EXPECT_EQ(ParseFloat("2,5", false), 2.5f);
    EXPECT_EQ(ParseFloat("2.5", true), std::nullopt);
    EXPECT_EQ(ParseFloat("1e2", true), 100.0f);
}

} // namespace
