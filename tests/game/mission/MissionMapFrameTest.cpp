/*
 * Checks the frame that MissionMapFrame builds around a level's terrain paths: its size, its
 * centre object and the map camera placed there. MakePath supplies paths with chosen points and
 * placements. One test computes a frame over two paths, the other covers a level whose path has no
 * points.
 */
#include "game/MissionMapFrame.h"

#include "game/Registration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "platform/terrain/TerrainPath.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// The placement goes to the object's transform only; the points are stored exactly as given.
Engine::Terrain::TerrainPath* MakePath(Engine::Vector3 placement, std::vector<Engine::Terrain::TerrainPoint> points) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Path");
    object->transform().SetPosition(placement);
    auto* path = object->AddComponent<Engine::Terrain::TerrainPath>();
    path->SetPoints(std::move(points));
    return path;
}

class MissionMapFrameTest : public ::testing::Test {
protected:
    MissionMapFrameTest() { Mission::RegisterTypes(); }

    Halvo::Testing::Scenario scenario;
};

TEST_F(MissionMapFrameTest, FramesEveryStoredPointOfEveryPathAndSizesTheMapCamera) {
    // The second path's placement is not applied: the points count as stored.
    const std::vector<Engine::Terrain::TerrainPath*> paths = {
        MakePath({}, {{-10.0f, 0.0f}, {30.0f, 2.0f}}),
        MakePath({100.0f, 100.0f, 0.0f}, {{5.0f, -4.0f}, {6.0f, 12.0f}}),
    };
    const auto camera = Engine::Template::Read(
        R"({"objects": [{"name": "MapCamera", "components": [{"type": "Camera", "fields": {"orthographic": true}}]}]})",
        "MapCamera.prefab.json");
    ASSERT_TRUE(camera.Ok()) << camera.message();
    Engine::SceneObject* level = Engine::SceneObject::Create("Level");
    auto* controller = Engine::SceneObject::Create("GameController", level);

    // Build gets the controller's root, which is the level object, so the centre ends up under the
    // level and not under the controller.
    MissionMapFrame frame;
    const Engine::Vector2 size = frame.Build(paths, controller->transform().root(), camera.value().get());

    EXPECT_EQ(size, Engine::Vector2(40.0f, 16.0f));
    Engine::Transform* center = frame.centerLevel();
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->sceneObject().name(), "CenterSceneForMap");
    EXPECT_EQ(center->parent(), &level->transform());
    EXPECT_EQ(center->position(), Engine::Vector3(10.0f, 4.0f, -20.0f));
    ASSERT_EQ(center->childCount(), 1);
    auto* mapCamera = center->GetChild(0)->sceneObject().GetComponent<Engine::Render::Camera>();
    ASSERT_NE(mapCamera, nullptr);
    EXPECT_EQ(mapCamera->transform().localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The half sides are 20 and 8.
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), 20.0f) << "the larger half side";
}

TEST_F(MissionMapFrameTest, ALevelWithoutPathPointsIsAFrameOfZeroSizeAtTheOrigin) {
    const std::vector<Engine::Terrain::TerrainPath*> paths = {MakePath({5.0f, 5.0f, 0.0f}, {})};
    MissionMapFrame frame;
    // Neither a root nor a camera is given, and the centre object is still created. The path's
    // placement of (5, 5) does not move it, and z stays at -20 as in the framed case.
    const Engine::Vector2 size = frame.Build(paths, nullptr, nullptr);
    EXPECT_EQ(size, Engine::Vector2(0.0f, 0.0f));
    ASSERT_NE(frame.centerLevel(), nullptr);
    EXPECT_EQ(frame.centerLevel()->position(), Engine::Vector3(0.0f, 0.0f, -20.0f));
}

} // namespace
} // namespace Game
