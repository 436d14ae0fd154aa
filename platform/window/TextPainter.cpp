/*
 * Draws a label in two passes: every run is rendered and measured first, since alignment needs
 * each line's width and the total height before the first quad goes out. Sizes are kept in the
 * label's local units, while glyphs are rendered at the pixel size they have after the label's
 * scale. Fonts are cached by pixel size and rendered runs by text and pixel size. Draw borrows
 * textures from that cache, so EndFrame belongs after the frame's last Draw.
 */
#include "platform/window/TextPainter.h"

#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "platform/window/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Window {

using Engine::Vector2;

namespace {

// One run prepared for drawing. The texture is borrowed from _rendered, so a Piece must not
// outlive the Draw call that made it.
struct Piece {
    std::string text;
    Engine::Color color;
    int pixelSize = 1;
    bool sprite = false;
    float width = 0.0f; // local units
    float height = 0.0f;
    float ascent = 0.0f;
    // The rendered text and its size in pixels; none for a sprite or a text that did not render.
    SDL_Texture* texture = nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
    // Largest ascent of the pieces, which sets the line's common baseline.
    float ascent = 0.0f;
};

} // namespace

TextPainter::TextPainter(SDL_Renderer& renderer)
    : _renderer(renderer) {}

// Opens each pixel size once; the returned pointer stays owned by _fonts. After one failed open
// every size gives null, so the error is logged a single time.
TTF_Font* TextPainter::Font(int pixelSize) {
    if (_fontMissing)
        return nullptr;
    if (auto found = _fonts.find(pixelSize); found != _fonts.end())
        return found->second.get();
    FontHandle font(TTF_OpenFont(FontPath, pixelSize));
    if (!font) {
        _fontMissing = true;
        Runtime::Log::Error(std::string("font ") + FontPath + " cannot be opened (" + TTF_GetError() +
                            "); texts are not drawn (install fonts-dejavu-core)");
        return nullptr;
    }
    TTF_Font* raw = font.get();
    _fonts.emplace(pixelSize, std::move(font));
    return raw;
}

// The result points into a std::map, whose nodes do not move, so it holds until EndFrame erases
// the entry. A failure gives null and is not cached: the next draw tries again. Empty text ends
// here too, as SDL_ttf refuses a text of zero width.
const TextPainter::Rendered* TextPainter::Render(const std::string& text, int pixelSize) {
    Key key{text, pixelSize};
    if (auto found = _rendered.find(key); found != _rendered.end()) {
        found->second.used = true;
        return &found->second;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font)
        return nullptr;
    SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface)
        return nullptr;
    Rendered rendered;
    rendered.texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
    if (!rendered.texture)
        return nullptr;
    SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
    rendered.width = surface->w;
    rendered.height = surface->h;
    return &_rendered.emplace(std::move(key), std::move(rendered)).first->second;
}

void TextPainter::Draw(Painter& painter, const Engine::UI::Text& text, float alpha) {
    const auto& transform = text.transform();
    // The lower bound keeps the divisions by scale below finite for a label scaled to zero.
    const float scale = std::max(std::fabs(transform.lossyScale().y), 1e-4f);
    // Local size to font pixels: size 20 at scale 1.5 gives 30, and a run then measured as 45
    // pixels wide counts as 30 local units. A font size is at least 1.
    auto pixels = [scale](float size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };

    const bool wrap = text.horizontalOverflow() == Engine::UI::HorizontalWrapMode::Wrap;
    const auto measure = [&](const std::string& piece, float size) {
        TTF_Font* font = Font(pixels(size));
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0)
            return 0.0f;
        return static_cast<float>(w) / scale;
    };
    const auto laidOut = TextLayout::Lines(
        text.Runs(), measure, wrap ? std::optional<float>(text.rectTransform().rect().width) : std::nullopt);
    std::vector<Line> lines;
    for (const TextLayout::Line& runs : laidOut) {
        Line& line = lines.emplace_back();
        // A sprite's box is known at once, and its ascent equals its height, so it stands on the
        // baseline. A text's box is filled in after rendering.
        for (const Engine::UI::TextRun& run : runs) {
            if (run.isSprite())
                line.pieces.push_back({{}, run.color, pixels(run.size), true, run.size, run.size, run.size});
            else
                line.pieces.push_back({run.text, run.color, pixels(run.size)});
        }
    }

    float total = 0.0f;
    for (Line& line : lines) {
        for (Piece& piece : line.pieces) {
            // Sprites ask for the font as well, so a missing font leaves before anything is drawn.
            TTF_Font* font = Font(piece.pixelSize);
            if (!font)
                return;
            if (!piece.sprite) {
                if (const Rendered* rendered = Render(piece.text, piece.pixelSize)) {
                    piece.texture = rendered->texture.get();
                    piece.pixelWidth = rendered->width;
                    piece.pixelHeight = rendered->height;
                }
                piece.width = static_cast<float>(piece.pixelWidth) / scale;
                piece.height = static_cast<float>(TTF_FontHeight(font)) / scale;
                piece.ascent = static_cast<float>(TTF_FontAscent(font)) / scale;
            }
            line.width += piece.width;
            line.ascent = std::max(line.ascent, piece.ascent);
            line.height = std::max(line.height, piece.height);
        }
        // A blank line has no piece to take a height from, so the label's own font size gives it
        // one.
        if (line.pieces.empty()) {
            if (TTF_Font* font = Font(pixels(text.fontSize())))
                line.height = static_cast<float>(TTF_FontHeight(font)) / scale;
        }
        total += line.height;
    }

    const Engine::Rect rect = text.rectTransform().rect();
    // Local y grows upwards and top moves down line by line. With yMax 100, height 100 and total
    // 40, Middle starts at 70; a total of 140 starts at 120 and overhangs both edges equally.
    float top = rect.yMax();
    if (text.verticalAlignment() == Engine::UI::VerticalAlignment::Middle)
        top = rect.yMax() - (rect.height - total) * 0.5f;
    else if (text.verticalAlignment() == Engine::UI::VerticalAlignment::Bottom)
        top = rect.yMin() + total;

    for (const Line& line : lines) {
        float x = rect.xMin();
        if (text.horizontalAlignment() == Engine::UI::HorizontalAlignment::Center)
            x = rect.xMin() + (rect.width - line.width) * 0.5f;
        else if (text.horizontalAlignment() == Engine::UI::HorizontalAlignment::Right)
            x = rect.xMax() - line.width;
        for (const Piece& piece : line.pieces) {
            if (piece.texture) {
                // Lowers smaller pieces onto the shared baseline: with a line ascent of 20, a
                // piece of ascent 12 starts 8 units further down.
                const float pieceTop = top - (line.ascent - piece.ascent);
                const float w = static_cast<float>(piece.pixelWidth) / scale;
                const float h = static_cast<float>(piece.pixelHeight) / scale;
                auto at = [&](float px, float py) {
                    const Engine::Vector3 world = transform.TransformPoint({px, py, 0.0f});
                    return Vector2{world.x, world.y};
                };
                painter.Quad({at(x, pieceTop - h), at(x, pieceTop), at(x + w, pieceTop), at(x + w, pieceTop - h)},
                             piece.color.WithAlpha(piece.color.a * alpha), piece.texture);
            }
            x += piece.width;
        }
        top -= line.height;
    }
}

// A run drawn in frame 1 has its mark cleared at that frame's end; if frame 2 does not draw it,
// the end of frame 2 erases it. Textures used in the frame just ended therefore survive this call.
void TextPainter::EndFrame() {
    for (auto it = _rendered.begin(); it != _rendered.end();) {
        if (!it->second.used) {
            it = _rendered.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine::Window
