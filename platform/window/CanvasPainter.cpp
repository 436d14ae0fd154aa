/*
 * Turns canvas items into textured quads and triangles for the Painter. Draw() sets each item's
 * clip and picks a routine by the graphic's concrete type; shapes are worked out in the graphic's
 * local space with y up, and its transform then takes them to the screen. Images share one mapping
 * from sprite fractions to texture coordinates, whether they are stretched, cut into patches or
 * partly filled. Radial fills go through RadialSweep(), RadialRim() and ToEdge() to become a fan
 * of triangles around the sweep's centre.
 */
#include "platform/window/CanvasPainter.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILineRenderer.h"
#include "platform/window/ImageSlices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace Engine::Window {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::FillMethod;
using Engine::UI::ImageType;

namespace {

// Multiplying by this turns degrees into radians; dividing turns radians back into degrees.
constexpr float Degrees = std::numbers::pi_v<float> / 180.0f;
// Segments of a full turn in a radial fill; the rect's corners are added exactly.
constexpr int TurnSegments = 64;

// The radial sweep of a fill: its centre in the rect, the angle it starts from and the signed angle it covers
// at a full fill (counter-clockwise positive, as on a screen with y up).
struct Sweep {
    Vector2 centre;
    float start = 0.0f;
    float span = 0.0f;
};

// Angles run counter-clockwise from the +x axis. For a Radial90 fill from origin 0 the centre is
// the bottom left corner and the quarter is 0 to 90: clockwise it starts at 90 with span -90, and
// a fill amount of 0.5 leaves -45, so it covers 90 down to 45.
Sweep RadialSweep(const Engine::UI::Image& image, const Rect& r) {
    // The origin indexes the four-entry tables below, so it has to stay within 0 to 3.
    const int origin = std::clamp(image.fillOrigin(), 0, 3);
    const bool clockwise = image.fillClockwise();
    Sweep sweep;
    switch (image.fillMethod()) {
    case FillMethod::Radial90: {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // The lowest angle of the quarter that faces into the rect from each corner. The top left
        // corner, index 1, looks into the rect from -90 to 0. A clockwise sweep starts at the
        // other end and runs back.
        const float low[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        sweep = {corners[origin], clockwise ? low[origin] + 90.0f : low[origin], clockwise ? -90.0f : 90.0f};
        break;
    }
    case FillMethod::Radial180: {
        const Vector2 edges[4] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        // The same idea for the half turn facing inwards from the middle of the bottom, left, top
        // and right edges: from the left edge it is -90 to 90.
        const float low[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        sweep = {edges[origin], clockwise ? low[origin] + 180.0f : low[origin], clockwise ? -180.0f : 180.0f};
        break;
    }
    default: {
        // A full turn starts towards the bottom, right, top or left, in that order of origin,
        // which differs from the edge order of Radial180.
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        sweep = {r.center(), starts[origin], clockwise ? -360.0f : 360.0f};
        break;
    }
    }
    sweep.span *= image.fillAmount();
    return sweep;
}

// Where a ray from `from` (inside the rect or on its edge) at `degrees` leaves the rect.
Vector2 ToEdge(const Rect& r, Vector2 from, float degrees) {
    const float dx = std::cos(degrees * Degrees), dy = std::sin(degrees * Degrees);
    // The nearest side the ray moves towards decides the distance. Sides almost parallel to the
    // ray are skipped to avoid dividing by nearly zero; a unit direction has at least one large
    // component, so t does get set. From (50, 25) in a 100 by 50 rect at 0 degrees, t is 50 and
    // the result is (100, 25).
    float t = std::numeric_limits<float>::max();
    if (dx > 1e-6f)
        t = std::min(t, (r.xMax() - from.x) / dx);
    if (dx < -1e-6f)
        t = std::min(t, (r.xMin() - from.x) / dx);
    if (dy > 1e-6f)
        t = std::min(t, (r.yMax() - from.y) / dy);
    if (dy < -1e-6f)
        t = std::min(t, (r.yMin() - from.y) / dy);
    return {from.x + dx * t, from.y + dy * t};
}

// The rim of a radial fill, from its start angle through its span, with the rect's corners it passes.
std::vector<Vector2> RadialRim(const Rect& r, const Sweep& sweep) {
    const float lo = std::min(sweep.start, sweep.start + sweep.span);
    const float hi = std::max(sweep.start, sweep.start + sweep.span);
    // Steps in proportion to the span, so 90 degrees take 16. The minimum of one keeps the
    // division below valid for a tiny or zero span.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep.span) / 360.0f * TurnSegments)));
    std::vector<float> angles;
    for (int i = 0; i <= segments; ++i)
        angles.push_back(sweep.start + sweep.span * static_cast<float>(i) / static_cast<float>(segments));
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // Without the corners, the straight line between two neighbouring rim points on different
    // sides would cut the rect's corner off.
    for (const Vector2& corner : corners) {
        // A corner that is itself the centre, as in Radial90, has no direction from it.
        if (Vector2::Distance(corner, sweep.centre) < 1e-4f)
            continue;
        const float angle = std::atan2(corner.y - sweep.centre.y, corner.x - sweep.centre.x) / Degrees;
        // atan2 gives -180 to 180, while a sweep can reach from -450 to 540, so the angle is also
        // tried shifted by whole turns. A corner at -135 falls inside a sweep of 180 to 270 only
        // as 225.
        for (int turn = -2; turn <= 2; ++turn) {
            const float candidate = angle + 360.0f * static_cast<float>(turn);
            // The comparison is strict because both ends of the sweep are already in the list.
            if (candidate > lo && candidate < hi)
                angles.push_back(candidate);
        }
    }
    // Neighbours in the rim become triangle edges, so the angles must follow the sweep's own
    // direction once corners have been appended out of order.
    if (sweep.span >= 0.0f)
        std::sort(angles.begin(), angles.end());
    else
        std::sort(angles.begin(), angles.end(), std::greater<>());
    std::vector<Vector2> rim;
    for (float angle : angles)
        rim.push_back(ToEdge(r, sweep.centre, angle));
    return rim;
}

// Keeps the sprite's aspect: the largest rect of that shape centred in `r`.
Rect Fitted(const Rect& r, Vector2 spriteSize) {
    // Sizes that are not positive have no aspect to keep and would break the division, so the rect
    // is returned as it is.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    // The tighter axis limits the scale: a 200 by 100 sprite in a 100 by 100 rect gets 0.5, giving
    // 100 by 50 with 25 free above and below.
    const float scale = std::min(r.width / spriteSize.x, r.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    return {r.center().x - size.x * 0.5f, r.center().y - size.y * 0.5f, size.x, size.y};
}

} // namespace

void CanvasPainter::Draw(Painter& painter, TextureStore& textures, const std::vector<CanvasItem>& items) {
    for (const CanvasItem& item : items) {
        // An empty clip hides the whole item, so it is dropped before any geometry is built.
        if (item.clip && (item.clip->width <= 0.0f || item.clip->height <= 0.0f))
            continue;
        painter.SetClip(item.clip);
        if (auto* image = dynamic_cast<const Engine::UI::Image*>(item.graphic))
            DrawImage(painter, textures, *image, item.alpha);
        else if (auto* raw = dynamic_cast<const Engine::UI::RawImage*>(item.graphic))
            DrawRawImage(painter, textures, *raw, item.alpha);
        else if (auto* text = dynamic_cast<const Engine::UI::Text*>(item.graphic))
            _text.Draw(painter, *text, item.alpha);
        else if (auto* line = dynamic_cast<const Engine::UI::UILineRenderer*>(item.graphic))
            DrawLine(painter, *line, item.alpha);
    }
    // The clip is painter state; clearing it keeps the last item's box from cutting later drawing.
    painter.SetClip(std::nullopt);
}

void CanvasPainter::DrawImage(Painter& painter, TextureStore& textures, const Engine::UI::Image& image, float alpha) {
    const Engine::Color color = image.color().WithAlpha(image.color().a * alpha);
    if (color.a <= 0.0f)
        return;
    const auto& sprite = image.activeSprite();
    Rect r = image.rectTransform().rect();
    // Sliced and tiled images fill their whole rect, so the aspect setting does not apply to them.
    const bool fitted = image.type() == ImageType::Simple || image.type() == ImageType::Filled;
    if (sprite && image.preserveAspect() && fitted)
        r = Fitted(r, sprite->rect().size());

    SDL_Texture* texture = nullptr;
    // The sprite's part of its texture: u left to right, v of the rect's bottom and top edges.
    float u0 = 0.0f, u1 = 1.0f, vBottom = 1.0f, vTop = 0.0f;
    if (sprite) {
        TextureStore::Entry entry =
            sprite->texture() ? textures.Get(*sprite->texture()) : textures.Placeholder(sprite->name());
        texture = entry.texture;
        // A placeholder is shown whole, so it keeps the full 0 to 1 range set above; only a real
        // texture is cut to the sprite's rect.
        if (!entry.placeholder) {
            const float w = static_cast<float>(sprite->texture()->width());
            const float h = static_cast<float>(sprite->texture()->height());
            const Rect s = sprite->rect();
            u0 = s.xMin() / w;
            u1 = s.xMax() / w;
            // Sprite rects count y from the texture's bottom, v counts from its top. A sprite at y
            // 0 to 64 in a texture 256 high gets vBottom 1 and vTop 0.75.
            vBottom = 1.0f - s.yMin() / h;
            vTop = 1.0f - s.yMax() / h;
        }
    }
    const auto& transform = image.transform();
    // Texture coordinates come from the point's place in the whole rect r, not in the filled part,
    // so a partial fill reveals part of the sprite instead of squeezing all of it in. r is
    // captured by reference and must have its final, fitted value by now.
    auto vertex = [&](Vector2 local) {
        const Engine::Vector3 world = transform.TransformPoint({local.x, local.y, 0.0f});
        const float fx = r.width > 0.0f ? (local.x - r.xMin()) / r.width : 0.0f;
        const float fy = r.height > 0.0f ? (local.y - r.yMin()) / r.height : 0.0f;
        return Vertex{{world.x, world.y}, color, {u0 + fx * (u1 - u0), vBottom + fy * (vTop - vBottom)}};
    };

    const bool tiled = image.type() == ImageType::Tiled;
    // Slicing and tiling both need a sprite. A sliced image without a border, or either type
    // without a sprite, falls through to the single quad at the end.
    if (sprite && (tiled || image.type() == ImageType::Sliced) && (tiled || !sprite->border().empty())) {
        const auto patches = tiled ? ImageSlices::Tiled(r, *sprite, image.fillCenter())
                                   : ImageSlices::Sliced(r, *sprite, image.fillCenter());
        for (const ImagePatch& patch : patches) {
            const Rect& p = patch.local;
            const Rect& f = patch.uv;
            // Patch coordinates are fractions of the sprite, mapped here into the sprite's part of
            // the texture.
            auto corner = [&](float x, float y, float fu, float fv) {
                const Engine::Vector3 world = transform.TransformPoint({x, y, 0.0f});
                return std::pair{Vector2{world.x, world.y},
                                 Vector2{u0 + fu * (u1 - u0), vBottom + fv * (vTop - vBottom)}};
            };
            const auto a = corner(p.xMin(), p.yMin(), f.xMin(), f.yMin());
            const auto b = corner(p.xMin(), p.yMax(), f.xMin(), f.yMax());
            const auto c = corner(p.xMax(), p.yMax(), f.xMax(), f.yMax());
            const auto d = corner(p.xMax(), p.yMin(), f.xMax(), f.yMin());
            painter.Quad({a.first, b.first, c.first, d.first}, color, texture,
                         {a.second, b.second, c.second, d.second});
        }
        return;
    }

    Rect part = r;
    if (image.type() == ImageType::Filled) {
        const float amount = image.fillAmount();
        if (amount <= 0.0f)
            return;
        if (image.fillMethod() == FillMethod::Horizontal) {
            // Origin 1 anchors the fill at the far side: a width of 200 filled to 0.25 keeps 50,
            // starting 150 from the left edge. The vertical case below does the same from the top.
            part.width = r.width * amount;
            if (image.fillOrigin() == 1)
                part.x = r.xMax() - part.width;
        } else if (image.fillMethod() == FillMethod::Vertical) {
            part.height = r.height * amount;
            if (image.fillOrigin() == 1)
                part.y = r.yMax() - part.height;
        } else if (amount < 1.0f) {
            // Only partial radial fills come here; a full one is the plain quad below.
            const Sweep sweep = RadialSweep(image, r);
            const std::vector<Vector2> rim = RadialRim(r, sweep);
            std::vector<Vertex> triangles;
            // Each pair of neighbouring rim points closes a triangle with the centre, so n points
            // give n - 1 triangles.
            for (std::size_t i = 1; i < rim.size(); ++i) {
                triangles.push_back(vertex(sweep.centre));
                triangles.push_back(vertex(rim[i - 1]));
                triangles.push_back(vertex(rim[i]));
            }
            painter.Triangles(triangles, texture);
            return;
        }
    }
    const Vertex corners[4] = {vertex({part.xMin(), part.yMin()}), vertex({part.xMin(), part.yMax()}),
                               vertex({part.xMax(), part.yMax()}), vertex({part.xMax(), part.yMin()})};
    painter.Quad({corners[0].position, corners[1].position, corners[2].position, corners[3].position}, color, texture,
                 {corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv});
}

void CanvasPainter::DrawRawImage(Painter& painter, TextureStore& textures, const Engine::UI::RawImage& image,
                                 float alpha) {
    const Engine::Color color = image.color().WithAlpha(image.color().a * alpha);
    if (color.a <= 0.0f)
        return;
    SDL_Texture* texture = image.texture() ? textures.Get(*image.texture()).texture : nullptr;
    const Rect r = image.rectTransform().rect();
    const auto& transform = image.transform();
    auto corner = [&](float x, float y) {
        const Engine::Vector3 world = transform.TransformPoint({x, y, 0.0f});
        return Vector2{world.x, world.y};
    };
    // Corners go bottom left, top left, top right, bottom right; v is 1 at the bottom because it
    // grows downwards in the texture.
    painter.Quad({corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
                  corner(r.xMax(), r.yMin())},
                 color, texture, {Vector2{0.0f, 1.0f}, Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.0f}, Vector2{1.0f, 1.0f}});
}

void CanvasPainter::DrawLine(Painter& painter, const Engine::UI::UILineRenderer& line, float alpha) {
    const Engine::Color color = line.color().WithAlpha(line.color().a * alpha);
    const Vector2 along = line.end() - line.start();
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A zero length must stop here, as the next step divides by it.
    if (color.a <= 0.0f || length <= 0.0f || line.lineThickness() <= 0.0f)
        return;
    // The line's direction turned a quarter, scaled to half the thickness. From (0, 0) to (10, 0)
    // at thickness 4 it is (0, 2), so the quad spans y -2 to 2.
    const Vector2 side = Vector2{-along.y, along.x} * (line.lineThickness() * 0.5f / length);
    const auto& transform = line.transform();
    auto world = [&](Vector2 local) {
        const Engine::Vector3 at = transform.TransformPoint({local.x, local.y, 0.0f});
        return Vector2{at.x, at.y};
    };
    painter.Quad(
        {world(line.start() - side), world(line.start() + side), world(line.end() + side), world(line.end() - side)},
        color);
}

} // namespace Engine::Window
