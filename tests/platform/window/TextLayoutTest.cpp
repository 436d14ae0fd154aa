/*
 * Checks how `TextLayout::Lines` splits styled runs into lines, with a fake measure simple enough
 * to work out each break by hand. The table-driven test flattens the result to strings and
 * compares where the breaks fall. The second test reads the runs directly, because the flattened
 * form drops colour.
 */
#include "platform/window/TextLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Window {
namespace {

using Engine::UI::TextRun;

// Every character is as wide as the size says, so "abc" at size 10 is 30 wide.
float Monospace(const std::string& text, float size) {
    return static_cast<float>(text.size()) * size;
}

// The lines' texts, runs joined by '|', sprites as '#'.
std::vector<std::string> Texts(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        // A line with no runs and a line holding one empty run both come out as "", so the "no
        // runs" case accepts either.
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i)
            text += (i ? "|" : "") + (line[i].isSprite() ? std::string("#") : line[i].text);
        out.push_back(text);
    }
    return out;
}

TEST(TextLayoutTest, WordsWrapBeforeTheOneThatLeavesTheWidth) {
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
        std::optional<float> width;
        std::vector<std::string> lines;
    };
    // Several widths sit right on the edge. "ab " at size 20 is 60 and "cd" at 10 is 20, so 80
    // holds both and 79 wraps. In the two-style case "aa bb" alone is 50 and would fit in 60, but
    // "cc" touches "bb" and brings it to 70, so both halves move down together.
    const std::vector<Case> cases = {
        {"no wrap width: breaks at newlines only",
         {{"one two three\nfour", Color::white(), 10}},
         std::nullopt,
         {"one two three", "four"}},
        {"the spaces at a wrap go", {{"one two  three", Color::white(), 10}}, 70.0f, {"one two", "three"}},
        {"a word that fits exactly stays", {{"one two", Color::white(), 10}}, 70.0f, {"one two"}},
        {"a word wider than the line gets its own",
         {{"a enormous b", Color::white(), 10}},
         40.0f,
         {"a", "enormous", "b"}},
        {"newlines still break and keep their spaces", {{"ab \ncd ef", Color::white(), 10}}, 50.0f, {"ab ", "cd ef"}},
        {"a word across two styles moves whole",
         {{"aa bb", Color::white(), 10}, {"cc dd", red, 10}},
         60.0f,
         {"aa", "bb|cc", "dd"}},
        {"a sprite is part of its word",
         {{"ab ", Color::white(), 10}, {"", Color::white(), 20, 0}, {"c", Color::white(), 10}},
         50.0f,
         {"ab", "#|c"}},
        {"sizes count", {{"ab ", Color::white(), 20}, {"cd", Color::white(), 10}}, 80.0f, {"ab |cd"}},
        {"sizes count, one short", {{"ab ", Color::white(), 20}, {"cd", Color::white(), 10}}, 79.0f, {"ab", "cd"}},
        {"no runs: one empty line", {}, 10.0f, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(TextLayout::Lines(c.runs, Monospace, c.width)), c.lines) << c.name;
}

TEST(TextLayoutTest, RunsKeepTheirStylesOnEachLine) {
    const Color red{1, 0, 0, 1};
    // "Hi red" is six characters, exactly 60, so the wrap falls inside the red run and both pieces
    // must stay red.
    const auto lines = TextLayout::Lines({{"Hi ", Color::white(), 10}, {"red one", red, 10}}, Monospace, 60.0f);
    // The size checks are ASSERTs because the indexing after them would otherwise run out of
    // bounds.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][1].text, "red");
    EXPECT_EQ(lines[0][1].color, red);
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].text, "one");
    EXPECT_EQ(lines[1][0].color, red);
}

} // namespace
} // namespace Engine::Window
