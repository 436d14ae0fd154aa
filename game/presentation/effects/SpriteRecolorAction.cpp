/*
 * Tints sprites by the ground below them. Execute goes through the batch, ProcessSprite picks a
 * sprite's point and asks the terrains in list order, and GetColorInPoint searches one mesh for
 * the triangle holding that point and blends its corner colours. The work is done in x and y only,
 * so depth plays no part in whether a point lies on a terrain.
 */
#include "game/presentation/effects/SpriteRecolorAction.h"

#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/terrain/TerrainPath.h"

namespace HalvoLighting {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr Color NoTerrainColor{0.5f, 0.5f, 0.5f, 1.0f};

// Scales alpha along with the rest; ProcessSprite later drops the blended alpha and keeps the
// sprite's own.
Color operator*(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

} // namespace

SpriteRecolorAction::SpriteRecolorAction(SpriteList sprites, TerrainList terrains, bool usePivots)
    : _sprites(std::move(sprites))
    , _terrains(std::move(terrains))
    , _usePivots(usePivots) {}

void SpriteRecolorAction::Execute() {
    for (const auto& sprite : _sprites)
        if (sprite)
            ProcessSprite(*sprite, _terrains);
}

void SpriteRecolorAction::ProcessSprite(Engine::Render::SpriteRenderer& sprite, const TerrainList& terrains) const {
    const Vector3 point = _usePivots ? sprite.transform().position() : sprite.bounds().center();
    for (const auto& terrain : terrains) {
        // A terrain that is gone or has no mesh is passed over, and the next one in the list gets
        // its chance.
        if (!terrain)
            continue;
        const auto* filter = terrain->GetComponent<Engine::Render::MeshFilter>();
        if (!filter || !filter->sharedMesh())
            continue;
        Color found;
        if (GetColorInPoint(*filter->sharedMesh(), filter->transform(), point, found)) {
            sprite.SetColor({found.r, found.g, found.b, sprite.color().a});
            // Stopping at the first hit is what makes the front-most terrain win where several
            // overlap.
            return;
        }
    }
    sprite.SetColor(NoTerrainColor);
}

bool SpriteRecolorAction::GetColorInPoint(const Engine::Render::Mesh& mesh, const Engine::Transform& meshTransform,
                                          Vector3 point, Color& color) {
    color = NoTerrainColor;
    const auto triangles = mesh.GetTriangles(0);
    const auto vertices = mesh.vertices();
    const auto colors = mesh.colors();
    // The colours are read below with vertex indices, so a shorter list would be read past its
    // end.
    if (colors.size() != vertices.size())
        return false;

    // All vertices are transformed once up front, because neighbouring triangles share them.
    std::vector<Vector2> world;
    world.reserve(vertices.size());
    for (const Vector3& vertex : vertices) {
        const Vector3 w = meshTransform.TransformPoint(vertex);
        world.push_back({w.x, w.y});
    }
    const Vector2 p{point.x, point.y};
    // The bound t + 2 leaves out an incomplete last triangle.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i1 = triangles[t], i2 = triangles[t + 1], i3 = triangles[t + 2];
        const Vector2 q1 = world[i1], q2 = world[i2], q3 = world[i3];
        const float d1 = Sign(p, q1, q2), d2 = Sign(p, q2, q3), d3 = Sign(p, q3, q1);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs put the point outside. All of one sign means inside for either winding, and
        // a zero, meaning a point on an edge line, counts for neither side.
        if (negative && positive)
            continue;
        // Equals d1 + d2 + d3, so the weights add up to 1. For corners (0,0), (4,0), (0,4) and
        // point (1,1), d1 = 4, d2 = 8, d3 = 4 and the area is 16, giving weights 0.5, 0.25 and
        // 0.25. A clockwise triangle turns every sign, and the quotients stay positive.
        const float area = Sign(q1, q2, q3);
        // A triangle with all corners on one spot gives three zeros and passes the sign test, so
        // it must be dropped before the division.
        if (area == 0.0f)
            continue;
        // Each corner weighs by the part of the triangle facing it: d2 lies opposite q1, d3 opposite q2, d1
        // opposite q3.
        color = (colors[i1] * d2 + colors[i2] * d3 + colors[i3] * d1) * (1.0f / area);
        return true;
    }
    return false;
}

float SpriteRecolorAction::Sign(Vector2 p1, Vector2 p2, Vector2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

} // namespace HalvoLighting
