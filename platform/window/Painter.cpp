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

void Painter::Fill(Engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, 255);
    const SDL_Rect all{0, 0, _width, _height};
    SDL_RenderFillRect(&_renderer, &all);
}

void Painter::Quad(const std::array<Engine::Vector2, 4>& corners, Engine::Color color, SDL_Texture* texture,
                   const std::array<Engine::Vector2, 4>& uv) {
    const Vertex v[4] = {
        {corners[0], color, uv[0]}, {corners[1], color, uv[1]}, {corners[2], color, uv[2]}, {corners[3], color, uv[3]}};
    const Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    Triangles(triangles, texture);
}

void Painter::Triangles(std::span<const Vertex> vertices, SDL_Texture* texture) {
    if (vertices.empty())
        return;
    _buffer.clear();
    for (const Vertex& v : vertices)
        _buffer.push_back(SDL_Vertex{SDL_FPoint{v.position.x, static_cast<float>(_height) - v.position.y},
                                     ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
    SDL_RenderGeometry(&_renderer, texture, _buffer.data(), static_cast<int>(_buffer.size()), nullptr, 0);
}

void Painter::SetClip(std::optional<Engine::Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(&_renderer, nullptr);
        return;
    }
    const int left = static_cast<int>(std::floor(clip->xMin()));
    const int right = static_cast<int>(std::ceil(clip->xMax()));
    const int top = _height - static_cast<int>(std::ceil(clip->yMax()));
    const int bottom = _height - static_cast<int>(std::floor(clip->yMin()));
    const SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    SDL_RenderSetClipRect(&_renderer, &rect);
}

} // namespace Engine::Window
