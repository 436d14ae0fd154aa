/*
 * Cuts each axis of the rect into at most three spans (low border, middle, high border) and
 * crosses the spans of both axes into quads. Sliced crosses them as they are; Tiled first repeats
 * the middle spans at the sprite's own size, unless that takes too many tiles. Each span carries
 * its own stretch of the sprite, so place and texture stay matched throughout.
 */
#include "platform/window/ImageSlices.h"

#include <algorithm>
#include <cmath>

namespace Engine::Window {

using Engine::Rect;

namespace {

// A stretch of one axis and the part of the sprite it shows.
struct Span {
    float from = 0.0f;
    float to = 0.0f;
    float uvFrom = 0.0f;
    float uvTo = 0.0f;
    // Set for the part between the borders, which Repeat tiles and Cross can leave out.
    bool middle = false;
};

// The three spans of an axis from its two borders (rect units) and their fractions of the sprite.
std::vector<Span> AxisSpans(float start, float length, float low, float high, float lowUv, float highUv) {
    // Borders of 30 and 10 on a length of 20 are scaled by 20 / 40 to 15 and 5. The sprite
    // fractions stay as they were, so the whole border is squeezed in, and the middle is left
    // without length for Cross to drop.
    if (low + high > length && low + high > 0.0f) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    std::vector<Span> spans;
    if (low > 0.0f)
        spans.push_back({start, start + low, 0.0f, lowUv});
    spans.push_back({start + low, start + length - high, lowUv, 1.0f - highUv, true});
    if (high > 0.0f)
        spans.push_back({start + length - high, start + length, 1.0f - highUv, 1.0f});
    return spans;
}

// Repeats the middle span in tiles of `tile` units.
std::vector<Span> Repeat(const std::vector<Span>& spans, float tile) {
    std::vector<Span> out;
    for (const Span& span : spans) {
        if (!span.middle || tile <= 0.0f) {
            out.push_back(span);
            continue;
        }
        // A middle of 25 with tiles of 10 gives 10, 10 and 5, the last showing half of the
        // sprite's middle. The small margin keeps rounding errors from adding a sliver at the end.
        for (float at = span.from; at < span.to - 1e-4f; at += tile) {
            const float end = std::min(at + tile, span.to);
            out.push_back({at, end, span.uvFrom, span.uvFrom + (span.uvTo - span.uvFrom) * (end - at) / tile, true});
        }
    }
    return out;
}

std::vector<ImagePatch> Cross(const std::vector<Span>& columns, const std::vector<Span>& rows, bool fillCenter) {
    std::vector<ImagePatch> patches;
    for (const Span& row : rows)
        for (const Span& column : columns) {
            // Only the patch that is middle on both axes is the centre; edges are middle on one
            // axis and stay.
            if (!fillCenter && row.middle && column.middle)
                continue;
            if (column.to - column.from <= 0.0f || row.to - row.from <= 0.0f)
                continue;
            patches.push_back({{column.from, row.from, column.to - column.from, row.to - row.from},
                               {column.uvFrom, row.uvFrom, column.uvTo - column.uvFrom, row.uvTo - row.uvFrom}});
        }
    return patches;
}

float Units(const Engine::Render::Sprite& sprite) {
    // Rect units per sprite pixel: at 50 pixels per unit this is 2, so a border of 8 pixels takes
    // 16 units.
    return ImageSlices::ReferencePixelsPerUnit / sprite.pixelsPerUnit();
}

std::vector<Span> Columns(const Rect& rect, const Engine::Render::Sprite& sprite) {
    const auto& b = sprite.border();
    const float w = sprite.rect().width;
    return AxisSpans(rect.x, rect.width, b.left * Units(sprite), b.right * Units(sprite), b.left / w, b.right / w);
}

std::vector<Span> Rows(const Rect& rect, const Engine::Render::Sprite& sprite) {
    const auto& b = sprite.border();
    const float h = sprite.rect().height;
    return AxisSpans(rect.y, rect.height, b.bottom * Units(sprite), b.top * Units(sprite), b.bottom / h, b.top / h);
}

} // namespace

std::vector<ImagePatch> ImageSlices::Sliced(const Rect& rect, const Engine::Render::Sprite& sprite, bool fillCenter) {
    return Cross(Columns(rect, sprite), Rows(rect, sprite), fillCenter);
}

std::vector<ImagePatch> ImageSlices::Tiled(const Rect& rect, const Engine::Render::Sprite& sprite, bool fillCenter) {
    const auto& b = sprite.border();
    const float tileWidth = (sprite.rect().width - b.left - b.right) * Units(sprite);
    const float tileHeight = (sprite.rect().height - b.bottom - b.top) * Units(sprite);
    const std::vector<Span> columns = Columns(rect, sprite), rows = Rows(rect, sprite);
    const float middleWidth = columns[b.left > 0.0f ? 1 : 0].to - columns[b.left > 0.0f ? 1 : 0].from;
    const float middleHeight = rows[b.bottom > 0.0f ? 1 : 0].to - rows[b.bottom > 0.0f ? 1 : 0].from;
    // Cut tiles count as whole ones: a centre of 1000 by 1000 in tiles of 10 by 10 needs 100 × 100
    // = 10000, over the limit, and is stretched. So is a sprite whose borders leave no middle to
    // repeat.
    if (tileWidth <= 0.0f || tileHeight <= 0.0f ||
        std::ceil(middleWidth / tileWidth) * std::ceil(middleHeight / tileHeight) > static_cast<float>(MaxTiles))
        return Cross(columns, rows, fillCenter);
    return Cross(Repeat(columns, tileWidth), Repeat(rows, tileHeight), fillCenter);
}

} // namespace Engine::Window
