#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::Render {
class Mesh;
class SpriteRenderer;
} // namespace Engine::Render
namespace Engine::Terrain {
class TerrainPath;
}

namespace HalvoLighting {

// One batch of sprites to tint from the vertex colours of the terrains' meshes under them.
class SpriteRecolorAction {
public:
    using SpriteList = std::vector<Engine::ObjectRef<Engine::Render::SpriteRenderer>>;
    using TerrainList = std::vector<Engine::ObjectRef<Engine::Terrain::TerrainPath>>;

    // `terrains` front-most first: the first whose mesh holds a sprite's point colours it.
    SpriteRecolorAction(SpriteList sprites, TerrainList terrains, bool usePivots);

    // Tints every sprite still there.
    void Execute();
    // The sprite takes the red, green and blue of the first terrain mesh holding its point (its position with
    // pivots, else its box centre), keeping its alpha; on no terrain it becomes (0.5, 0.5, 0.5, 1).
    void ProcessSprite(Engine::Render::SpriteRenderer& sprite, const TerrainList& terrains) const;

    // The colour at `point` (x and y) interpolated over the first triangle of sub-mesh 0 holding it, corners in
    // world space through `meshTransform`; points on an edge count as inside. False, with `color` (0.5, 0.5, 0.5,
    // 1), when no triangle holds it or the mesh has not one colour per vertex. Triangles without area hold nothing.
    static bool GetColorInPoint(const Engine::Render::Mesh& mesh, const Engine::Transform& meshTransform,
                                Engine::Vector3 point, Engine::Color& color);
    // Twice the signed area of the triangle (p1, p2, p3), seen from p3: positive when counter-clockwise.
    static float Sign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);

    const SpriteList& sprites() const { return _sprites; }

private:
    SpriteList _sprites;
    TerrainList _terrains;
    bool _usePivots;
};

} // namespace HalvoLighting
