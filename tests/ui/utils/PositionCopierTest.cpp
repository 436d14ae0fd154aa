/*
 * Checks that a copier component puts its object at a followed transform's position plus a scaled
 * offset, either in world space or projected to the screen. The fixture wires one followed object
 * to one copier. Each test then changes the settings or the followed position and ticks the world,
 * because the result is read after a tick.
 */
#include "ui/utils/PositionCopier.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class PositionCopierTest : public ::testing::Test {
protected:
    PositionCopierTest() {
        followed = &Engine::SceneObject::Create("hero")->transform();
        followed->SetPosition({10.0f, 20.0f, 0.0f});
        auto* holder = Engine::SceneObject::Create("holder");
        holder->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        // The parent's scale of 2 gives the badge a world scale of (6, 2, 1) beside its local (3,
        // 1, 1), so the two scales cannot be confused unnoticed.
        auto* object = Engine::SceneObject::Create("badge", holder);
        object->transform().SetLocalScale({3.0f, 1.0f, 1.0f});
        copier = object->AddComponent<UI::Utils::PositionCopier>();
        copier->SetTransform(followed);
        copier->SetOffset({1.0f, 1.0f, 0.0f});
    }

    Halvo::Testing::TestWorld world;
    Engine::Transform* followed = nullptr;
    UI::Utils::PositionCopier* copier = nullptr;
};

} // namespace

TEST_F(PositionCopierTest, FollowsEveryFrameAtAnOffsetScaledByItsOwnAndItsWorldScale) {
    world.Tick();
    // x: 1 x (3 local x 6 world); y: 1 x (1 local x 2 world).
    EXPECT_EQ(copier->transform().position(), (Engine::Vector3{28.0f, 22.0f, 0.0f}));
    // The offset still comes to (18, 2), so x is -10 + 18 = 8 and y is 0 + 2 = 2.
    followed->SetPosition({-10.0f, 0.0f, 0.0f});
    world.Tick();
    EXPECT_EQ(copier->transform().position(), (Engine::Vector3{8.0f, 2.0f, 0.0f}));
}

TEST_F(PositionCopierTest, OntoTheScreenItStaysPutWithoutAMainCamera) {
    copier->SetFromWorldToUI(true);
    // Read before the first tick, while the copier has not yet followed anything.
    const Engine::Vector3 before = copier->transform().position();
    world.Tick(0.02, 3);
    EXPECT_EQ(copier->transform().position(), before);
}

TEST_F(PositionCopierTest, OntoTheScreenThroughTheMainCamera) {
    auto* cameraObject = Engine::SceneObject::Create("camera");
    cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Engine::Render::Camera>();
    camera->SetOrthographic(true);
    copier->SetFromWorldToUI(true);
    world.Tick();
    // The projected point is the offset position that the first test expects in world space.
    EXPECT_EQ(copier->transform().position(), camera->WorldToScreenPoint({28.0f, 22.0f, 0.0f}));
}
