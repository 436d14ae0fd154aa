#include "core/extensions/WorldOrthoCameraScale.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

class WorldOrthoCameraScaleTest : public testing::Test {
protected:
    void TearDown() override { Engine::Screen::SetSize(1920, 1080); }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* object = Engine::SceneObject::Create("camera");
    Engine::Render::Camera* camera = object->AddComponent<Engine::Render::Camera>();
    WorldOrthoCameraScale* scale = object->AddComponent<WorldOrthoCameraScale>();
};

TEST_F(WorldOrthoCameraScaleTest, DefaultsGoFromTheNarrowSizeToTheWideOne) {
    struct Case {
        float aspect;
        float size;
    };
    const Case cases[] = {{1.0f, 10.24f}, {1.25f, 10.24f},       {4.0f / 3.0f, 10.24f},
                          {1.5f, 9.28f},  {16.0f / 9.0f, 7.68f}, {2.0f, 7.68f}};
    for (const Case& c : cases) {
        camera->SetAspect(c.aspect);
        scale->Apply(*camera);
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4f) << c.aspect;
    }
}

TEST_F(WorldOrthoCameraScaleTest, OtherReferencesAndRange) {
    scale->SetReferenceAspects({1.0f, 1.0f}, {3.0f, 1.0f});
    scale->SetOrthographicSizeRange({2.0f, 6.0f});
    camera->SetAspect(2.0f);
    scale->Apply(*camera);
    EXPECT_NEAR(camera->orthographicSize(), 4.0f, 1e-5f);
}

TEST_F(WorldOrthoCameraScaleTest, FollowsTheScreenEveryFrame) {
    Engine::Screen::SetSize(1500, 1000);
    world.Tick();
    EXPECT_NEAR(camera->orthographicSize(), 9.28f, 1e-4f);

    Engine::Screen::SetSize(2000, 1000);
    world.Tick();
    EXPECT_NEAR(camera->orthographicSize(), 7.68f, 1e-4f);
}

} // namespace
} // namespace Halvo::Core
