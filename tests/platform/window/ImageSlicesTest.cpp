#include "platform/window/ImageSlices.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Window {
namespace {

using Engine::Rect;
using Engine::Render::Sprite;
using Engine::Render::SpriteBorder;

// 100 pixels per unit: one pixel of the sprite is one unit of the rect.
std::shared_ptr<Sprite> Framed(float w, float h, SpriteBorder border, float pixelsPerUnit = 100.0f) {
    return Sprite::Create(nullptr, {0, 0, w, h}, {0.5f, 0.5f}, pixelsPerUnit, border);
}

TEST(ImageSlicesTest, SlicedCornersKeepTheirSizeAndTheMiddleStretches) {
    const auto sprite = Framed(40, 40, {10, 5, 10, 15});
    const auto patches = ImageSlices::Sliced({0, 0, 200, 100}, *sprite, true);
    ASSERT_EQ(patches.size(), 9u);
    EXPECT_EQ(patches[0].local, (Rect{0, 0, 10, 5})) << "lower left corner";
    EXPECT_EQ(patches[0].uv, (Rect{0, 0, 0.25f, 0.125f}));
    EXPECT_EQ(patches[4].local, (Rect{10, 5, 180, 80})) << "the middle";
    EXPECT_EQ(patches[4].uv, (Rect{0.25f, 0.125f, 0.5f, 0.5f}));
    EXPECT_EQ(patches[8].local, (Rect{190, 85, 10, 15})) << "upper right corner";
    EXPECT_EQ(patches[8].uv, (Rect{0.75f, 0.625f, 0.25f, 0.375f}));

    EXPECT_EQ(ImageSlices::Sliced({0, 0, 200, 100}, *sprite, false).size(), 8u) << "without the centre";
}

TEST(ImageSlicesTest, BordersScaleWithPixelsPerUnitAndShrinkInASmallRect) {
    // 50 pixels per unit: borders count twice in the rect.
    const auto patches = ImageSlices::Sliced({0, 0, 100, 100}, *Framed(40, 40, {10, 0, 0, 0}, 50.0f), true);
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].local, (Rect{0, 0, 20, 100}));

    // Borders of 20 and 30 in a rect 10 wide: 4 and 6.
    const auto small = ImageSlices::Sliced({0, 0, 10, 100}, *Framed(60, 60, {20, 0, 30, 0}), true);
    ASSERT_EQ(small.size(), 2u) << "the middle column is empty";
    EXPECT_EQ(small[0].local, (Rect{0, 0, 4, 100}));
    EXPECT_EQ(small[1].local, (Rect{4, 0, 6, 100}));
    EXPECT_FLOAT_EQ(small[1].uv.x, 0.5f) << "the right border's own part of the sprite";
}

TEST(ImageSlicesTest, TiledRepeatsTheMiddleFromTheLowerLeftAndCutsTheLastTile) {
    // No border: the whole sprite, 30 x 20, over 70 x 30: three columns by two rows.
    const auto plain = ImageSlices::Tiled({0, 0, 70, 30}, *Framed(30, 20, {}), true);
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain[0].local, (Rect{0, 0, 30, 20}));
    EXPECT_EQ(plain[0].uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(plain[2].local, (Rect{60, 0, 10, 20})) << "the last column cut";
    EXPECT_FLOAT_EQ(plain[2].uv.width, 1.0f / 3.0f);
    EXPECT_EQ(plain[5].local, (Rect{60, 20, 10, 10}));
    EXPECT_FLOAT_EQ(plain[5].uv.height, 0.5f);

    // Borders of 10 round a 20 x 20 middle, over 70 x 40: the middle 50 wide is tiled 20, 20, 10 and 20 tall once.
    const auto framed = ImageSlices::Tiled({0, 0, 70, 40}, *Framed(40, 40, {10, 10, 10, 10}), true);
    ASSERT_EQ(framed.size(), 15u) << "5 columns by 3 rows";
    EXPECT_EQ(framed[0].local, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(framed[6].local, (Rect{10, 10, 20, 20}));
    EXPECT_EQ(framed[8].local, (Rect{50, 10, 10, 20}));
    EXPECT_FLOAT_EQ(framed[8].uv.width, 0.25f) << "half the sprite's middle";
    EXPECT_EQ(framed[14].local, (Rect{60, 30, 10, 10}));
}

TEST(ImageSlicesTest, TooManyTilesStretchInstead) {
    const auto patches = ImageSlices::Tiled({0, 0, 1000, 1000}, *Framed(1, 1, {}), true);
    EXPECT_EQ(patches.size(), 1u);
}

} // namespace
} // namespace Engine::Window
