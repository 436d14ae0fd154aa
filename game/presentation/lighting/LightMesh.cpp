/*
 * Collects vertices, joins them into a fan and merges many such meshes into one for upload. A
 * light clears its mesh, adds the centre first and the rim after it, then builds the indices; the
 * batch is then filled by Combine and handed over by ApplyToMesh. The three vertex lists must stay
 * equally long, since entry i of each describes the same vertex.
 */
#include "game/presentation/lighting/LightMesh.h"

#include "platform/render/Mesh.h"

#include <algorithm>

namespace HalvoLighting::Core {

LightMesh::LightMesh(int capacity) {
    if (capacity <= 0)
        return;
    const auto size = static_cast<std::size_t>(capacity);
    vertices.reserve(size);
    uvs.reserve(size);
    colors.reserve(size);
    triangles.reserve(size);
}

void LightMesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void LightMesh::AddPoint(Engine::Vector3 position, Engine::Vector2 uv, Engine::Color color) {
    vertices.push_back(position);
    uvs.push_back(uv);
    colors.push_back(color);
}

void LightMesh::BuildFanIndices() {
    triangles.clear();
    const int n = static_cast<int>(vertices.size());
    if (n < 3)
        return;
    // With n = 5 this gives (0,1,2), (0,2,3), (0,3,4), and the closing triangle below is (0,4,1).
    for (int i = 1; i <= n - 2; ++i)
        triangles.insert(triangles.end(), {0, i, i + 1});
    triangles.insert(triangles.end(), {0, n - 1, 1});
}

void LightMesh::Combine(std::span<const LightMesh* const> meshes) {
    for (const LightMesh* mesh : meshes) {
        // Taken before the append: after 17 vertices, index 0 of the next mesh becomes 17.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), mesh->vertices.begin(), mesh->vertices.end());
        colors.insert(colors.end(), mesh->colors.begin(), mesh->colors.end());
        uvs.insert(uvs.end(), mesh->uvs.begin(), mesh->uvs.end());
        const std::size_t start = triangles.size();
        triangles.resize(start + mesh->triangles.size());
        std::transform(mesh->triangles.begin(), mesh->triangles.end(),
                       triangles.begin() + static_cast<std::ptrdiff_t>(start),
                       [base](int index) { return index + base; });
    }
}

void LightMesh::ApplyToMesh(Engine::Render::Mesh& mesh) const {
    mesh.SetVertices(vertices);
    mesh.SetColors(colors);
    mesh.SetUVs(0, uvs);
    // Triangles go last, because they index the vertices set above.
    mesh.SetTriangles(triangles, 0, true);
}

} // namespace HalvoLighting::Core
