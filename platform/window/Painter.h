#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Window {

// One corner of a drawn triangle: a screen point, its colour and where it samples its texture (u right, v down
// from the texture's top edge, both 0..1).
struct Vertex {
    Engine::Vector2 position;
    Engine::Color color;
    Engine::Vector2 uv;
};

// A quad as the painter sent it to the renderer: corners bottom-left, top-left, top-right, bottom-right in the
// renderer's coordinates (y down), with their texture coordinates, its colour and the clip it was drawn under.
struct PaintedQuad {
    SDL_Texture* texture = nullptr;
    std::array<SDL_FPoint, 4> corners{};
    std::array<SDL_FPoint, 4> uv{};
    SDL_Color color{};
    std::optional<SDL_Rect> clip;
};

// Draws quads and triangles on an SDL renderer in screen points: logical pixels from the lower left corner, the
// space of the cameras' screen points and of root canvases. Colours are blended by their alpha. A rectangular quad
// whose texture runs along its edges in whole texels goes through SDL's texture copy (turned or mirrored: the
// rotated copy; without a texture and unturned: a rect fill); what else is drawn goes through SDL's geometry call,
// consecutive triangles of one texture in one call. Those are sent before anything else is drawn or the clip
// changes, and at Flush (or when the painter goes).
class Painter {
public:
    Painter(SDL_Renderer& renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

    // Fills the whole drawing area with the colour, opaque.
    void Fill(Engine::Color color);
    // Sets the whole target to the colour, alpha included (a render texture before a camera draws into it).
    void Clear(Engine::Color color);
    SDL_Renderer& renderer() const { return _renderer; }
    // Corners bottom-left, top-left, top-right, bottom-right, with their texture coordinates in that order. A quad
    // wholly outside the drawing area is left out. The copy picks the texels of a scaled texture a little
    // differently from the geometry call: edges may move by a texel.
    void Quad(const std::array<Engine::Vector2, 4>& corners, Engine::Color color, SDL_Texture* texture = nullptr,
              const std::array<Engine::Vector2, 4>& uv = FullUv);
    // Triangles of three vertices each.
    void Triangles(std::span<const Vertex> vertices, SDL_Texture* texture);
    // Drawing is limited to `clip` (screen points) until set again; none lifts the limit.
    void SetClip(std::optional<Engine::Rect> clip);
    // Sends what is still held back.
    void Flush();
    // Keeps every quad drawn from now on in `quads`, for a benchmark to draw the same quads another way (null: no
    // more).
    void RecordQuads(std::vector<PaintedQuad>* quads) { _recorded = quads; }

    static constexpr std::array<Engine::Vector2, 4> FullUv{Engine::Vector2{0.0f, 1.0f}, Engine::Vector2{0.0f, 0.0f},
                                                           Engine::Vector2{1.0f, 0.0f}, Engine::Vector2{1.0f, 1.0f}};

private:
    // Draws the quad (corners in renderer coordinates) through the texture copy or a rect fill; false, having drawn
    // nothing, when it is not one they can draw.
    bool Copy(const std::array<SDL_FPoint, 4>& corners, SDL_Color color, SDL_Texture* texture,
              const std::array<Engine::Vector2, 4>& uv);

    SDL_Renderer& _renderer;
    int _width;
    int _height;
    // The triangles held back, all of one texture.
    std::vector<SDL_Vertex> _batch;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<PaintedQuad>* _recorded = nullptr;
    std::optional<SDL_Rect> _clip;
    bool _clipSet = false; // whether _clip is what the renderer has
};

} // namespace Engine::Window
