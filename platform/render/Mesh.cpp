/*
 * Checks colour, UV and index lists against the current vertex count as each is set, so
 * SetVertices has to come before the others. SetTriangles checks its whole input before it stores
 * any of it and, unless told not to, ends by fitting the bounds to the vertices.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render {

namespace {

// Zero values pass whatever the vertex count, which lets a caller remove a list: with 4 vertices,
// 0 or 4 values are accepted and 3 throw.
void RequireVertexCount(std::size_t given, std::size_t vertices, const char* what) {
    if (given != 0 && given != vertices)
        throw std::invalid_argument(std::string("Mesh::") + what + ": " + std::to_string(given) + " values for " +
                                    std::to_string(vertices) + " vertices; set the vertices first, one value each");
}

} // namespace

Mesh::Mesh(std::string name)
    : _name(std::move(name)) {}

void Mesh::SetVertices(std::span<const Engine::Vector3> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    const int count = vertexCount();
    // Empties the whole sub-mesh, not just the triangles at fault: going from 4 vertices to 3, the
    // list 0 1 2 0 2 3 is dropped because of its last index, while 0 1 2 stays. Negative indices
    // need no test, as SetTriangles refuses them.
    for (auto& triangles : _subMeshes)
        if (std::any_of(triangles.begin(), triangles.end(), [count](int index) { return index >= count; }))
            triangles.clear();
}

void Mesh::SetColors(std::span<const Engine::Color> colors) {
    RequireVertexCount(colors.size(), _vertices.size(), "SetColors");
    _colors.assign(colors.begin(), colors.end());
}

std::span<const Engine::Vector2> Mesh::uv(int channel) const {
    if (channel < 0 || channel >= UvChannels)
        throw std::out_of_range("Mesh::uv: channel " + std::to_string(channel) + " is not 0 .. 7");
    return _uvs[static_cast<std::size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::span<const Engine::Vector2> uvs) {
    if (channel < 0 || channel >= UvChannels)
        throw std::out_of_range("Mesh::SetUVs: channel " + std::to_string(channel) + " is not 0 .. 7");
    RequireVertexCount(uvs.size(), _vertices.size(), "SetUVs");
    _uvs[static_cast<std::size_t>(channel)].assign(uvs.begin(), uvs.end());
}

std::span<const int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount())
        return {};
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds) {
    if (subMesh < 0)
        throw std::out_of_range("Mesh::SetTriangles: sub-mesh " + std::to_string(subMesh) + " is negative");
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh::SetTriangles: " + std::to_string(triangles.size()) +
                                    " indices are not whole triangles; give three a triangle");
    const int count = vertexCount();
    for (int index : triangles)
        if (index < 0 || index >= count)
            throw std::invalid_argument("Mesh::SetTriangles: index " + std::to_string(index) + " names no vertex of '" +
                                        _name + "' (" + std::to_string(count) + " vertices); set the vertices first");
    // SubMesh may add sub-meshes, so it comes after the checks; a throw above leaves the count
    // unchanged too.
    SubMesh(subMesh).assign(triangles.begin(), triangles.end());
    if (calculateBounds)
        RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from a real vertex and not from zero, so the box of a mesh away from the origin is
    // not stretched to include it.
    Engine::Vector3 lo = _vertices.front(), hi = lo;
    for (const auto& v : _vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    _bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    _vertices.clear();
    _colors.clear();
    for (auto& channel : _uvs)
        channel.clear();
    // Clears the inner lists but keeps _subMeshes itself, so subMeshCount() does not change.
    for (auto& triangles : _subMeshes)
        triangles.clear();
    _bounds = {};
}

// Growing also creates the empty sub-meshes in between: asking for 3 when there is one gives a
// count of 4. Callers must rule out negatives first, since the cast would turn -1 into a huge
// index.
std::vector<int>& Mesh::SubMesh(int subMesh) {
    if (subMesh >= subMeshCount())
        _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

} // namespace Engine::Render
