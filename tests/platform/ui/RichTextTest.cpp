/*
 * Checks how tagged text is split into runs that carry their own text, colour, size and optional
 * sprite index. A table of cases drives ParseRichText directly with a white base style of size 20.
 * A separate test goes through the Text component, whose own colour and font size become the base
 * style.
 */
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Engine::UI;

namespace {

constexpr Engine::Color White = Engine::Color::white();
constexpr Engine::Color Red{1, 0, 0, 1};
// An alpha of 128 out of 255 is the hexadecimal 80 that ends the colour tag in the
// PercentSizeAndAlpha case.
constexpr Engine::Color HalfGreen{0, 1, 0, 128.0f / 255.0f};

struct RichCase {
    // Also the suffix of the generated test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    std::string name;
    std::string text;
    std::vector<TextRun> runs;
    // GoogleTest finds this by argument lookup and prints the case's name in its output instead of
    // the whole value.
    friend void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }
};

class RichTextTest : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoRuns) {
    EXPECT_EQ(ParseRichText(GetParam().text, White, 20), GetParam().runs);
}

// A sprite is a run with empty text and its index as fourth value. A percentage is taken of the
// base size, so 50% of 20 gives 10. Closing an outer tag also ends the tags opened inside it,
// which is why "b" is back to white at 20. Unknown, malformed or unmatched tags stay as literal
// text and do not split the run around them.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    testing::Values(
        RichCase{"Plain", "150 gold", {{"150 gold", White, 20}}}, RichCase{"Empty", "", {}},
        RichCase{"PriceWithSprites",
                 "150<sprite=0> 3<sprite=1>",
                 {{"150", White, 20}, {"", White, 20, 0}, {" 3", White, 20}, {"", White, 20, 1}}},
        RichCase{"SpriteWithTrailingAttributes", "<sprite=0 {0}>", {{"", White, 20, 0}}},
        RichCase{"ColourAndSize",
                 "a<color=#FF0000>b<size=10>c</size>d</color>e",
                 {{"a", White, 20}, {"b", Red, 20}, {"c", Red, 10}, {"d", Red, 20}, {"e", White, 20}}},
        RichCase{"PercentSizeAndAlpha", "<size=50%><color=#00FF0080>x</color></size>", {{"x", HalfGreen, 10}}},
        RichCase{"ClosingAnOuterTagClosesWhatItHolds",
                 "<color=#FF0000><size=10>a</color>b",
                 {{"a", Red, 10}, {"b", White, 20}}},
        RichCase{"UnknownTagsStayText", "<b>bold</b> <sprite=x>", {{"<b>bold</b> <sprite=x>", White, 20}}},
        RichCase{"UnmatchedCloseAndBadColourStayText", "</color><color=red>x", {{"</color><color=red>x", White, 20}}},
        RichCase{"LessThanWithoutTag", "1 < 2 <color=#FF0000>3", {{"1 < 2 ", White, 20}, {"3", Red, 20}}},
        RichCase{"UnclosedBracket", "a <size=10", {{"a <size=10", White, 20}}}),
    [](const testing::TestParamInfo<RichCase>& info) { return info.param.name; });

TEST(TextTest, RunsStartFromTheLabelsStyleAndRichTextCanBeOff) {
    Halvo::Testing::TestWorld world;
    auto* text = Engine::SceneObject::Create("Label")->AddComponent<Text>();
    text->SetColor(Red);
    text->SetFontSize(30);
    text->SetText("<size=15>x</size>");
    EXPECT_EQ(text->Runs(), (std::vector<TextRun>{{"x", Red, 15}}));

    // With rich text off the tags become part of a single run in the label's own size of 30
    // instead of the tag's 15.
    text->SetRichText(false);
    EXPECT_EQ(text->Runs(), (std::vector<TextRun>{{"<size=15>x</size>", Red, 30}}));
    EXPECT_EQ(text->text(), "<size=15>x</size>");
}

} // namespace
