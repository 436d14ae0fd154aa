/*
 * Checks the placeholder clip tool against the game's content and at pixel level. The clip list
 * and the assets are read from the source tree, and each listed clip must agree with its asset on
 * name, frame count and size. The drawing test needs no files: it renders single frames of one
 * clip and finds the disc by its colour.
 */
#include "tools/placeholders/PlaceholderClip.h"
#include "tests/common/BuildPaths.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The path is relative to the source root. A file that can't be opened gives an empty string,
// which the asset check relies on to report a missing asset.
std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(BuildPaths::SourceDir) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leftmost and rightmost columns of the disc's colour.
std::pair<int, int> DiscColumns(const Engine::Window::PixelImage& image) {
    // The bounds start inverted, so an image without the disc returns {width, -1} and fails the
    // edge checks. The colour match is exact, so pixels blended with the background aren't
    // counted.
    int left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            if (p[0] == 0xe6 && p[1] == 0xb4 && p[2] == 0x22) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return {left, right};
}

// The game's clips each have a clip asset in the content that names as many frames of the same size.
TEST(PlaceholderClipTest, EveryListedClipMatchesItsContentAsset) {
    auto clips = ReadPlaceholderClips(ReadSource("tools/placeholders/Clips.txt"));
    ASSERT_TRUE(clips.Ok()) << clips.message();
    ASSERT_FALSE(clips.value().empty());
    for (const PlaceholderClip& clip : clips.value()) {
        const std::string text = ReadSource("content/" + clip.name + ".asset.json");
        // Stops here on a missing asset, before the parser is handed empty text.
        ASSERT_FALSE(text.empty()) << "no content/" << clip.name << ".asset.json";
        const Runtime::Json asset = Runtime::Json::parse(text);
        EXPECT_EQ(asset.value("frames", ""), clip.name);
        // An absent key falls back to 0, which can't match by chance: the list reader refuses a
        // frame count of 0.
        EXPECT_EQ(asset.value("frameCount", 0), clip.frames) << clip.name;
        EXPECT_EQ(asset.value("width", 0), clip.width) << clip.name;
        EXPECT_EQ(asset.value("height", 0), clip.height) << clip.name;
    }
}

TEST(PlaceholderClipTest, BadLinesFailNamingTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"# clips\nVideo/a 16x9 #102030", "line 2 (Video/a): expected"},
        {"Video/a 16x9 #102030 0 A", "the frame count '0'"},
        {"Video/a 16x9 #102030 241 A", "the frame count '241'"},
        {"Video/a 16x9 #102030 2x A", "the frame count '2x'"},
        {"Video/a 16 #102030 4 A", "the size '16'"},
        {"Video/a 16x9 102030 4 A", "the colour '102030'"},
        {"../a 16x9 #102030 4 A", "inside the output folder"},
    };
    // Counts 0 and 241 are out of range, and "2x" shows that the whole field must be a number, not
    // just its start.
    for (const auto& c : cases) {
        auto clips = ReadPlaceholderClips(c.text);
        ASSERT_FALSE(clips.Ok()) << c.text;
        EXPECT_NE(clips.message().find(c.message), std::string::npos) << clips.message();
    }
}

TEST(PlaceholderClipTest, TheDiscCrossesTheCardFromTheLeftEdgeToTheRight) {
    // Five frames are numbered 0 to 4, so frame 2 is the exact middle of the crossing.
    const PlaceholderClip clip{"Video/Card", 80, 40, 0x102030ff, 5, ""};
    const auto first = DrawClipFrame(clip, 0), middle = DrawClipFrame(clip, 2), last = DrawClipFrame(clip, 4);
    EXPECT_EQ(first.width, 80);
    EXPECT_EQ(first.height, 40);
    const std::uint8_t* corner = first.at(0, 0);
    // The disc already touches column 0 in the first frame, but not in the top row, so the corner
    // still shows the card's colour.
    EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2], corner[3]}),
              (std::vector<int>{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(DiscColumns(first).first, 0);
    EXPECT_EQ(DiscColumns(last).second, 79);
    const auto [left, right] = DiscColumns(middle);
    // Halfway between columns 0 and 79 is 39.5; the tolerance of one column allows for rounding to
    // pixels.
    EXPECT_NEAR((left + right) / 2.0, 39.5, 1.0) << "half way at the middle frame";
}

} // namespace
