#include "platform/window/Painter.h"
#include "platform/window/SdlHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using Engine::Color;
using Engine::Vector2;
using Engine::Window::PaintedQuad;
using Engine::Window::Painter;

namespace {

constexpr int Width = 40, Height = 30;

// RGBA rows from the top: a colour gradient, every third texel half transparent.
std::vector<std::uint8_t> Texels() {
    std::vector<std::uint8_t> texels(8 * 8 * 4);
    for (std::size_t i = 0; i < 64; ++i) {
        texels[i * 4] = static_cast<std::uint8_t>(i * 4);
        texels[i * 4 + 1] = static_cast<std::uint8_t>(255 - i * 3);
        texels[i * 4 + 2] = static_cast<std::uint8_t>((i % 8) * 30);
        texels[i * 4 + 3] = static_cast<std::uint8_t>(i % 3 == 0 ? 128 : 255);
    }
    return texels;
}

// An off-screen software renderer with an 8 x 8 texture of a colour gradient, so that any change in how texels
// are picked shows.
struct Target {
    Target() {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8));
        SDL_UpdateTexture(texture.get(), nullptr, Texels().data(), 8 * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), 20, 40, 60, 255);
        SDL_RenderClear(renderer.get());
    }
    std::vector<std::uint8_t> Pixels() {
        SDL_RenderFlush(renderer.get());
        std::vector<std::uint8_t> pixels(Width * Height * 4);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Width * 4);
        return pixels;
    }

    Engine::Window::SurfaceHandle surface;
    Engine::Window::RendererHandle renderer;
    Engine::Window::TextureHandle texture;
};

struct Drawn {
    std::array<Vector2, 4> corners;
    Color color;
    bool textured;
};

std::array<Vector2, 4> Box(float x, float y, float w, float h) {
    return {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
}

// Overlapping, translucent and turned quads, textured and plain in turn, and one half off the area.
const std::vector<Drawn> Scene = {
    {Box(2, 2, 20, 15), Color::white(), true},
    {Box(10, 8, 17.5f, 12.25f), {1, 0.5f, 0.25f, 0.6f}, true},
    {{Vector2{20, 3}, Vector2{14, 12}, Vector2{23, 18}, Vector2{29, 9}}, {0.2f, 0.9f, 0.4f, 0.7f}, false},
    {Box(24, 14, 30, 20), {1, 1, 1, 0.8f}, true},
    {Box(5, 20, 12, 8), {0.9f, 0.1f, 0.1f, 1}, false},
    {Box(6, 21, 6, 6), Color::white(), true},
};

} // namespace

// Quads go to SDL in runs of one texture; the picture is the one each quad sent on its own makes.
TEST(PainterTest, BatchedQuadsDrawWhatEachQuadDrewOnItsOwn) {
    Target batched;
    {
        Painter painter(*batched.renderer, Width, Height);
        for (const Drawn& quad : Scene)
            painter.Quad(quad.corners, quad.color, quad.textured ? batched.texture.get() : nullptr);
    }
    Target single;
    for (const Drawn& quad : Scene) {
        Painter painter(*single.renderer, Width, Height);
        painter.Quad(quad.corners, quad.color, quad.textured ? single.texture.get() : nullptr);
    }
    EXPECT_EQ(batched.Pixels(), single.Pixels());
}

// What the painter sent is what a recording sees: wholly off-area quads are not drawn at all, and each keeps the
// clip it was drawn under.
TEST(PainterTest, QuadsWhollyOffTheAreaAreNotDrawnAndRecordingsKeepTheirClip) {
    Target target;
    std::vector<PaintedQuad> quads;
    Painter painter(*target.renderer, Width, Height);
    painter.RecordQuads(&quads);
    painter.Quad(Box(-20, 5, 10, 10), Color::white());
    painter.Quad(Box(Width + 2.0f, 5, 10, 10), Color::white());
    painter.Quad(Box(5, -30, 10, 10), Color::white());
    painter.SetClip(Engine::Rect{0, 0, 20, 10});
    painter.Quad(Box(-5, 5, 10, 10), {1, 0, 0, 1});
    painter.SetClip(std::nullopt);
    painter.Quad(Box(35, 25, 10, 10), {0, 1, 0, 1}, target.texture.get());
    painter.Flush();

    ASSERT_EQ(quads.size(), 2u);
    ASSERT_TRUE(quads[0].clip.has_value());
    EXPECT_EQ(quads[0].clip->y, Height - 10) << "clips count rows from the top";
    EXPECT_EQ(quads[0].corners[1].y, static_cast<float>(Height - 15)) << "corners too";
    EXPECT_EQ(quads[0].color.r, 255);
    EXPECT_FALSE(quads[1].clip.has_value());
    EXPECT_EQ(quads[1].texture, target.texture.get());
}

namespace {

// Which texel of the 8 x 8 texture a pixel of the drawn box shows: i right, j down from the box's top left.
using TexelOf = std::array<int, 2> (*)(int i, int j);

struct CopyCase {
    const char* name;
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uv;
    Color color;
    bool textured;
    TexelOf texel;
    // How far from its own a texel SDL may pick: its turned copy rounds the turn's texel positions its own way.
    int slack = 0;
};

constexpr std::array<Vector2, 4> Mirrored{Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}, Vector2{0, 1}};
constexpr std::array<Vector2, 4> UpsideDown{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
constexpr std::array<Vector2, 4> TopRightQuarter{Vector2{0.5f, 0.5f}, Vector2{0.5f, 0}, Vector2{1, 0},
                                                 Vector2{1, 0.5f}};
constexpr std::array<Vector2, 4> BetweenTexels{Vector2{0.1f, 0.7f}, Vector2{0.1f, 0.2f}, Vector2{0.7f, 0.2f},
                                               Vector2{0.7f, 0.7f}};

// The 8 x 8 box at (10, 10) turned a quarter counter-clockwise, and turned half.
const std::array<Vector2, 4> QuarterTurn{Vector2{18, 10}, Vector2{10, 10}, Vector2{10, 18}, Vector2{18, 18}};
const std::array<Vector2, 4> HalfTurn{Vector2{18, 18}, Vector2{18, 10}, Vector2{10, 10}, Vector2{10, 18}};

// The texel of pixel (i, j) as each case turns or mirrors the texture.
std::array<int, 2> AsIs(int i, int j) {
    return {i, j};
}
std::array<int, 2> Mirror(int i, int j) {
    return {7 - i, j};
}
std::array<int, 2> Flip(int i, int j) {
    return {i, 7 - j};
}
std::array<int, 2> QuarterLeft(int i, int j) {
    return {7 - j, i};
}
std::array<int, 2> QuarterLeftMirrored(int i, int j) {
    return {j, i};
}
std::array<int, 2> Half(int i, int j) {
    return {7 - i, 7 - j};
}
std::array<int, 2> RightHalf(int i, int j) {
    return {4 + i, j};
}

// One texel a pixel on whole pixels, so each pixel shows a known texel.
const std::vector<CopyCase> CopyCases = {
    {"plain", Box(10, 10, 8, 8), Painter::FullUv, Color::white(), true, AsIs},
    {"tinted and translucent", Box(10, 10, 8, 8), Painter::FullUv, {1, 0.5f, 0.25f, 0.6f}, true, AsIs},
    {"mirrored", Box(10, 10, 8, 8), Mirrored, Color::white(), true, Mirror},
    {"upside down", Box(10, 10, 8, 8), UpsideDown, Color::white(), true, Flip},
    {"turned a quarter", QuarterTurn, Painter::FullUv, Color::white(), true, QuarterLeft, 1},
    {"turned a quarter and mirrored", QuarterTurn, Mirrored, {0.5f, 1, 1, 1}, true, QuarterLeftMirrored, 1},
    {"turned half", HalfTurn, Painter::FullUv, Color::white(), true, Half},
    {"part of the texture", Box(10, 10, 4, 4), TopRightQuarter, Color::white(), true, RightHalf},
    {"plain colour", Box(10, 10, 7, 5), Painter::FullUv, {0.9f, 0.1f, 0.1f, 0.5f}, false, nullptr},
};

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

// The box a quad covers in the target's pixels: left, top, width, height.
std::array<int, 4> BoxOf(const CopyCase& quad) {
    float left = quad.corners[0].x, right = left, bottom = quad.corners[0].y, top = bottom;
    for (const Vector2& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {static_cast<int>(left), Height - static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(top - bottom)};
}

// The texel (or the quad's colour), tinted, blended by alpha over `under`.
std::array<std::uint8_t, 3> Blended(const CopyCase& quad, int tx, int ty, const std::uint8_t* under) {
    static const std::vector<std::uint8_t> texels = Texels();
    float source[4] = {1, 1, 1, 1};
    if (quad.textured)
        for (int c = 0; c < 4; ++c)
            source[c] = texels[static_cast<std::size_t>((ty * 8 + tx) * 4 + c)] / 255.0f;
    const float tint[4] = {quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    const float alpha = source[3] * tint[3];
    std::array<std::uint8_t, 3> blended{};
    for (int c = 0; c < 3; ++c)
        blended[c] = Channel(source[c] * tint[c] * alpha + under[c] / 255.0f * (1.0f - alpha));
    return blended;
}

constexpr int BlendRounding = 2;

// The picture `quads` make over `pixels`, each pixel of a box its texel (or colour) blended by alpha; what the
// painter draws may differ from it by SDL's rounding of the blend.
std::vector<std::uint8_t> Expected(std::vector<std::uint8_t> pixels, std::span<const CopyCase> quads) {
    for (const CopyCase& quad : quads) {
        const auto [left, top, width, height] = BoxOf(quad);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                std::uint8_t* pixel = &pixels[static_cast<std::size_t>(((top + j) * Width + left + i) * 4)];
                const auto [tx, ty] = quad.textured ? quad.texel(i, j) : std::array{0, 0};
                const std::array<std::uint8_t, 3> blended = Blended(quad, tx, ty, pixel);
                std::copy(blended.begin(), blended.end(), pixel);
            }
    }
    return pixels;
}

// Empty when each pixel of the quad's box shows a texel within its slack of its own, and the rest is `under`;
// else how many do not, and the first.
std::string Misplaced(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& under,
                      const CopyCase& quad) {
    const auto [left, top, width, height] = BoxOf(quad);
    auto near = [](const std::uint8_t* a, const std::uint8_t* b) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(a[c] - b[c]) > BlendRounding)
                return false;
        return true;
    };
    int count = 0;
    std::string first;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * Width + x) * 4);
            const int i = x - left, j = y - top;
            bool shown = false;
            if (i < 0 || j < 0 || i >= width || j >= height) {
                shown = near(&actual[at], &under[at]);
            } else {
                const auto [tx, ty] = quad.texel(i, j);
                for (int dy = -quad.slack; dy <= quad.slack && !shown; ++dy)
                    for (int dx = -quad.slack; dx <= quad.slack && !shown; ++dx) {
                        const int nx = std::clamp(tx + dx, 0, 7), ny = std::clamp(ty + dy, 0, 7);
                        shown = near(&actual[at], Blended(quad, nx, ny, &under[at]).data());
                    }
            }
            if (!shown && count++ == 0)
                first = " the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return count == 0 ? std::string() : std::to_string(count) + " pixels misplaced," + first;
}

// Empty when the pictures match; else how many pixels differ by more than `tolerance` in a colour channel (a
// screen has no alpha), and the first.
std::string Differences(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected,
                        int tolerance = 0) {
    int count = 0, largest = 0;
    std::string first;
    for (std::size_t i = 0; i + 3 < actual.size() && i + 3 < expected.size(); i += 4) {
        int difference = 0;
        for (std::size_t c = 0; c < 3; ++c)
            difference = std::max(difference, std::abs(actual[i + c] - expected[i + c]));
        largest = std::max(largest, difference);
        if (difference > tolerance && count++ == 0) {
            char text[96];
            std::snprintf(text, sizeof text, " the first at (%d, %d): %d %d %d instead of %d %d %d",
                          static_cast<int>(i / 4 % Width), static_cast<int>(i / 4 / Width), actual[i], actual[i + 1],
                          actual[i + 2], expected[i], expected[i + 1], expected[i + 2]);
            first = text;
        }
    }
    return count == 0 ? std::string()
                      : std::to_string(count) + " pixels differ (largest " + std::to_string(largest) + ")," + first;
}

std::vector<std::uint8_t> ThroughGeometry(std::span<const CopyCase> quads) {
    Target target;
    SDL_SetRenderDrawBlendMode(target.renderer.get(), SDL_BLENDMODE_BLEND);
    for (const CopyCase& quad : quads) {
        const SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b),
                              Channel(quad.color.a)};
        SDL_Vertex v[4];
        for (std::size_t i = 0; i < 4; ++i)
            v[i] = {{quad.corners[i].x, Height - quad.corners[i].y}, color, {quad.uv[i].x, quad.uv[i].y}};
        const SDL_Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
        SDL_RenderGeometry(target.renderer.get(), quad.textured ? target.texture.get() : nullptr, triangles, 6, nullptr,
                           0);
    }
    return target.Pixels();
}

} // namespace

// Unturned, turned, mirrored and tinted quads through the copy, and a plain one through the rect fill: each pixel
// shows its texel (or the colour), tinted and blended; a quarter-turned one a texel next to its own at most.
TEST(PainterTest, QuadsDrawTheirTexturesTurnedMirroredAndTinted) {
    for (const CopyCase& quad : CopyCases) {
        SCOPED_TRACE(quad.name);
        Target target;
        const std::vector<std::uint8_t> under = target.Pixels();
        {
            Painter painter(*target.renderer, Width, Height);
            painter.Quad(quad.corners, quad.color, quad.textured ? target.texture.get() : nullptr, quad.uv);
        }
        const std::vector<std::uint8_t> drawn = target.Pixels();
        if (quad.slack == 0)
            EXPECT_EQ(Differences(drawn, Expected(under, {&quad, 1}), BlendRounding), "");
        else
            EXPECT_EQ(Misplaced(drawn, under, quad), "");
    }
}

const std::array<Vector2, 4> Skewed{Vector2{2, 2}, Vector2{4, 12}, Vector2{14, 12}, Vector2{12, 2}};
const std::array<Vector2, 4> TurnedSquare{Vector2{26, 3}, Vector2{20, 12}, Vector2{29, 18}, Vector2{35, 9}};

// A quad that samples between texels, or is no rectangle, goes through the geometry call as it is.
TEST(PainterTest, QuadsTheCopyCannotDrawGoThroughTheGeometryCall) {
    const std::vector<CopyCase> quads = {
        {"between texels", Box(10, 10, 6, 4), BetweenTexels, Color::white(), true, nullptr},
        {"skewed", Skewed, Painter::FullUv, {1, 1, 1, 0.8f}, true, nullptr},
        {"turned plain colour", TurnedSquare, Painter::FullUv, {0.2f, 0.9f, 0.4f, 0.7f}, false, nullptr},
    };
    Target target;
    {
        Painter painter(*target.renderer, Width, Height);
        for (const CopyCase& quad : quads)
            painter.Quad(quad.corners, quad.color, quad.textured ? target.texture.get() : nullptr, quad.uv);
    }
    EXPECT_EQ(Differences(target.Pixels(), ThroughGeometry(quads)), "");
}

// A tinted copy leaves its texture unmodulated for the copies and triangles of it that follow.
TEST(PainterTest, ATintedCopyLeavesItsTextureAsItWas) {
    const CopyCase tinted{"tinted", Box(2, 2, 8, 8), Painter::FullUv, {0.2f, 1, 0.5f, 0.5f}, true, AsIs};
    const CopyCase plain{"plain", Box(12, 2, 8, 8), Painter::FullUv, Color::white(), true, AsIs};
    const CopyCase between{"between texels", Box(22, 2, 6, 4), BetweenTexels, Color::white(), true, nullptr};
    Target target;
    {
        Painter painter(*target.renderer, Width, Height);
        for (const CopyCase* quad : {&tinted, &plain, &between})
            painter.Quad(quad->corners, quad->color, target.texture.get(), quad->uv);
    }
    // The triangles through the geometry call as they draw alone, the copies as their texels.
    const std::vector<std::uint8_t> expected = Expected(ThroughGeometry({&between, 1}), std::array{tinted, plain});
    EXPECT_EQ(Differences(target.Pixels(), expected, BlendRounding), "");
}
