// One frame of the sample map (Scenes/Map) drawn by the window off screen, as the game draws it headless.
//
// BM_MapFrame: GameWindow::Draw of the map: the world through its camera, the canvases over it, the texts.
// BM_MapFrameWithCapture: the same and the frame read back, as a screenshot takes it.
// BM_CopyPeer (peer): the quads that frame drew, recorded once, drawn again through SDL's texture copy
// (SDL_RenderCopyF, SDL_RenderCopyExF for a turned or mirrored quad, SDL_RenderFillRectF for a plain colour).
// BM_GeometryPeer: the same quads, each through SDL_RenderGeometry as two triangles (how the painter once sent them).
// quads is the number of quads in the frame; differing_pixels counts the pixels in which a peer's picture differs
// from the window's frame.

#include "game/presentation/Registration.h"
#include "metagame/root/Registration.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/window/CanvasDrawList.h"
#include "platform/window/CanvasPainter.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Painter.h"
#include "platform/window/TextPainter.h"
#include "platform/window/TextureStore.h"
#include "platform/window/WorldPainter.h"
#include "ui/utils/PriceUtils.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Window::PaintedQuad;

constexpr int Width = 960;
constexpr int Height = 540;

// The map scene loaded in an off-screen window a few frames in, its data root a temporary folder; and the quads
// of one of its frames, recorded by a painter of the same kind over a renderer of its own, with their textures.
class MapFrame {
public:
    MapFrame() {
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Engine::Application::SetStreamingAssetsPath(HALVO_STREAMING_DIR);
        Engine::Application::SetContentPath(std::filesystem::path(HALVO_SOURCE_DIR) / "content");
        // The map scene's root with every type below it, and the story dialog its canvas holds.
        Metagame::Root::RegisterTypes();
        Game::Presentation::RegisterTypes();
        UI::Utils::InstallPriceParsers();
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();

        Engine::Window::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.fallbackImages = HALVO_PLACEHOLDER_DIR;
        auto opened = Engine::Window::GameWindow::OpenOffscreen(options);
        if (!opened.Ok())
            throw std::runtime_error(opened.message());
        window = std::move(opened).value();
        window->AttachToPlayerLoop();
        Engine::Screen::SetSize(Width, Height);
        Engine::SceneManager::LoadScene("Scenes/Map");
        for (int frame = 0; frame < 3; ++frame)
            Engine::PlayerLoop::Tick(1.0 / 60.0);
        Record(options.fallbackImages);
    }
    ~MapFrame() {
        _textures.reset();
        _text.reset();
        _renderer.reset();
        _surface.reset();
        window.reset();
    }
    MapFrame(const MapFrame&) = delete;
    MapFrame& operator=(const MapFrame&) = delete;

    SDL_Renderer& renderer() { return *_renderer; }

    std::unique_ptr<Engine::Window::GameWindow> window;
    std::vector<PaintedQuad> quads;

private:
    void Record(const std::filesystem::path& fallbackImages) {
        _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
        _renderer.reset(SDL_CreateSoftwareRenderer(_surface.get()));
        if (!_renderer)
            throw std::runtime_error(SDL_GetError());
        _textures = std::make_unique<Engine::Window::TextureStore>(*_renderer);
        _textures->SetFallbackFolder(fallbackImages);
        _text = std::make_unique<Engine::Window::TextPainter>(*_renderer);
        const int width = Engine::Screen::width(), height = Engine::Screen::height();
        SDL_RenderSetLogicalSize(_renderer.get(), width, height);
        Engine::Window::Painter painter(*_renderer, width, height);
        painter.RecordQuads(&quads);
        Engine::Window::WorldPainter world;
        world.Draw(painter, *_textures);
        Engine::Window::CanvasPainter canvas(*_text);
        canvas.Draw(painter, *_textures, Engine::Window::CanvasDrawList::Collect());
        SDL_RenderFlush(_renderer.get());
    }

    Engine::TestDataRoot _data;
    Runtime::LogCapture _quiet;
    Engine::Window::SurfaceHandle _surface;
    Engine::Window::RendererHandle _renderer;
    std::unique_ptr<Engine::Window::TextureStore> _textures;
    std::unique_ptr<Engine::Window::TextPainter> _text;
};

MapFrame& Map() {
    static MapFrame map;
    return map;
}

void Clip(SDL_Renderer& renderer, const PaintedQuad& quad) {
    SDL_RenderSetClipRect(&renderer, quad.clip ? &*quad.clip : nullptr);
}

// The quad through the texture copy: its box, turned by the angle of its bottom edge, mirrored where its corners
// run against its texture coordinates.
void Copy(SDL_Renderer& renderer, const PaintedQuad& quad) {
    const auto& c = quad.corners;
    const float bottom = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float side = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const SDL_FPoint centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    const SDL_FRect target{centre.x - bottom * 0.5f, centre.y - side * 0.5f, bottom, side};
    if (!quad.texture) {
        SDL_SetRenderDrawColor(&renderer, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        SDL_RenderFillRectF(&renderer, &target);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &w, &h);
    const auto& uv = quad.uv;
    const float u0 = std::min(uv[0].x, uv[3].x), u1 = std::max(uv[0].x, uv[3].x);
    const float v0 = std::min(uv[0].y, uv[1].y), v1 = std::max(uv[0].y, uv[1].y);
    const SDL_Rect source{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
                          static_cast<int>(std::lround((u1 - u0) * w)), static_cast<int>(std::lround((v1 - v0) * h))};
    SDL_SetTextureColorMod(quad.texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(quad.texture, quad.color.a);
    const double angle = std::atan2(c[3].y - c[0].y, c[3].x - c[0].x) * 180.0 / std::numbers::pi;
    const bool mirrored = (uv[3].x - uv[0].x) < 0.0f;
    const bool flipped = (uv[1].y - uv[0].y) > 0.0f;
    if (std::fabs(angle) < 1e-3 && !mirrored && !flipped)
        SDL_RenderCopyF(&renderer, quad.texture, &source, &target);
    else
        SDL_RenderCopyExF(
            &renderer, quad.texture, &source, &target, angle, nullptr,
            static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) | (flipped ? SDL_FLIP_VERTICAL : 0)));
    SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(quad.texture, 255);
}

void Geometry(SDL_Renderer& renderer, const PaintedQuad& quad) {
    SDL_Vertex v[4];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = {quad.corners[i], quad.color, quad.uv[i]};
    const SDL_Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    SDL_RenderGeometry(&renderer, quad.texture, triangles, 6, nullptr, 0);
}

template <class Draw> void DrawQuads(MapFrame& map, Draw draw) {
    SDL_Renderer& renderer = map.renderer();
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    for (const PaintedQuad& quad : map.quads) {
        Clip(renderer, quad);
        draw(renderer, quad);
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderFlush(&renderer);
}

// Pixels of the peer's picture that differ from the window's frame, colour only (a screen has no alpha).
double DifferingPixels(MapFrame& map) {
    map.window->Draw();
    const Engine::Window::PixelImage frame = map.window->Capture();
    std::vector<std::uint8_t> peer(static_cast<std::size_t>(Width) * Height * 4);
    SDL_RenderSetLogicalSize(&map.renderer(), 0, 0);
    SDL_RenderReadPixels(&map.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, peer.data(), Width * 4);
    SDL_RenderSetLogicalSize(&map.renderer(), Engine::Screen::width(), Engine::Screen::height());
    if (frame.rgba.size() != peer.size())
        return -1.0;
    double differing = 0.0;
    for (std::size_t i = 0; i < peer.size(); i += 4)
        differing += frame.rgba[i] != peer[i] || frame.rgba[i + 1] != peer[i + 1] || frame.rgba[i + 2] != peer[i + 2];
    return differing;
}

template <class Draw> void Replay(benchmark::State& state, Draw draw) {
    MapFrame& map = Map();
    SDL_SetRenderDrawBlendMode(&map.renderer(), SDL_BLENDMODE_BLEND);
    for (auto _ : state)
        DrawQuads(map, draw);
    state.counters["quads"] = static_cast<double>(map.quads.size());
    state.counters["differing_pixels"] = DifferingPixels(map);
}

void BM_MapFrame(benchmark::State& state) {
    MapFrame& map = Map();
    for (auto _ : state)
        map.window->Draw();
    state.counters["quads"] = static_cast<double>(map.quads.size());
}

void BM_MapFrameWithCapture(benchmark::State& state) {
    MapFrame& map = Map();
    for (auto _ : state) {
        map.window->Draw();
        benchmark::DoNotOptimize(map.window->Capture());
    }
}

void BM_CopyPeer(benchmark::State& state) {
    Replay(state, Copy);
}

void BM_GeometryPeer(benchmark::State& state) {
    Replay(state, Geometry);
}

} // namespace

BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameWithCapture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyPeer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeometryPeer)->Unit(benchmark::kMillisecond);
