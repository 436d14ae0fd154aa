#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine::Render {

// Triangles over a list of vertices, each vertex with an optional colour and texture coordinates. Headless it is
// data: the window draws it through a MeshRenderer. Colours and UVs are taken only when they match the vertex
// count (or are empty); triangles only when every index names a vertex. Setting the lists again reuses their
// storage, so a mesh rebuilt each frame allocates only when it grows.
class Mesh {
public:
    static constexpr int UvChannels = 8;

    explicit Mesh(std::string name = {});

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // A hint that the mesh changes often; the window keeps no cached copy of such meshes.
    void MarkDynamic() { _dynamic = true; }
    bool isDynamic() const { return _dynamic; }

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    std::span<const Engine::Vector3> vertices() const { return _vertices; }
    // Triangles that would then point past the last vertex are dropped.
    void SetVertices(std::span<const Engine::Vector3> vertices);
    std::span<const Engine::Color> colors() const { return _colors; }
    // Throws unless empty or one colour a vertex.
    void SetColors(std::span<const Engine::Color> colors);
    // Channel 0 .. UvChannels - 1; throws for another channel or a list that is neither empty nor one a vertex.
    std::span<const Engine::Vector2> uv(int channel = 0) const;
    void SetUVs(int channel, std::span<const Engine::Vector2> uvs);

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Index triples of one sub-mesh (empty for one past the count).
    std::span<const int> GetTriangles(int subMesh = 0) const;
    // Grows the sub-mesh count to hold `subMesh`. Throws when the count is not a multiple of 3 or an index names no
    // vertex, leaving the mesh as it was. Bounds are recalculated unless told otherwise.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0, bool calculateBounds = true);

    // Box around every vertex (an empty box at the origin without vertices).
    const Engine::Bounds& bounds() const { return _bounds; }
    void RecalculateBounds();

    // Empties every list and the bounds; the name and the dynamic hint stay.
    void Clear();

private:
    std::vector<int>& SubMesh(int subMesh);

    std::string _name;
    bool _dynamic = false;
    std::vector<Engine::Vector3> _vertices;
    std::vector<Engine::Color> _colors;
    std::array<std::vector<Engine::Vector2>, UvChannels> _uvs;
    std::vector<std::vector<int>> _subMeshes;
    Engine::Bounds _bounds;
};

} // namespace Engine::Render
