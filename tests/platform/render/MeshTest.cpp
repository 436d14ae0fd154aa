/*
 * Checks the rules that keep a mesh consistent and the world bounds a renderer derives from it.
 * Vertices come first, since triangle indices and per-vertex data are checked against their count.
 * A list that breaks a rule throws, and shrinking the vertices can discard triangles already set.
 * The renderer finds its mesh through the filter on the same object and passes its bounds through
 * the transform.
 */
#include "platform/render/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Render::Mesh;

// A unit square in the z = 0 plane from (0, 0) to (2, 1), as two triangles.
Mesh Quad() {
    // The vertices have to be set before the triangles, because SetTriangles throws for an index
    // that has no vertex yet.
    Mesh mesh("quad");
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}};
    mesh.SetVertices(vertices);
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    mesh.SetTriangles(triangles);
    return mesh;
}

TEST(MeshTest, TrianglesSetTheBoundsAndMustNameVertices) {
    Mesh mesh = Quad();
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh.bounds().min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh.bounds().max(), (Vector3{2, 1, 0}));

    // A bad list leaves the mesh as it was.
    const std::vector<int> outside{0, 1, 4};
    EXPECT_THROW(mesh.SetTriangles(outside), std::invalid_argument);
    const std::vector<int> negative{0, -1, 2};
    EXPECT_THROW(mesh.SetTriangles(negative), std::invalid_argument);
    // Two indices don't make a whole triangle; the length must be a multiple of three.
    const std::vector<int> partial{0, 1};
    EXPECT_THROW(mesh.SetTriangles(partial), std::invalid_argument);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
    // Asking for a submesh that doesn't exist gives an empty list, not an exception.
    EXPECT_TRUE(mesh.GetTriangles(3).empty());
}

TEST(MeshTest, FewerVerticesDropTrianglesThatWouldPointPastThem) {
    Mesh mesh = Quad();
    const std::vector<Vector3> three{{0, 0, 0}, {0, 1, 0}, {2, 1, 0}};
    mesh.SetVertices(three);
    // Only the triangle 0, 2, 3 names the lost vertex, yet 0, 1, 2 goes as well: the list is
    // dropped whole, not filtered.
    EXPECT_TRUE(mesh.GetTriangles(0).empty());

    Mesh kept = Quad();
    const std::vector<Vector3> more{{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {5, 5, 0}};
    kept.SetVertices(more);
    EXPECT_EQ(kept.GetTriangles(0).size(), 6u);
}

// Per-vertex lists must match the vertex count or be empty, and an empty list removes the data.
TEST(MeshTest, ColoursAndUvsAreOneAVertexOrNone) {
    Mesh mesh = Quad();
    const std::vector<Color> four(4, Color::white());
    mesh.SetColors(four);
    EXPECT_EQ(mesh.colors().size(), 4u);
    const std::vector<Color> three(3, Color::white());
    EXPECT_THROW(mesh.SetColors(three), std::invalid_argument);
    mesh.SetColors({});
    EXPECT_TRUE(mesh.colors().empty());

    const std::vector<Vector2> uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.SetUVs(0, uvs);
    // Channels run from 0 to 7. Filling the last one doesn't fill those between, so channel 1
    // stays empty.
    mesh.SetUVs(7, uvs);
    EXPECT_EQ(mesh.uv(0).size(), 4u);
    EXPECT_TRUE(mesh.uv(1).empty());
    EXPECT_THROW(mesh.SetUVs(8, uvs), std::out_of_range);
    EXPECT_THROW(mesh.SetUVs(1, std::span(uvs).first(2)), std::invalid_argument);

    // Clear removes all geometry but keeps the name, so the same mesh can be refilled.
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.uv(0).empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_EQ(mesh.name(), "quad");
}

TEST(MeshRendererTest, BoundsAreTheFiltersMeshThroughTheTransform) {
    Halvo::Testing::TestWorld world;
    auto* object = Engine::SceneObject::Create("mesh");
    // The renderer is added before the filter, so it can't look the filter up once at creation; it
    // has to find it when asked.
    auto* renderer = object->AddComponent<Engine::Render::MeshRenderer>();
    object->transform().SetPosition({10, 20, 0});
    // Without a filter or a mesh: an empty box at the position.
    EXPECT_EQ(renderer->bounds().center(), (Vector3{10, 20, 0}));
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero());

    auto* filter = object->AddComponent<Engine::Render::MeshFilter>();
    filter->SetSharedMesh(std::make_shared<Mesh>(Quad()));
    // Scale applies before position: the far corner (2, 1) becomes (4, 3) and then, moved by (10,
    // 20), lands at (14, 23).
    object->transform().SetLocalScale({2, 3, 1});
    EXPECT_EQ(renderer->mesh(), filter->sharedMesh().get());
    EXPECT_EQ(renderer->bounds().min(), (Vector3{10, 20, 0}));
    EXPECT_EQ(renderer->bounds().max(), (Vector3{14, 23, 0}));
}

} // namespace
