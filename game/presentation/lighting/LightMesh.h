#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <span>
#include <vector>

namespace Engine::Render {
class Mesh;
}

namespace HalvoLighting::Core {

// The buffers of one light's mesh, or of every light batched: the four lists keep their storage across Clear, so a
// mesh rebuilt every frame allocates only when it grows.
class LightMesh {
public:
    // Storage reserved in each of the four lists.
    explicit LightMesh(int capacity = 0);

    void Clear();
    void AddPoint(Engine::Vector3 position, Engine::Vector2 uv, Engine::Color color);
    // A fan around vertex 0 over the rim 1 … n − 1, closed back to vertex 1; none under 3 vertices.
    void BuildFanIndices();
    // Appends each mesh in order, its indices shifted past the vertices already here.
    void Combine(std::span<const LightMesh* const> meshes);
    // Vertices, colours, UV channel 0, then the triangles of sub-mesh 0 (bounds recalculated).
    void ApplyToMesh(Engine::Render::Mesh& mesh) const;

    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    std::vector<Engine::Color> colors;
    std::vector<int> triangles;
};

} // namespace HalvoLighting::Core
