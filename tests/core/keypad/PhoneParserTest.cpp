#include "core/keypad/PhoneParser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Corvusk::CsTools {
namespace {

template <class Range> auto Collect(Range&& range) {
    std::vector<std::ranges::range_value_t<Range>> items;
    for (auto&& item : range)
        items.push_back(item);
    return items;
}

TEST(IndexCrossProductTest, LastIndexChangesFastest) {
    EXPECT_EQ(Collect(IndexCrossProduct({1, 1})), (std::vector<std::vector<int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Collect(IndexCrossProduct({2})), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
    EXPECT_EQ(Collect(IndexCrossProduct({0, 0})), (std::vector<std::vector<int>>{{0, 0}}));
}

TEST(IndexCrossProductTest, EmptyForNoPositionsOrANegativeMaximum) {
    EXPECT_TRUE(Collect(IndexCrossProduct(std::vector<int>{})).empty());
    EXPECT_TRUE(Collect(IndexCrossProduct({1, -1, 1})).empty());
    EXPECT_TRUE(Collect(IndexCrossProduct({1, -1})).empty());
}

TEST(IndexCrossProductTest, EveryPassStartsAfresh) {
    const IndexCrossProduct product({1});
    EXPECT_EQ(Collect(product), Collect(product));
    EXPECT_EQ(Collect(product).size(), 2u);
}

TEST(CrossProductTest, PicksOneValueFromEachList) {
    auto product = CrossProduct<std::string>({{"a", "b"}, {"x"}, {"1", "2"}});
    EXPECT_EQ(Collect(product), (std::vector<std::vector<std::string>>{
                                    {"a", "x", "1"}, {"a", "x", "2"}, {"b", "x", "1"}, {"b", "x", "2"}}));
    EXPECT_TRUE(Collect(CrossProduct<int>({{1, 2}, {}})).empty());
}

TEST(PhoneParserTest, SpellsTheNumbers) {
    struct Case {
        std::string number;
        std::size_t count;
        std::string first, last;
    };
    const Case cases[] = {
        {"2", 3, "A", "C"},
        {"79", 16, "PW", "SZ"},
        {"3868", 81, "DTMT", "FVOV"},
    };
    for (const auto& c : cases) {
        const auto words = Collect(PhoneParser::GetPhoneStrings(c.number));
        ASSERT_EQ(words.size(), c.count) << c.number;
        EXPECT_EQ(words.front(), c.first);
        EXPECT_EQ(words.back(), c.last);
    }
    EXPECT_EQ(Collect(PhoneParser::GetPhoneStrings("2")), (std::vector<std::string>{"A", "B", "C"}));
    const auto words = Collect(PhoneParser::GetPhoneStrings("3868"));
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 3),
              (std::vector<std::string>{"DTMT", "DTMU", "DTMV"}));
}

TEST(PhoneParserTest, NumbersWithoutLettersSpellNothing) {
    for (const char* number : {"", "0", "21", "102"})
        EXPECT_TRUE(Collect(PhoneParser::GetPhoneStrings(number)).empty()) << '"' << number << '"';
}

TEST(PhoneParserTest, RejectsWhatIsNotADigit) {
    EXPECT_THROW(PhoneParser::GetPhoneStrings("12a"), std::invalid_argument);
    EXPECT_THROW(PhoneParser::GetPhoneStrings(std::vector<int>{10}), std::out_of_range);
}

} // namespace
} // namespace Corvusk::CsTools
