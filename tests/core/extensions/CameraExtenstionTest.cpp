#include "core/extensions/CameraExtenstion.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Halvo::Core {
namespace {

using Engine::Vector3;

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraExtenstionTest : public testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetSize(1000, 500); }
    void TearDown() override { Engine::Screen::SetSize(1920, 1080); }

    Engine::Render::Camera* MakeCamera(Engine::Vector3 position) {
        auto* object = Engine::SceneObject::Create("camera");
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographicSize(5.0f);
        return camera;
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(CameraExtenstionTest, ThePointLiesOnThePlaneAtTheGivenDepth) {
    const Engine::Render::Camera* camera = MakeCamera({2.0f, 1.0f, -10.0f});
    // 10 x 5 pixels per unit: the view is 20 x 10 units around (2, 1).
    ExpectNear(CameraExtenstion::ScreenToWorld(*camera, {500.0f, 250.0f, 0.0f}), {2.0f, 1.0f, 0.0f});
    ExpectNear(CameraExtenstion::ScreenToWorld(*camera, {0.0f, 0.0f, 3.0f}), {-8.0f, -4.0f, 3.0f});
    // A plane behind the camera still gives its point.
    ExpectNear(CameraExtenstion::ScreenToWorld(*camera, {1000.0f, 500.0f, -20.0f}), {12.0f, 6.0f, -20.0f});
}

TEST_F(CameraExtenstionTest, TheDepthIsMeasuredAlongTheCamerasForward) {
    Engine::Render::Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f});
    camera->transform().SetEulerAngles({0.0f, 90.0f, 0.0f}); // looking along +x
    const Engine::Vector3 point = CameraExtenstion::ScreenToWorld(*camera, {500.0f, 250.0f, 4.0f});
    EXPECT_NEAR(point.x, 4.0f, 1e-3f);
}

} // namespace
} // namespace Halvo::Core
