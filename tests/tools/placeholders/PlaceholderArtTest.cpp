/*
 * Checks the placeholder image tool from its list format to its pixels. ReadPlaceholderList turns
 * text into specs or fails with a message, and DrawPlaceholder turns one spec into an image. The
 * drawing test feeds specs from the reader into the drawer, so it depends on list order: list[0]
 * is the first line of its text.
 */
#include "tests/common/BuildPaths.h"
#include "tools/placeholders/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::uint32_t PixelOf(const Engine::Window::PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    // Packs red, green, blue and alpha as 0xRRGGBBAA, so bytes 20 40 80 ff give 0x204080ff. The
    // casts come before the shifts because a byte promotes to signed int, where shifting 0x80 or
    // more by 24 would reach the sign bit.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

TEST(PlaceholderArtTest, TheGamesListReadsAndNamesStayInTheOutputFolder) {
    std::ifstream in(std::string(BuildPaths::SourceDir) + "/tools/placeholders/Placeholders.txt");
    std::stringstream text;
    text << in.rdbuf();
    auto specs = ReadPlaceholderList(text.str());
    // A name such as ../a makes the read fail, as the next test shows, so success here also covers
    // the names.
    ASSERT_TRUE(specs.Ok()) << specs.message();
    EXPECT_GE(specs.value().size(), 10u);
    for (const auto& spec : specs.value())
        EXPECT_FALSE(spec.label.empty()) << spec.name;
}

TEST(PlaceholderArtTest, BadLinesFailNamingTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"# comment\n\nIcons/a 8x8 #ff0000", "line 3 (Icons/a): expected"},
        {"Icons/a 0x8 #ff0000 box A", "the size '0x8'"},
        {"Icons/a 8 #ff0000 box A", "the size '8'"},
        {"Icons/a 8x8 ff0000 box A", "the colour 'ff0000'"},
        {"Icons/a 8x8 #ff00zz box A", "the colour '#ff00zz'"},
        {"Icons/a 8x8 #ff0000 star A", "the shape 'star'"},
        {"../a 8x8 #ff0000 box A", "inside the output folder"},
    };
    for (const auto& c : cases) {
        auto specs = ReadPlaceholderList(c.text);
        ASSERT_FALSE(specs.Ok()) << c.text;
        EXPECT_NE(specs.message().find(c.message), std::string::npos) << specs.message();
    }
}

TEST(PlaceholderArtTest, ShapesFillTheirSizeInTheirColourWithTheLabelAcross) {
    auto specs = ReadPlaceholderList("Box 40x20 #204080 box\nRound 40x40 #204080 circle\n"
                                     "Gem 40x40 #204080 diamond\nLabelled 80x40 #204080 box Hi");
    ASSERT_TRUE(specs.Ok()) << specs.message();
    const auto& list = specs.value();
    const auto box = DrawPlaceholder(list[0]);
    EXPECT_EQ(box.width, 40);
    EXPECT_EQ(box.height, 20);
    EXPECT_EQ(PixelOf(box, 0, 0), 0x204080ffu);
    EXPECT_EQ(PixelOf(box, 39, 19), 0x204080ffu);
    const auto circle = DrawPlaceholder(list[1]);
    EXPECT_EQ(PixelOf(circle, 20, 20), 0x204080ffu);
    // (1,1) lies about 27 pixels from the centre, beyond the radius of 20. Zero means the alpha is
    // clear too.
    EXPECT_EQ(PixelOf(circle, 1, 1), 0u) << "outside the circle stays clear";
    const auto diamond = DrawPlaceholder(list[2]);
    EXPECT_EQ(PixelOf(diamond, 20, 1), 0x204080ffu);
    // Measured as |dx| + |dy| from the centre (20,20), this point is 28 away and outside, while
    // (20,1) is 19 away and inside.
    EXPECT_EQ(PixelOf(diamond, 6, 6), 0u);

    const auto plain = DrawPlaceholder({"Plain", 80, 40, 0x204080ff, PlaceholderSpec::Shape::Box, ""});
    const auto labelled = DrawPlaceholder(list[3]);
    // Counts pixels that differ from the unlabelled twin and have red above 0x80. The background's
    // red is 0x20, so only clearly lighter pixels count as ink, not faint edge blending.
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            ink += PixelOf(labelled, x, y) != PixelOf(plain, x, y) && labelled.at(x, y)[0] > 0x80;
    EXPECT_GT(ink, 10) << "white ink on the dark box";
    EXPECT_EQ(PixelOf(labelled, 2, 2), 0x204080ffu) << "the label stays in the middle";
}

} // namespace
