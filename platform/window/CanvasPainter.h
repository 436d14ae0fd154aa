#pragma once

#include "platform/window/CanvasDrawList.h"
#include "platform/window/Painter.h"
#include "platform/window/TextPainter.h"
#include "platform/window/TextureStore.h"

namespace Engine::UI {
class Image;
class RawImage;
class UILineRenderer;
} // namespace Engine::UI

namespace Engine::Window {

// Draws the canvas items over the world, in their order. An image is its sprite (or its colour alone without
// one) tinted by its colour over its rect: simple ones stretched, sliced and tiled ones cut by ImageSlices
// (stretched when their sprite has no border, but for a tiled one), filled ones cut to their fill amount,
// horizontally, vertically or radially from their origin. Texts go through the TextPainter; a two-point line is
// a quad of its thickness along it. Sliders, toggles and scroll views show through the images and texts they are
// made of. A raw image is its whole texture (or its colour alone without one) tinted over its rect.
class CanvasPainter {
public:
    explicit CanvasPainter(TextPainter& text)
        : _text(text) {}

    void Draw(Painter& painter, TextureStore& textures, const std::vector<CanvasItem>& items);

private:
    void DrawImage(Painter& painter, TextureStore& textures, const Engine::UI::Image& image, float alpha);

    void DrawRawImage(Painter& painter, TextureStore& textures, const Engine::UI::RawImage& image, float alpha);

    void DrawLine(Painter& painter, const Engine::UI::UILineRenderer& line, float alpha);

    TextPainter& _text;
};

} // namespace Engine::Window
