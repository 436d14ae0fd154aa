/*
 * Tests the small text format used in table cells: one entry a line, with fields split by a colon.
 * Parsers trim each field, drop entries without a key and return pairs, triples or typed values,
 * and formatters write the text back. Item packs build on the same format, turning each entry into
 * an id with a count. Order and duplicates are kept throughout.
 */
#include "data/tables/IniParser.h"
#include "data/tables/IniCustomParser.h"
#include "data/tables/IniFormatter.h"
#include "data/tables/ItemsPackData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

struct ParseCase {
    const char* name;
    std::string content;
    std::vector<IniPair> expected;
};

// The key decides whether a line survives: ":7" has none and is dropped, while "key" alone is kept
// with an empty value. Fields after the second are ignored.
TEST(IniParserTest, ParsesPairsAndSkipsMalformedLines) {
    const ParseCase cases[] = {
        {"blank, spaced and keyless lines",
         "gold:100\n\n gems : 5 \n:7\nkey",
         {{"gold", "100"}, {"gems", "5"}, {"key", ""}}},
        {"extra fields dropped", "a:b:c", {{"a", "b"}}},
        {"CR LF line ends", "gold:100\r\ngems:5\r\n", {{"gold", "100"}, {"gems", "5"}}},
        {"duplicates kept in order", "a:1\nb:2\na:3", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"empty value after separator", "a:", {{"a", ""}}},
        {"empty text", "", {}},
        {"only blanks", " \n\t\n", {}},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(IniParser<>::Parse(c.content), c.expected) << c.name;
    }
}

// The no-break spaces that spreadsheets paste around cell values: U+00A0, U+2007 and U+202F, UTF-8 encoded.
const std::string NoBreakSpaces[] = {"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF"};

TEST(IniParserTest, NoBreakSpacesAroundFieldsAreTrimmedButNotInsideThem) {
    for (const std::string& s : NoBreakSpaces) {
        // Puts the space around every field, alone on a line, mixed with ordinary blanks and a
        // tab, and finally inside a value.
        const std::string content = s + "gold" + s + ":" + s + "100" + s + "\n" + s + "\n" + " " + s + "\tkey" + s +
                                    " \r\n" + "caf\xC3\xA9:a" + s + "b";
        // The line holding nothing but the space vanishes, while the one between "a" and "b"
        // survives. The accented letter checks that other multi-byte characters are left whole.
        const std::vector<IniPair> expected = {{"gold", "100"}, {"key", ""}, {"caf\xC3\xA9", "a" + s + "b"}};
        EXPECT_EQ(IniParser<>::Parse(content), expected) << content;
        const std::vector<IniTriple> triple = {{"a", "b", "c"}};
        EXPECT_EQ(IniParserTriple::Parse(s + "a" + s + ":" + s + "b" + s + ":" + s + "c" + s), triple) << content;
    }
}

TEST(IniParserTest, TriplesReadThreeFieldsAtMost) {
    // A fourth field is dropped, missing ones become empty, and ":x:y" disappears for want of a
    // key.
    const std::vector<IniTriple> expected = {{"a", "b", "c"}, {"a", "b", "c"}, {"k", "v", ""}, {"k", "", ""}};
    EXPECT_EQ(IniParserTriple::Parse("a:b:c\na : b : c : d\nk:v\n:x:y\nk"), expected);
}

TEST(IniParserTest, CustomSeparatorsSplitItemsAndValues) {
    const IniCustomParser parser(';', '=');
    // With '=' as the value separator a colon is ordinary text, so "7:1" is one key. The empty
    // item between the two semicolons is skipped.
    const std::vector<IniPair> expected = {{"3", ""}, {"5", "x"}, {"7:1", ""}};
    EXPECT_EQ(parser.Parse("3; 5=x ;;7:1"), expected);
}

TEST(IniParserTest, FormatEndsEveryEntryWithALineSeparator) {
    // An empty value is written without a separator, so "b" stands alone; reading it back gives
    // the same pair.
    EXPECT_EQ(IniParser<>::Format({{"a", "1"}, {"b", ""}}), "a:1\nb\n");
    EXPECT_EQ(IniParser<>::Format({}), "");
    const std::vector<IniPair> pairs = {{"gold", "100"}, {"key", ""}};
    EXPECT_EQ(IniParser<>::Parse(IniParser<>::Format(pairs)), pairs);
}

TEST(IniParserTest, TypedParserKeepsEveryResultOfItsFunction) {
    const IniParser<int> parser([](const IniPair& pair) { return pair.value.empty() ? -1 : std::stoi(pair.value); });
    // The function also receives "b" with its empty value and its -1 is kept, but the blank line
    // never reaches it.
    EXPECT_EQ(parser.Parse("a:4\nb\n\nc:9"), (std::vector<int>{4, -1, 9}));
}

TEST(IniParserTest, FormatterDropsItemsWithAnEmptyKey) {
    // A negative number gives an empty key here, which drops the entry together with its value.
    const IniFormatter<int> formatter([](const int& n) {
        return n < 0 ? IniPair("", "ignored") : IniPair("n" + std::to_string(n), std::to_string(n * 10));
    });
    EXPECT_EQ(formatter.Format({1, -5, 2}), "n1:10\nn2:20\n");
    EXPECT_EQ(formatter.Format({-1}), "");
}

TEST(ItemsPackDataTest, ReadsCountsDefaultingToOneAndSkipsBadCounts) {
    // A missing count means 1, but an unreadable one drops the entry, so "gems:abc" does not
    // become one gem. Negative counts are kept, and " +3 " reads as 3.
    const ItemsPackData pack("chest_1\ngold:250\ngems:abc\nkey:-1\ngold: +3 ");
    // The loop indexes the expected array by the pack's size, so a wrong size must stop the test.
    ASSERT_EQ(pack.Items.size(), 4u);
    const std::pair<std::string, int> expected[] = {{"chest_1", 1}, {"gold", 250}, {"key", -1}, {"gold", 3}};
    for (std::size_t i = 0; i < pack.Items.size(); ++i) {
        EXPECT_EQ(pack.Items[i].GetItemID(), expected[i].first) << i;
        EXPECT_EQ(pack.Items[i].GetCount(), expected[i].second) << i;
    }
    EXPECT_EQ(pack.GetFirstItemID(), "chest_1");
}

TEST(ItemsPackDataTest, NoBreakSpacesAroundIdsAndCountsAreTrimmed) {
    for (const std::string& s : NoBreakSpaces) {
        const std::string cell =
            s + "gold" + s + ":" + s + "250" + s + "\n" + "gems:" + s + "5\n" + s + "chest_1" + s + "\nkey:-1" + s;
        const ItemsPackData pack(cell);
        ASSERT_EQ(pack.Items.size(), 4u) << cell;
        const std::pair<std::string, int> expected[] = {{"gold", 250}, {"gems", 5}, {"chest_1", 1}, {"key", -1}};
        for (std::size_t i = 0; i < pack.Items.size(); ++i) {
            EXPECT_EQ(pack.Items[i].GetItemID(), expected[i].first) << cell;
            EXPECT_EQ(pack.Items[i].GetCount(), expected[i].second) << cell;
        }
    }
}

// 2147483648 is one more than a 32-bit int can hold. The entry is dropped, neither wrapped nor
// clamped, and the next one is still read.
TEST(ItemsPackDataTest, OutOfRangeCountIsSkipped) {
    const ItemsPackData pack("big:2147483648\nmax:2147483647");
    ASSERT_EQ(pack.Items.size(), 1u);
    EXPECT_EQ(pack.Items[0].GetItemID(), "max");
}

// An empty text and a default-built pack behave alike: no first id rather than an empty one.
TEST(ItemsPackDataTest, EmptyPackHasNoFirstItem) {
    EXPECT_TRUE(ItemsPackData("").Items.empty());
    EXPECT_EQ(ItemsPackData("").GetFirstItemID(), std::nullopt);
    EXPECT_EQ(ItemsPackData().GetFirstItemID(), std::nullopt);
}

} // namespace
} // namespace Metagame::MetagameTablesData
