#include "platform/window/Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Window {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Engine::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, int width, int height)
    : _renderer(renderer)
    , _width(width)
    , _height(height) {
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    Flush();
}

void Painter::Flush() {
    if (_batch.empty())
        return;
    SDL_RenderGeometry(&_renderer, _batchTexture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
    _batch.clear();
}

void Painter::Fill(Engine::Color color) {
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, 255);
    const SDL_Rect all{0, 0, _width, _height};
    SDL_RenderFillRect(&_renderer, &all);
}

void Painter::Quad(const std::array<Engine::Vector2, 4>& corners, Engine::Color color, SDL_Texture* texture,
                   const std::array<Engine::Vector2, 4>& uv) {
    // One wholly off the drawing area (a point of margin) would colour no pixel: it is not sent at all.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Engine::Vector2& corner : corners) {
        x0 = std::min(x0, corner.x);
        x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y);
        y1 = std::max(y1, corner.y);
    }
    if (x1 < -1.0f || y1 < -1.0f || x0 > static_cast<float>(_width) + 1.0f || y0 > static_cast<float>(_height) + 1.0f)
        return;
    const Vertex v[4] = {
        {corners[0], color, uv[0]}, {corners[1], color, uv[1]}, {corners[2], color, uv[2]}, {corners[3], color, uv[3]}};
    const Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    Triangles(triangles, texture);
    if (_recorded) {
        PaintedQuad& quad = _recorded->emplace_back();
        quad.texture = texture;
        for (std::size_t i = 0; i < 4; ++i) {
            quad.corners[i] = {corners[i].x, static_cast<float>(_height) - corners[i].y};
            quad.uv[i] = {uv[i].x, uv[i].y};
        }
        quad.color = ToSdl(color);
        quad.clip = _clip;
    }
}

void Painter::Triangles(std::span<const Vertex> vertices, SDL_Texture* texture) {
    if (vertices.empty())
        return;
    if (texture != _batchTexture) {
        Flush();
        _batchTexture = texture;
    }
    for (const Vertex& v : vertices)
        _batch.push_back(SDL_Vertex{SDL_FPoint{v.position.x, static_cast<float>(_height) - v.position.y},
                                    ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
}

void Painter::SetClip(std::optional<Engine::Rect> clip) {
    std::optional<SDL_Rect> rect;
    if (clip) {
        const int left = static_cast<int>(std::floor(clip->xMin()));
        const int right = static_cast<int>(std::ceil(clip->xMax()));
        const int top = _height - static_cast<int>(std::ceil(clip->yMax()));
        const int bottom = _height - static_cast<int>(std::floor(clip->yMin()));
        rect = SDL_Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (_clipSet && rect.has_value() == _clip.has_value() && (!rect || same(*rect, *_clip)))
        return;
    Flush();
    SDL_RenderSetClipRect(&_renderer, rect ? &*rect : nullptr);
    _clip = rect;
    _clipSet = true;
}

} // namespace Engine::Window
