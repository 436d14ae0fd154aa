#include "platform/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    // Opaque: a plain fill, which SDL does without blending each pixel.
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&_renderer, &all);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::Clear(Engine::Color color) {
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(&_renderer);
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
    std::array<SDL_FPoint, 4> points;
    for (std::size_t i = 0; i < 4; ++i)
        points[i] = {corners[i].x, static_cast<float>(_height) - corners[i].y};
    const SDL_Color sdlColor = ToSdl(color);
    if (_recorded) {
        PaintedQuad& quad = _recorded->emplace_back();
        quad.texture = texture;
        quad.corners = points;
        for (std::size_t i = 0; i < 4; ++i)
            quad.uv[i] = {uv[i].x, uv[i].y};
        quad.color = sdlColor;
        quad.clip = _clip;
    }
    if (Copy(points, sdlColor, texture, uv))
        return;
    const Vertex v[4] = {
        {corners[0], color, uv[0]}, {corners[1], color, uv[1]}, {corners[2], color, uv[2]}, {corners[3], color, uv[3]}};
    const Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    Triangles(triangles, texture);
}

bool Painter::Copy(const std::array<SDL_FPoint, 4>& p, SDL_Color color, SDL_Texture* texture,
                   const std::array<Engine::Vector2, 4>& uv) {
    // Only a rectangle whose texture runs along its edges is a copy: its bottom edge e, its left edge f.
    const SDL_FPoint e{p[3].x - p[0].x, p[3].y - p[0].y}, f{p[1].x - p[0].x, p[1].y - p[0].y};
    const float width = std::hypot(e.x, e.y), height = std::hypot(f.x, f.y);
    if (width < 1e-3f || height < 1e-3f)
        return false;
    constexpr float Tolerance = 1e-3f; // in pixels, and in texels for the texture's rect
    const float size = std::max(width, height);
    if (std::fabs(e.x * f.x + e.y * f.y) > Tolerance * size ||
        std::fabs(p[0].x + e.x + f.x - p[2].x) > Tolerance * size ||
        std::fabs(p[0].y + e.y + f.y - p[2].y) > Tolerance * size)
        return false;
    if (uv[0].x != uv[1].x || uv[2].x != uv[3].x || uv[0].y != uv[3].y || uv[1].y != uv[2].y)
        return false;

    // Its angle on screen, clockwise as SDL turns, and the mirrorings that bring the texture onto it. f runs up
    // the rect unless the quad is mirrored (its corners clockwise on screen), when it runs down.
    double angle = std::atan2(e.y, e.x) * 180.0 / std::numbers::pi;
    const bool upward = e.x * f.y - e.y * f.x < 0.0f;
    bool mirrored = uv[3].x < uv[0].x;
    bool flipped = upward ? uv[1].y > uv[0].y : uv[0].y > uv[1].y;
    // Half a turn is both mirrorings.
    if (std::fabs(std::fabs(angle) - 180.0) < 1e-3) {
        angle = 0.0;
        mirrored = !mirrored;
        flipped = !flipped;
    }
    const bool aligned = std::fabs(angle) < 1e-3;
    if (!aligned && !texture)
        return false;

    SDL_FRect target;
    if (aligned) {
        // SDL copies to whole pixels of the output: the ones whose centres the quad covers, as the geometry call
        // fills them, a quarter pixel in so that SDL's truncation keeps them.
        float scaleX = 1.0f, scaleY = 1.0f;
        SDL_RenderGetScale(&_renderer, &scaleX, &scaleY);
        const float left = std::round(std::min(p[0].x, p[3].x) * scaleX);
        const float right = std::round(std::max(p[0].x, p[3].x) * scaleX);
        const float top = std::round(std::min(p[0].y, p[1].y) * scaleY);
        const float bottom = std::round(std::max(p[0].y, p[1].y) * scaleY);
        if (right <= left || bottom <= top)
            return true; // covers no pixel centre
        target = {(left + 0.25f) / scaleX, (top + 0.25f) / scaleY, (right - left + 0.25f) / scaleX,
                  (bottom - top + 0.25f) / scaleY};
    } else {
        const SDL_FPoint centre{(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f};
        target = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    }

    if (!texture) {
        Flush();
        SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(&_renderer, &target);
        return true;
    }
    // The texture's rect in whole texels; one between texels stays with the geometry call, which samples it.
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0)
        return false;
    const float u0 = std::min(uv[0].x, uv[3].x) * static_cast<float>(textureWidth);
    const float u1 = std::max(uv[0].x, uv[3].x) * static_cast<float>(textureWidth);
    const float v0 = std::min(uv[0].y, uv[1].y) * static_cast<float>(textureHeight);
    const float v1 = std::max(uv[0].y, uv[1].y) * static_cast<float>(textureHeight);
    auto whole = [](float texels) { return std::fabs(texels - std::round(texels)) <= Tolerance; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1) || u1 - u0 < 0.5f || v1 - v0 < 0.5f)
        return false;
    const SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                          static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};

    Flush();
    // SDL takes the modulation at the call; the texture is left unmodulated for the geometry call and others.
    const bool modulated = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    if (modulated) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    if (aligned && !mirrored && !flipped)
        SDL_RenderCopyF(&_renderer, texture, &source, &target);
    else
        SDL_RenderCopyExF(
            &_renderer, texture, &source, &target, angle, nullptr,
            static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) | (flipped ? SDL_FLIP_VERTICAL : 0)));
    if (modulated) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    return true;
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
