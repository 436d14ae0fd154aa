/*
 * Pins down the conversions between float colours, packed 32-bit values, hex text and HSV, and the
 * random variation of a colour. Values that survive unrounded are compared exactly, while those
 * that pass through HSV get a small tolerance. The test with a real spread seeds the shared
 * generator first and then checks bounds over many draws instead of exact colours.
 */
#include "core/utils/ColorExtension.h"

#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Halvo::Core {
namespace {

using namespace ColorExtension;

TEST(ColorExtensionTest, ToByteTruncatesAndClamps) {
    struct Case {
        float f;
        int expected;
    };
    // 0.5 * 255 is 127.5, which truncates to 127 where rounding would give 128. NaN compares false
    // with everything, so it slips through a plain min/max test; the result required for it is 0.
    const Case cases[] = {{0.5f, 127}, {1.0f, 255}, {1.5f, 255},
                          {-0.2f, 0},  {0.0f, 0},   {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ToByte(c.f), c.expected) << c.f;
}

TEST(ColorExtensionTest, PacksRedLowAndAlphaHigh) {
    const Engine::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    // Red 255 is the lowest byte, green 127 (7F) the next, blue 0 the third and alpha 255 the top
    // one. The hex text instead puts red first and leaves alpha out.
    EXPECT_EQ(ToUInt32(orange), 0xFF007FFFu);
    EXPECT_EQ(ToRGBHex(orange), "#FF7F00");
    EXPECT_EQ(ToRGBHex(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}), "#000000");
    EXPECT_EQ(ToColor(0xFF0000FFu), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Components of 0 and 1 survive the round trip exactly. 0.5 would not: it packs as 127, and
    // 127 / 255 is about 0.498.
    EXPECT_EQ(ToColor(ToUInt32(Engine::Color{0.0f, 1.0f, 0.0f, 0.0f})), (Engine::Color{0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST(ColorExtensionTest, AlphaHelpersKeepRgb) {
    const Engine::Color color{0.1f, 0.2f, 0.3f, 0.5f};
    EXPECT_EQ(WithAlpha(color, 0.9f), (Engine::Color{0.1f, 0.2f, 0.3f, 0.9f}));
    // Blend multiplies the alpha, 0.5 * 0.5 = 0.25, where WithAlpha replaces it.
    EXPECT_EQ(Blend(color, 0.5f), (Engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
}

TEST(ColorTest, HsvRoundTrip) {
    struct Case {
        Engine::Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so magenta at 300 degrees is 5/6. Grey has no hue, and 0
    // is expected for it.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f, 1.0f, 1.0f},        {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f / 3.0f, 1.0f, 1.0f},
        {{0.0f, 0.0f, 0.5f, 1.0f}, 2.0f / 3.0f, 1.0f, 0.5f}, {{1.0f, 0.0f, 1.0f, 1.0f}, 5.0f / 6.0f, 1.0f, 1.0f},
        {{0.5f, 0.5f, 0.5f, 1.0f}, 0.0f, 0.0f, 0.5f},
    };
    for (const auto& c : cases) {
        // -1 is outside the 0..1 results, so an output left unwritten fails the checks.
        float h = -1, s = -1, v = -1;
        Engine::Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_FLOAT_EQ(h, c.h);
        EXPECT_FLOAT_EQ(s, c.s);
        EXPECT_FLOAT_EQ(v, c.v);
        const Engine::Color back = Engine::Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-6f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-6f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-6f);
    }
}

TEST(ColorExtensionTest, RandVariateWithoutSpreadKeepsRgbAndSetsAlphaToOne) {
    const Engine::Color color{0.2f, 0.6f, 0.4f, 0.3f};
    const Engine::Color same = RandVariate(color, {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(same.r, 0.2f, 1e-6f);
    EXPECT_NEAR(same.g, 0.6f, 1e-6f);
    EXPECT_NEAR(same.b, 0.4f, 1e-6f);
    EXPECT_EQ(same.a, 1.0f);
}

TEST(ColorExtensionTest, RandVariateMovesEachComponentWithinItsSpread) {
    Runtime::Random::Shared().InitState(42);
    const Engine::Color color{0.2f, 0.6f, 0.4f, 1.0f};
    float h0, s0, v0;
    Engine::Color::RGBToHSV(color, h0, s0, v0);
    for (int i = 0; i < 200; ++i) {
        float h, s, v;
        // The brightness v0 is 0.6, so a spread of 0.1 keeps v within about 0.5 to 0.7. That is
        // away from black, where hue and saturation could not be recovered.
        Engine::Color::RGBToHSV(RandVariate(color, {0.0f, 0.0f, 0.1f}), h, s, v);
        EXPECT_NEAR(h, h0, 1e-4f);
        EXPECT_NEAR(s, s0, 1e-4f);
        EXPECT_LE(std::fabs(v - v0), 0.1f + 1e-5f);
    }
}

} // namespace
} // namespace Halvo::Core
