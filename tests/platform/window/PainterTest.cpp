#include "platform/window/Painter.h"
#include "platform/window/SdlHandles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using Engine::Color;
using Engine::Vector2;
using Engine::Window::PaintedQuad;
using Engine::Window::Painter;

namespace {

constexpr int Width = 40, Height = 30;

// An off-screen software renderer with an 8 x 8 texture of a colour gradient, so that any change in how texels
// are picked shows.
struct Target {
    Target() {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8));
        std::vector<std::uint8_t> texels(8 * 8 * 4);
        for (std::size_t i = 0; i < 64; ++i) {
            texels[i * 4] = static_cast<std::uint8_t>(i * 4);
            texels[i * 4 + 1] = static_cast<std::uint8_t>(255 - i * 3);
            texels[i * 4 + 2] = static_cast<std::uint8_t>((i % 8) * 30);
            texels[i * 4 + 3] = static_cast<std::uint8_t>(i % 3 == 0 ? 128 : 255);
        }
        SDL_UpdateTexture(texture.get(), nullptr, texels.data(), 8 * 4);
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
