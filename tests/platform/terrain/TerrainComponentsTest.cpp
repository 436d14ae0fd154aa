/*
 * Writes a small scene file under a test data root, loads it and checks that its TerrainPath
 * record becomes a built terrain, or that a bad field fails the load. The file names the component
 * by a string, so the fixture registers the terrain types before a test body can load anything.
 */
#include "platform/terrain/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/terrain/TerrainPath.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Engine::SceneFile;
using Engine::SceneObject;
using Engine::Terrain::PointType;
using Engine::Terrain::TerrainPath;

namespace {

// Members are built before the constructor body runs, so the data root and the world exist when
// the types are registered. The world is destroyed first, then the data root.
class TerrainComponentsTest : public ::testing::Test {
protected:
    TerrainComponentsTest() { Engine::Terrain::RegisterTypes(); }

    // `fields` is pasted into the text unchanged, so it must be a complete JSON object. Layer 2 is
    // the one the first test expects to be named "Terrains".
    Runtime::Status<Engine::ContentStatus> Load(const std::string& fields) {
        std::string text = R"({"objects": [{"name": "Ground", "layer": 2,
            "components": [{"type": "TerrainPath", "fields": )" +
                           fields + "}]}]}";
        auto file = SceneFile::PathOf("Levels/Hill");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(file, std::ios::binary) << text;
        return SceneFile::Load(file);
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
};

TEST_F(TerrainComponentsTest, ASceneFileHoldsATerrainBuiltWhenItWakes) {
    Runtime::Status<Engine::ContentStatus> result =
        Load(R"({"points": [{"x": -5, "y": 0, "type": 4}, {"x": 0, "y": 1, "type": 2}, {"x": 5, "y": 0}],
                 "closed": false})");
    ASSERT_TRUE(result.Ok()) << result.message();
    SceneObject* ground = SceneObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    auto* path = ground->GetComponent<TerrainPath>();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->pointCount(), 3);
    EXPECT_EQ(path->GetPointType(1), PointType::Smooth);
    EXPECT_EQ(path->GetPointType(2), PointType::Sharp); // the record's default
    auto* edge = dynamic_cast<Engine::Physics2D::EdgeCollider2D*>(path->collider());
    ASSERT_NE(edge, nullptr);
    // The test never calls Rebuild: loading built the edge. The smooth middle point bends both
    // spans, giving the first vertex plus kSmoothSubdivisions for each span.
    EXPECT_EQ(edge->points().size(), static_cast<std::size_t>(1 + 2 * Engine::Terrain::kSmoothSubdivisions));
    EXPECT_EQ(edge->sceneObject().layer(), Engine::Physics2D::LayerMask::NameToLayer("Terrains"));
}

TEST_F(TerrainComponentsTest, ABadPointFailsTheLoadNamingTheField) {
    Runtime::Status<Engine::ContentStatus> result = Load(R"({"points": [{"x": 0, "y": 0, "type": "sharp"}]})");
    EXPECT_EQ(result.code(), Engine::ContentStatus::TypeMismatch);
    // The message carries the index and the field, so the faulty point can be found in a long
    // list.
    EXPECT_NE(result.message().find("points[0].type"), std::string::npos) << result.message();
    // A failed load must not leave a half-made object in the scene.
    EXPECT_EQ(SceneObject::Find("Ground"), nullptr);
}

} // namespace
