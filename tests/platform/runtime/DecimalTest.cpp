/*
 * Checks an exact decimal number kept as a 64-bit mantissa with up to 18 fraction digits. Values
 * mostly enter as text and are checked by printing them again, because the number of places
 * written is part of what is kept, though not of what is compared. Malformed text yields an empty
 * result, while arithmetic that does not fit throws.
 */
#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace Runtime;

namespace {

Decimal D(const char* text) {
    auto value = Decimal::Parse(text);
    // A mistyped literal in a test fails with its text in the message, instead of reading an empty
    // optional.
    if (!value) throw std::invalid_argument(std::string("test value does not parse: ") + text);
    return *value;
}

} // namespace

TEST(Decimal, ParseKeepsThePlacesWritten) {
    // Zero loses its sign but keeps its places, so "-0.0" prints as "0.0". Leading zeros go, as
    // "007.50" shows, but trailing ones stay while they fit. Digits are needed on both sides of
    // the point, and neither spaces nor exponents are accepted.
    struct Case {
        const char* text;
        const char* printed; // nullptr: rejected
    };
    const Case cases[] = {
        {"0.99", "0.99"},
        {"149.00", "149.00"},
        {"2.50", "2.50"},
        {"0.990", "0.990"},
        {"1234.5", "1234.5"},
        {"-12.345", "-12.345"},
        {"+7", "7"},
        {"-0.0", "0.0"},
        {"007.50", "7.50"},
        {"0.000000000000000001", "0.000000000000000001"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9.223372036854775807", "-9.223372036854775807"},
        {"1.50000000000000000000000", "1.500000000000000000"}, // zeros beyond 18 places are dropped
        {"9223372036854775807.00", "9223372036854775807"},     // and zeros the mantissa can't hold
        {"", nullptr},
        {" 1", nullptr},
        {"1 ", nullptr},
        {"-", nullptr},
        {".5", nullptr},
        {"1.", nullptr},
        {"1,5", nullptr},
        {"1e3", nullptr},
        {"1.2.3", nullptr},
        {"--1", nullptr},
        {"0.0000000000000000001", nullptr},  // 19 fraction digits
        {"9223372036854775808", nullptr},    // one past the mantissa
        {"-9223372036854775808", nullptr},   // INT64_MIN is kept out
    };
    for (const auto& c : cases) {
        auto parsed = Decimal::Parse(c.text);
        if (!c.printed) {
            EXPECT_FALSE(parsed) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(parsed) << '"' << c.text << '"';
        EXPECT_EQ(parsed->ToString(), c.printed) << '"' << c.text << '"';
    }
}

TEST(Decimal, ComparesByValue) {
    struct Case {
        const char* a;
        const char* b;
        int order; // sign of a - b
    };
    // Mantissas can't be compared as they stand: 1.9 and 2 have mantissas 19 and 2, and 149.00 has
    // 14900 against 149. Scaling the largest value to 18 places would overflow 64 bits, yet
    // comparing it with the smallest fraction must still give the right order.
    const Case cases[] = {
        {"149.00", "149", 0},
        {"0.99", "1", -1},
        {"-0.5", "0.3", -1},
        {"-1.5", "-1.2", -1},
        {"1.9", "2", -1},
        {"2.000000000000000001", "2", 1},
        {"9223372036854775807", "0.000000000000000001", 1},
        {"-9223372036854775807", "-9.223372036854775807", -1},
    };
    for (const auto& c : cases) {
        Decimal a = D(c.a), b = D(c.b);
        EXPECT_EQ(a == b, c.order == 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a < b, c.order < 0) << c.a << " vs " << c.b;
        EXPECT_EQ(b < a, c.order > 0) << c.a << " vs " << c.b;
    }
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    // The difference keeps both places, so it prints as 149.00 and not 149.
    EXPECT_EQ((D("149.99") - D("0.99")).ToString(), "149.00");
    EXPECT_EQ((D("0.5") - D("1.25")).ToString(), "-0.75");
    EXPECT_EQ((D("0.99") * 3).ToString(), "2.97");
    EXPECT_EQ((-2 * D("1.5")).ToString(), "-3.0");
    EXPECT_EQ((D("2.50") + Decimal(1)).ToString(), "3.50") << "a sum keeps the larger count of places";
    EXPECT_EQ(Decimal(149) + D("0.5"), D("149.5"));
    EXPECT_EQ(Decimal(), D("0"));
}

TEST(Decimal, ResultsThatDoNotFitThrow) {
    Decimal max = D("9223372036854775807");
    EXPECT_THROW(max + Decimal(1), std::overflow_error);
    // Zero minus the maximum still fits, as the range is symmetric. It is the further step down to
    // INT64_MIN that throws.
    EXPECT_THROW(Decimal(0) - max - Decimal(1), std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    // Aligning scales can overflow even when both operands fit.
    EXPECT_THROW(D("922337203685477581") + D("0.1"), std::overflow_error);
    EXPECT_THROW((void)Decimal(std::numeric_limits<std::int64_t>::min()), std::overflow_error);
}

TEST(Decimal, FromDoubleRoundsTheShortestTextToNearest) {
    struct Case {
        double value;
        int maxFraction;
        const char* printed;
    };
    // Rounding works on the shortest text that reads back as the same double, so 0.1 + 0.2 starts
    // as 0.30000000000000004. Zeros left at the end are dropped: two places give "0.3", and 9.999
    // carries over to "10". A negative value that rounds to zero loses its sign. The float 0.99f
    // widens to a double slightly off 0.99, which rounding to two places hides.
    const Case cases[] = {
        {0.99, 18, "0.99"},
        {149.0, 18, "149"},
        {0.1 + 0.2, 18, "0.30000000000000004"},
        {0.1 + 0.2, 2, "0.3"},
        {1.005, 2, "1.01"},   // half away from zero on the text, though the double lies below 1.005
        {-1.005, 2, "-1.01"},
        {2.5, 0, "3"},
        {0.994, 2, "0.99"},
        {9.999, 2, "10"},
        {-0.0000004, 6, "0"},
        {1.5e-7, 6, "0"},
        {0.0000125, 18, "0.0000125"},
        {static_cast<double>(0.99f), 2, "0.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::FromDouble(c.value, c.maxFraction).ToString(), c.printed)
            << c.value << " to " << c.maxFraction;

    // The largest whole value is about 9.22e18, so 1e19 does not fit.
    EXPECT_THROW(Decimal::FromDouble(1e19), std::overflow_error);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    // A limit of 19 places exceeds the 18 a value can hold, so the argument itself is refused,
    // even though 1.0 would fit.
    EXPECT_THROW(Decimal::FromDouble(1.0, 19), std::invalid_argument);
}

TEST(Decimal, ToDouble) {
    // Exact comparison is intended: the result must be the same double that the compiler makes
    // from the literal.
    EXPECT_EQ(D("0.99").ToDouble(), 0.99);
    EXPECT_EQ(D("-1234.5").ToDouble(), -1234.5);
    EXPECT_EQ(D("0.000000000000000001").ToDouble(), 1e-18);
}
