#include "platform/runtime/Encoding.h"

#include <gtest/gtest.h>

using namespace Runtime;

namespace {

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

} // namespace

TEST(Utf8, GetBytesWritesNoBomAndRoundTrips) {
    const std::string text = "Привет, world 😀";
    const Bytes bytes = Utf8::GetBytes(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_FALSE(Utf8::HasBom(bytes));
    EXPECT_EQ(Utf8::GetString(bytes), text);
    EXPECT_EQ(Utf8::GetBytes("Привет").size(), 12u);
}

TEST(Utf8, GetStringSkipsOnlyTheLeadingBom) {
    const Bytes withBom = ToBytes("\xEF\xBB\xBF{\"a\":1}");
    EXPECT_TRUE(Utf8::HasBom(withBom));
    EXPECT_EQ(Utf8::GetString(withBom), "{\"a\":1}");
    // A second mark is text (U+FEFF), not another header.
    EXPECT_EQ(Utf8::GetString(ToBytes("\xEF\xBB\xBF\xEF\xBB\xBFx")), "\xEF\xBB\xBFx");
    EXPECT_FALSE(Utf8::HasBom(ToBytes("\xEF\xBB")));
    EXPECT_EQ(Utf8::GetString(ToBytes("\xEF\xBB")), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::GetString({}), "");
}

struct Utf8Case {
    const char* name;
    std::string_view input;
    std::string_view decoded; // what GetString reads
    std::size_t codePoints;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, ReplacesEachIllFormedSubpartOnce) {
    const Utf8Case& c = GetParam();
    const bool valid = c.input == c.decoded;
    EXPECT_EQ(Utf8::IsValid(c.input), valid);
    EXPECT_EQ(Utf8::GetString(ToBytes(c.input)), c.decoded);
    EXPECT_EQ(Utf8::CodePointCount(c.input), c.codePoints);
}

#define FFFD "\xEF\xBF\xBD"
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decoding,
                         testing::Values(Utf8Case{"Ascii", "abc", "abc", 3},
                                         Utf8Case{"Cyrillic", "Привет", "Привет", 6},
                                         Utf8Case{"ThreeByte", "\xE2\x82\xAC", "\xE2\x82\xAC", 1},
                                         Utf8Case{"FourByte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 1},
                                         Utf8Case{"LargestCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", 1},
                                         Utf8Case{"StrayContinuation", "a\x80z", "a" FFFD "z", 3},
                                         Utf8Case{"OverlongTwoByte", "\xC0\xAF", FFFD FFFD, 2},
                                         Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", FFFD FFFD FFFD, 3},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", FFFD FFFD FFFD, 3},
                                         Utf8Case{"AboveMaximum", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD, 4},
                                         Utf8Case{"InvalidLead", "\xF5z", FFFD "z", 2},
                                         Utf8Case{"TruncatedBeforeAscii", "\xE2\x82z", FFFD "z", 2},
                                         Utf8Case{"TruncatedAtEnd", "ok\xF0\x9F\x98", "ok" FFFD, 3}),
                         [](const auto& info) { return std::string(info.param.name); });
#undef FFFD

TEST(Utf8, TruncateKeepsWholeCodePoints) {
    struct Case {
        std::string_view text;
        std::size_t max;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Привет", 3, "При"},
        {"Привет", 6, "Привет"},
        {"Привет", 100, "Привет"},
        {"Привет", 0, ""},
        {"aП😀b", 3, "aП😀"},
        {"a\x80yz", 2, "a\x80"}, // an ill-formed byte counts as one and is kept as it is
        {"ab\xE2\x82", 3, "ab\xE2\x82"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::TruncateCodePoints(c.text, c.max), c.expected) << c.text << " to " << c.max;
    }
    EXPECT_EQ(Utf8::TruncateCodePoints("Привет", 3).size(), 6u);
}

TEST(Ascii, ReplacesWhatItCannotRepresentWithQuestionMarks) {
    EXPECT_EQ(Ascii::GetBytes("a1b2c3d4"), ToBytes("a1b2c3d4"));
    // Six Cyrillic letters, then a code point that the runtime holds as two UTF-16 units, then a stray byte.
    EXPECT_EQ(Ascii::GetBytes("Hi Привет😀\x80!"), ToBytes("Hi " + std::string(9, '?') + "!"));
    EXPECT_EQ(Ascii::GetString({0x41, 0xC3, 0xA9, 0x7F}), "A??\x7F");
    EXPECT_EQ(Ascii::GetString(Ascii::GetBytes("device-01")), "device-01");
}
