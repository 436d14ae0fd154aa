/*
 * Checks that truncation counts code points and not bytes, with a negative limit refused by an
 * exception.
 */
#include "core/utils/StringExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Halvo::Core {
namespace {

TEST(StringExtensionTest, TruncatesToCodePoints) {
    struct Case {
        std::string text;
        int maxLength;
        std::string expected;
    };
    // The last text is split into two literals because a "b" written straight after \x80 would be
    // read as another hex digit of the escape.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"ab", 3, "ab"},
        {"", 3, ""},
        {"abc", 0, ""},
        {"\xD0\x9F\xD1\x80\xD0\xB8", 2, "\xD0\x9F\xD1\x80"}, // two Cyrillic letters, four bytes
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a\xF0\x9F\x98\x80"}, // an emoji counts once, never split
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::Truncate(c.text, c.maxLength), c.expected) << c.text << " to " << c.maxLength;
}

TEST(StringExtensionTest, NegativeLengthThrows) {
    EXPECT_THROW(StringExtension::Truncate("abc", -1), std::out_of_range);
}

} // namespace
} // namespace Halvo::Core
