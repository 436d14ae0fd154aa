/*
 * Builds the meshes of circle, disk and polygon lights and checks their vertices, colours, indices
 * and bounds against values worked out by hand. A light is placed, initialised and then given a
 * LightsCache, whose unit directions shape the circle and the disk; UpdateMesh writes world-space
 * vertices into the light's own LightMesh. The last tests leave the lights aside and check how
 * LightMesh makes fan indices and joins several meshes into one. Changes to a light's fields or
 * transform have to precede UpdateMesh to show in its mesh.
 */
#include "game/presentation/lighting/LightMesh.h"
#include "game/presentation/lighting/LightSourceCircle.h"
#include "game/presentation/lighting/LightSourceDisk.h"
#include "game/presentation/lighting/LightSourcePolygon.h"
#include "game/presentation/lighting/LightsCache.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using HalvoLighting::LightsCache;
using HalvoLighting::Core::LightMesh;
using HalvoLighting::Core::LightSourceBase;
using HalvoLighting::Core::LightSourceCircle;
using HalvoLighting::Core::LightSourceDisk;
using HalvoLighting::Core::LightSourcePolygon;

// Positions pass through float trigonometry and rotations, so they are compared within 1e-4 and
// not exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Every index names a vertex and the lists run in step.
void ExpectWellFormed(const LightMesh& mesh) {
    EXPECT_EQ(mesh.uvs.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.colors.size(), mesh.vertices.size());
    // Three indices make a triangle; a remainder would mean one was cut short.
    EXPECT_EQ(mesh.triangles.size() % 3, 0u);
    for (int index : mesh.triangles) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(mesh.vertices.size()));
    }
}

class LightSourceTest : public ::testing::Test {
protected:
    // Sets the position before Init and does not build the mesh, so a test can still change fields
    // before its own UpdateMesh. The scene object owns the returned light.
    template <class T> T* Make(Vector3 position = Vector3::zero()) {
        auto* object = Engine::SceneObject::Create("light");
        object->transform().SetPosition(position);
        auto* light = object->AddComponent<T>();
        light->Init();
        return light;
    }

    Halvo::Testing::TestWorld world;
    // Sixteen directions, the number behind the vertex and triangle counts expected below.
    LightsCache cache{16};
};

TEST(LightsCacheTest, DirectionsAreUnitVectorsEvenlyAroundTheCircle) {
    LightsCache cache(16);
    const auto directions = cache.circles.vertices();
    ASSERT_EQ(directions.size(), 16u);
    EXPECT_NEAR(directions[0].x, 1.0f, 1e-6f);
    EXPECT_NEAR(directions[0].y, 0.0f, 1e-6f);
    // Index 4 of 16 is a quarter turn, which also fixes the direction as counter-clockwise from
    // the x axis.
    EXPECT_NEAR(directions[4].x, 0.0f, 1e-6f);
    EXPECT_NEAR(directions[4].y, 1.0f, 1e-6f);
    // Index 10 is 225 degrees, where both parts are about -0.7071, so a table that mirrored only
    // half the circle would fail.
    EXPECT_NEAR(directions[10].x, std::cos(2.0 * 3.14159265358979 * 10 / 16), 1e-6f);
    EXPECT_NEAR(directions[10].y, std::sin(2.0 * 3.14159265358979 * 10 / 16), 1e-6f);
    // Zero segments give an empty table, not a division by zero.
    EXPECT_TRUE(LightsCache(0).circles.vertices().empty());
}

TEST_F(LightSourceTest, DefaultLightsBuildTheirVertexAndTriangleCounts) {
    struct Case {
        std::string light;
        // A factory and not a finished light, so each one is created inside its own traced round.
        std::function<LightSourceBase*()> make;
        int vertices;
        int triangles;
    };
    // The circle has a centre plus 16 rim vertices and one triangle per segment. The disk has 4
    // rings of 16 vertices, and its 3 bands of 16 quads make 3 * 16 * 2 = 96 triangles. The
    // polygon has a centre plus 4 corners.
    const std::vector<Case> cases{
        {"circle", [&] { return Make<LightSourceCircle>(); }, 17, 16},
        {"disk", [&] { return Make<LightSourceDisk>(); }, 64, 96},
        {"square polygon", [&] { return Make<LightSourcePolygon>(); }, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.light);
        LightSourceBase* light = c.make();
        light->UpdateMesh(cache);
        EXPECT_EQ(static_cast<int>(light->lightMesh().vertices.size()), c.vertices);
        EXPECT_EQ(static_cast<int>(light->lightMesh().triangles.size()) / 3, c.triangles);
        ExpectWellFormed(light->lightMesh());
    }
}

TEST_F(LightSourceTest, BoundsHoldTheMeshInWorldSpace) {
    auto* circle = Make<LightSourceCircle>({3, 4, 0});
    // Before a build: a unit box at the position.
    ExpectNear(circle->bounds().size(), Vector3::one());
    circle->UpdateMesh(cache);
    ExpectNear(circle->bounds().center(), {3, 4, 0});
    // Extents are half the size, so the default radius of 10 appears as it is; the mesh is flat,
    // hence zero depth.
    ExpectNear(circle->bounds().extents(), {10, 10, 0});

    auto* disk = Make<LightSourceDisk>({-2, 1, 5});
    disk->radius = 4.0f;
    disk->UpdateMesh(cache);
    ExpectNear(disk->bounds().center(), {-2, 1, 5});
    ExpectNear(disk->bounds().extents(), {4, 4, 0});

    // The polygon's points go through its rotation and scale.
    auto* polygon = Make<LightSourcePolygon>({10, 0, 0});
    // Scale applies first, then rotation, then position: {1, 0, 0} becomes {2, 0, 0}, turns to {0,
    // 2, 0} and lands on {10, 2, 0}. Rotating first would give a different point.
    polygon->transform().SetLocalScale({2, 1, 1});
    polygon->transform().SetRotation(Engine::Quaternion::Euler(0, 0, 90));
    polygon->points = {{0, 0, 0}, {1, 0, 0}, {0, 3, 0}};
    polygon->UpdateMesh(cache);
    // Vertex 0 is the fan's centre, so points[1] is vertex 2 and points[2] is vertex 3.
    ExpectNear(polygon->lightMesh().vertices[2], {10, 2, 0});
    ExpectNear(polygon->lightMesh().vertices[3], {7, 0, 0});
    ExpectNear(polygon->bounds().min(), {7, 0, 0});
    ExpectNear(polygon->bounds().max(), {10, 2, 0});
}

TEST_F(LightSourceTest, CircleIsLitAtTheCentreAndBlackOnTheRim) {
    auto* circle = Make<LightSourceCircle>({1, 2, 3});
    circle->color = {1.0f, 0.5f, 0.25f, 1.0f};
    circle->intensity = 3.0f;
    circle->radius = 2.0f;
    circle->UpdateMesh(cache);
    const LightMesh& mesh = circle->lightMesh();
    // The centre colour comes to the light's colour times half its intensity: 3 * 0.5 = 1.5 on
    // every channel, alpha included, with no clamp at 1.
    EXPECT_EQ(mesh.colors[0], (Color{1.5f, 0.75f, 0.375f, 1.5f}));
    EXPECT_EQ(mesh.uvs[0], (Vector2{0.5f, 0.5f}));
    ExpectNear(mesh.vertices[0], {1, 2, 3});
    // Rim vertex 1 is direction 0, at (1, 0); vertex 5 is direction 4, at (0, 1).
    ExpectNear(mesh.vertices[1], {3, 2, 3});
    ExpectNear(mesh.vertices[5], {1, 4, 3});
    // Texture coordinates map the unit circle into 0 to 1 as 0.5 + 0.5 * direction, so (1, 0)
    // becomes (1, 0.5).
    EXPECT_EQ(mesh.uvs[1], (Vector2{1.0f, 0.5f}));
    // Skips vertex 0, the only lit one; interpolation across each triangle then fades the light
    // towards the rim.
    EXPECT_TRUE(std::all_of(mesh.colors.begin() + 1, mesh.colors.end(), [](Color c) { return c == Color::black(); }));
    // The fan closes: its last triangle joins the last rim vertex back to the first.
    EXPECT_EQ(std::vector<int>(mesh.triangles.end() - 3, mesh.triangles.end()), (std::vector<int>{0, 16, 1}));
}

TEST_F(LightSourceTest, DiskRingsAreBlackInsideAndOutAndColouredBetween) {
    // Made at the origin, so a vertex's x along direction 0 is the ring's radius itself.
    auto* disk = Make<LightSourceDisk>();
    disk->color = {0.2f, 0.4f, 0.6f, 1.0f};
    disk->UpdateMesh(cache);
    const LightMesh& mesh = disk->lightMesh();
    // Direction 0, rings 0 .. 3: radii 2, 4, 8 and 10 of the default radius 10.
    for (int j = 0; j < 4; ++j)
        ExpectNear(mesh.vertices[static_cast<std::size_t>(j)], {std::vector<float>{2, 4, 8, 10}[j], 0, 0});
    EXPECT_EQ(mesh.colors[0], Color::black());
    // Both middle rings carry the full colour, which gives a flat lit band with a fade on either
    // side.
    EXPECT_EQ(mesh.colors[1], disk->color);
    EXPECT_EQ(mesh.colors[2], disk->color);
    EXPECT_EQ(mesh.colors[3], Color::black());
}

TEST_F(LightSourceTest, DiskBuildsAndIndexesTheSameDirectionsNeverMoreThanTheCacheHolds) {
    struct Case {
        int segmentCount;
        int directions;
    };
    // 40 is capped at the 16 directions the cache holds, and a negative count becomes zero, giving
    // an empty mesh.
    for (const Case c : {Case{16, 16}, Case{8, 8}, Case{40, 16}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE("segmentCount " + std::to_string(c.segmentCount));
        auto* disk = Make<LightSourceDisk>();
        disk->segmentCount = c.segmentCount;
        disk->UpdateMesh(cache);
        EXPECT_EQ(static_cast<int>(disk->lightMesh().vertices.size()), 4 * c.directions);
        // Per direction, 3 bands * 2 triangles * 3 indices = 18.
        EXPECT_EQ(static_cast<int>(disk->lightMesh().triangles.size()), 18 * c.directions);
        ExpectWellFormed(disk->lightMesh());
    }
}

TEST(LightSourceDiskTest, DiskIndicesJoinConsecutiveRingsAndCloseTheLastSegmentOnTheFirst) {
    // The leftover 99 must vanish: the function replaces the list instead of appending to it.
    std::vector<int> triangles{99};
    // Three directions with two rings each. Vertices run ring by ring within a direction, so
    // direction 1 starts at 2, and the last segment goes from 4 and 5 back to 0 and 1.
    LightSourceDisk::BuildDiskIndices(triangles, 3, 2);
    EXPECT_EQ(triangles, (std::vector<int>{0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3, 4, 0, 1, 4, 1, 5}));
}

TEST_F(LightSourceTest, DiskRadiiReadAndWriteAsFourValues) {
    auto* disk = Make<LightSourceDisk>();
    const auto radii = disk->sphereRadius();
    // The inner three are fractions of the radius multiplied out: 0.2, 0.4 and 0.8 of 10.
    EXPECT_NEAR(radii.x, 2.0f, 1e-5f);
    EXPECT_NEAR(radii.y, 4.0f, 1e-5f);
    EXPECT_NEAR(radii.z, 8.0f, 1e-5f);
    EXPECT_NEAR(radii.w, 10.0f, 1e-5f);
    // Writing takes w as the new radius and divides the others by it, so 1, 2 and 3 over 4 are
    // stored as 0.25, 0.5 and 0.75.
    disk->SetSphereRadius({1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_FLOAT_EQ(disk->radius, 4.0f);
    EXPECT_FLOAT_EQ(disk->r0, 0.25f);
    EXPECT_FLOAT_EQ(disk->r1, 0.5f);
    EXPECT_FLOAT_EQ(disk->r2, 0.75f);
    disk->transform().SetPosition({1, 2, 3});
    // The centre follows the transform at once, without a mesh build.
    ExpectNear(disk->sphereCenter(), {1, 2, 3});

    auto* circle = Make<LightSourceCircle>({5, 6, 0});
    circle->SetSphereRadius(3.5f);
    EXPECT_FLOAT_EQ(circle->radius, 3.5f);
    ExpectNear(circle->sphereCenter(), {5, 6, 0});
}

TEST_F(LightSourceTest, PolygonHandlesMapBetweenLocalAndWorldSpace) {
    auto* polygon = Make<LightSourcePolygon>({10, 5, 0});
    polygon->transform().SetLocalScale({2, 2, 1});
    // The handles sit at plus and minus the radius on the local x axis: 10 - 2 * 0.5 = 9 with the
    // default radius.
    ExpectNear(polygon->lightsLeft(), {9, 5, 0});
    ExpectNear(polygon->lightsRight(), {11, 5, 0});
    // (4 - 10) / 2 = -3, and the radius takes its absolute value. The handle's y offset is
    // ignored; counting it would give about 3.16.
    polygon->SetLightsLeft({4, 7, 0}); // local x -3
    EXPECT_FLOAT_EQ(polygon->radius, 3.0f);
    polygon->SetLightsRight({12, 0, 0}); // local x 1
    EXPECT_FLOAT_EQ(polygon->radius, 1.0f);

    const std::vector<Vector3> local{{1, 1, 0}, {-1, 0, 0}};
    const auto worldPoints = polygon->TransformPoints(local);
    ExpectNear(worldPoints[0], {12, 7, 0});
    ExpectNear(worldPoints[1], {8, 5, 0});
    // The round trip through both conversions must return the points it started from.
    const auto back = polygon->InverseTransformPoints(worldPoints);
    ExpectNear(back[0], local[0]);
    ExpectNear(back[1], local[1]);
}

TEST(LightMeshTest, FanIndicesCircleTheCentreAndNeedThreeVertices) {
    LightMesh mesh;
    for (int i = 0; i < 4; ++i)
        mesh.AddPoint({static_cast<float>(i), 0, 0}, {}, Color::black());
    // Stale indices that the build has to discard.
    mesh.triangles = {7, 7, 7};
    mesh.BuildFanIndices();
    // Vertex 0 is the centre and 1 to 3 the rim, so there are three triangles and the last returns
    // to vertex 1.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 1}));

    LightMesh small;
    small.AddPoint({}, {}, Color::black());
    small.AddPoint({}, {}, Color::black());
    // Two vertices cannot span a triangle, and the old indices must be cleared as well, or they
    // would still be drawn.
    small.triangles = {0, 1, 1};
    small.BuildFanIndices();
    EXPECT_TRUE(small.triangles.empty());
}

TEST(LightMeshTest, CombinedMeshesShiftEachOnesIndicesPastTheVerticesBefore) {
    LightMesh first, second, combined(64);
    for (int i = 0; i < 3; ++i)
        first.AddPoint({1, static_cast<float>(i), 0}, {0.1f, 0.1f}, Color::white());
    first.BuildFanIndices();
    for (int i = 0; i < 4; ++i)
        second.AddPoint({2, static_cast<float>(i), 0}, {0.2f, 0.2f}, Color::black());
    second.BuildFanIndices();
    const LightMesh* meshes[] = {&first, &second};
    combined.Combine(meshes);

    ASSERT_EQ(combined.vertices.size(), 7u);
    EXPECT_EQ(combined.vertices[3], (Vector3{2, 0, 0}));
    EXPECT_EQ(combined.colors[2], Color::white());
    EXPECT_EQ(combined.colors[3], Color::black());
    EXPECT_EQ(combined.uvs[6], (Vector2{0.2f, 0.2f}));
    // The first mesh keeps its two triangles; the second's start at 3, the first mesh's vertex
    // count, so its {0, 1, 2} becomes {3, 4, 5}.
    EXPECT_EQ(combined.triangles, (std::vector<int>{0, 1, 2, 0, 2, 1, 3, 4, 5, 3, 5, 6, 3, 6, 4}));

    Engine::Render::Mesh target("lights batch");
    combined.ApplyToMesh(target);
    EXPECT_EQ(target.vertexCount(), 7);
    EXPECT_EQ(target.colors().size(), 7u);
    EXPECT_EQ(target.uv(0).size(), 7u);
    // 6 indices from the first mesh and 9 from the second.
    EXPECT_EQ(target.GetTriangles(0).size(), 15u);
    // The box covers both meshes: x from 1 to 2, y from 0 to the second mesh's last vertex at 3.
    EXPECT_EQ(target.bounds().min(), (Vector3{1, 0, 0}));
    EXPECT_EQ(target.bounds().max(), (Vector3{2, 3, 0}));
}

} // namespace
