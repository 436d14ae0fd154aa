#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace Engine::Window {

// One quad of a sliced or tiled image: where it lies in the image's rect and which part of the sprite it shows,
// as fractions of the sprite's rect (0, 0 its lower left corner, 1, 1 its upper right).
struct ImagePatch {
    Engine::Rect local;
    Engine::Rect uv;
};

// Cuts an image's rect into the quads its sprite borders ask for. Sizes are in the rect's units: the sprite's
// pixels over its pixels per unit, times the canvas's 100 reference pixels per unit.
class ImageSlices {
public:
    static constexpr float ReferencePixelsPerUnit = 100.0f;
    // Beyond this many quads a tiled image is stretched instead, as a sliced one.
    static constexpr std::size_t MaxTiles = 4096;

    // Nine patches: the corners keep their size, the edges stretch along, the centre both ways. Borders wider or
    // taller than the rect shrink in proportion. Without fillCenter the middle is left out.
    static std::vector<ImagePatch> Sliced(const Engine::Rect& rect, const Engine::Render::Sprite& sprite,
                                          bool fillCenter);
    // As sliced, but the edges and the centre repeat the sprite's middle at its own size from the lower left,
    // the last tile of a row or column cut short.
    static std::vector<ImagePatch> Tiled(const Engine::Rect& rect, const Engine::Render::Sprite& sprite,
                                         bool fillCenter);
};

} // namespace Engine::Window
