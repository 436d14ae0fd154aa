/*
 * Tests a camera that is scrolled over a strip of map by drags, by the glide after a flick, by
 * timed scrolls and by jumps, always within bounds worked out from the strip and the view. The
 * fixture builds the camera, one sprite as the ground and the scroller, then ticks once so that
 * the bounds are set before a test begins. Helpers turn world distances into the screen positions
 * and pointer deltas that the scroller takes. Ticks with chosen frame times then drive the glides
 * and timed scrolls.
 */
#include "ui/map/CameraScroller.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using UI::Map::CameraScroller;
using UI::Map::ScrollType;

// A strip 40 wide and 10 high centred on the origin, seen with an aspect of 2: the camera centre may range over
// x in [-10, 10] at y 0.
class CameraScrollerTest : public ::testing::Test {
protected:
    // Camera and content must be set before the tick, after which the tests expect the bounds to
    // be ready. The view is 10 high and 20 wide, so the centre stays 10 from each end of the
    // strip: -20 + 10 = -10 and 20 - 10 = 10.
    explicit CameraScrollerTest(float stripWidth = 40.0f) {
        Engine::Screen::SetSize(800, 400);
        auto* cameraObject = Engine::SceneObject::Create("camera");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        camera->SetAspect(2.0f);
        // Starts off the strip's centre line, so that a later y of 0 proves the scroller moved the
        // camera there.
        cameraObject->transform().SetPosition({0.0f, 3.0f, -10.0f});
        auto* content = Engine::SceneObject::Create("map");
        auto* sprite = Engine::SceneObject::Create("ground", content)->AddComponent<Engine::Render::SpriteRenderer>();
        sprite->SetSize({stripWidth, 10.0f});
        scroller = Engine::SceneObject::Create("scroller")->AddComponent<CameraScroller>();
        scroller->SetCamera(camera);
        scroller->SetContent(&content->transform());
        world.Tick();
    }

    Engine::Vector3 cameraPosition() const { return camera->transform().position(); }
    // Screen position of a world point, at the depth of the map.
    Engine::Vector3 Screen(float x, float y) const {
        Engine::Vector3 screen = camera->WorldToScreenPoint({x, y, 0.0f});
        return screen;
    }
    // A drag step that moves the finger by (dx, dy) world units.
    Engine::UI::PointerEventData Drag(float dx, float dy) const {
        // Both points are projected with the camera where it is now, so build each step just
        // before it is processed. With 400 pixels showing 10 units, a unit is 40 pixels: Drag(-3,
        // 4) gives a delta of (-120, 160).
        const Engine::Vector3 from = Screen(cameraPosition().x, cameraPosition().y);
        const Engine::Vector3 to = Screen(cameraPosition().x + dx, cameraPosition().y + dy);
        Engine::UI::PointerEventData data;
        data.position = {to.x, to.y};
        data.delta = {to.x - from.x, to.y - from.y};
        return data;
    }
    // No tick passes between beginning and end, so the speed of the flick depends on the frame
    // time of the last tick before it. Tests set that with world.Tick first.
    void Flick(float dx) {
        scroller->BeginDrag({});
        scroller->ProcessDrag(Drag(dx, 0.0f));
        scroller->EndDrag({});
    }

    Halvo::Testing::TestWorld world;
    Engine::Render::Camera* camera = nullptr;
    CameraScroller* scroller = nullptr;
};

class NarrowStripTest : public CameraScrollerTest {
protected:
    // With a strip 10 wide the same sums cross over: the minimum is -5 + 10 = 5 and the maximum 5
    // - 10 = -5.
    NarrowStripTest()
        : CameraScrollerTest(10.0f) {}
};

} // namespace

TEST_F(CameraScrollerTest, BoundsFitTheStripHeightAndStartAtItsLeftEnd) {
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(scroller->minX(), -10.0f);
    EXPECT_FLOAT_EQ(scroller->maxX(), 10.0f);
    EXPECT_FLOAT_EQ(scroller->minY(), 0.0f);
    EXPECT_FLOAT_EQ(scroller->maxY(), 0.0f);
    EXPECT_EQ(cameraPosition(), (Engine::Vector3{-10.0f, 0.0f, -10.0f}));
}

TEST_F(CameraScrollerTest, ADragMovesTheCameraOneToOneInXOnlyAndStopsAtTheBounds) {
    scroller->BeginDrag({});
    // The finger goes 3 to the left, so the camera goes 3 to the right, from -10 to -7. The
    // vertical part is dropped because both y bounds are 0.
    scroller->ProcessDrag(Drag(-3.0f, 4.0f));
    EXPECT_NEAR(cameraPosition().x, -7.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cameraPosition().y, 0.0f);
    // Unclamped, this step would end at -7 + 30 = 23 and the next one at 10 - 50 = -40.
    scroller->ProcessDrag(Drag(-30.0f, -4.0f));
    EXPECT_FLOAT_EQ(cameraPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(cameraPosition().y, 0.0f);
    scroller->ProcessDrag(Drag(50.0f, 0.0f));
    EXPECT_FLOAT_EQ(cameraPosition().x, -10.0f);
}

TEST_F(CameraScrollerTest, AFlickGlidesOnSlowingByItsShareEverySecondAndHoldsAtTheBound) {
    world.Tick(0.1);
    Flick(-0.5f); // 0.5 units in a 0.1 s frame: 5 units per second, weighted 0.8
    EXPECT_EQ(scroller->scrollType(), ScrollType::ScrollFinishing);
    const float released = scroller->scrollVelocity().x;
    // The velocity has the finger's sign, so it is negative while the camera glides towards larger
    // x.
    EXPECT_LT(released, 0.0f);
    const float before = cameraPosition().x;
    world.Tick(0.1, 10);
    EXPECT_GT(cameraPosition().x, before);
    // Ten steps of 0.1 s at 20 % per second.
    EXPECT_NEAR(scroller->scrollVelocity().x, released * std::pow(0.98f, 10.0f), 1e-3f);

    // A fast flick to the right end: the camera stops at the bound, does not bounce, and keeps gliding state while
    // the speed dies away.
    world.Tick(0.01);
    // After a 0.01 s frame, 5 units make 500 units per second before weighting, far more than is
    // needed to reach the right bound.
    Flick(-5.0f);
    world.Tick(0.1, 60);
    EXPECT_FLOAT_EQ(cameraPosition().x, 10.0f);
    world.Tick(0.1, 5);
    EXPECT_FLOAT_EQ(cameraPosition().x, 10.0f);
    EXPECT_NE(scroller->scrollVelocity().x, 0.0f);
}

TEST_F(CameraScrollerTest, BeginningADragStopsTheGlideAtOnce) {
    world.Tick(0.1);
    Flick(-1.0f);
    world.Tick(0.1);
    scroller->BeginDrag({});
    EXPECT_EQ(scroller->scrollType(), ScrollType::Idle);
    EXPECT_EQ(scroller->scrollVelocity(), (Engine::Vector2{}));
    const Engine::Vector3 held = cameraPosition();
    world.Tick(0.1, 5);
    EXPECT_EQ(cameraPosition(), held);
}

TEST_F(CameraScrollerTest, AnAnimatedScrollIgnoresDragsAndEndsAtTheClampedTarget) {
    // The target's y of 2 lies outside the bounds and is clamped to 0, while its x of 4 is kept.
    // The ticks add up to 0.5 s, by which time the scroll has ended.
    scroller->ScrollToPosition(Screen(4.0f, 2.0f));
    EXPECT_EQ(scroller->scrollType(), ScrollType::ScrollToPosition);
    world.Tick(0.1);
    const Engine::Vector3 during = cameraPosition();
    scroller->BeginDrag({});
    scroller->ProcessDrag(Drag(5.0f, 0.0f));
    scroller->EndDrag({});
    EXPECT_EQ(scroller->scrollType(), ScrollType::ScrollToPosition);
    world.Tick(0.1, 4);
    EXPECT_NE(cameraPosition(), during);
    EXPECT_EQ(scroller->scrollType(), ScrollType::Idle);
    EXPECT_NEAR(cameraPosition().x, 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cameraPosition().y, 0.0f);

    scroller->BeginDrag({});
    // Drags work again once the scroll is over: a finger moving 1 to the right takes the camera
    // from 4 back to 3.
    scroller->ProcessDrag(Drag(1.0f, 0.0f));
    EXPECT_NEAR(cameraPosition().x, 3.0f, 1e-3f);
}

TEST_F(CameraScrollerTest, ANewScrollReplacesTheRunningOne) {
    scroller->ScrollToPosition(Screen(8.0f, 0.0f));
    world.Tick(0.15);
    // The target is projected again here because the camera has moved since the first scroll
    // began, and the same screen point would now mean another place on the map.
    scroller->ScrollToPosition(Screen(-2.0f, 0.0f));
    // Past the end of the first scroll, not of the second: still scrolling.
    world.Tick(0.2);
    EXPECT_EQ(scroller->scrollType(), ScrollType::ScrollToPosition);
    world.Tick(0.1, 3);
    EXPECT_EQ(scroller->scrollType(), ScrollType::Idle);
    EXPECT_NEAR(cameraPosition().x, -2.0f, 1e-3f);
}

TEST_F(CameraScrollerTest, AnAnimatedScrollRunsOnRealTimeWhileTheGameIsPaused) {
    // Scaled time stands still at zero, so only a scroll that counts unscaled time can arrive.
    Engine::Time::SetTimeScale(0.0);
    scroller->ScrollToPosition(Screen(6.0f, 0.0f));
    world.Tick(0.1, 4);
    Engine::Time::SetTimeScale(1.0);
    EXPECT_NEAR(cameraPosition().x, 6.0f, 1e-3f);
}

TEST_F(CameraScrollerTest, AJumpPutsTheCameraAtOnceAndFarTestsMeasureHalfAViewWidth) {
    scroller->SetToPosition(Screen(0.0f, 0.0f));
    EXPECT_EQ(scroller->scrollType(), ScrollType::Idle);
    EXPECT_NEAR(cameraPosition().x, 0.0f, 1e-3f);
    // Half the view's width is 5 x 2 = 10.
    EXPECT_TRUE(scroller->IsFarFromPosition(Screen(-10.0f, 0.0f), true, false));
    // The camera is at 0. The point exactly 10 away counted as far, so the limit itself is
    // included, and 9.5 falls short of it.
    EXPECT_FALSE(scroller->IsFarFromPosition(Screen(-9.5f, 0.0f), true, false));
    // The first flag picks the side: true asks about points to the left, false about points to the
    // right. A point on the other side is not far, whatever its distance.
    EXPECT_TRUE(scroller->IsFarFromPosition(Screen(10.0f, 0.0f), false, false));
    EXPECT_FALSE(scroller->IsFarFromPosition(Screen(10.0f, 0.0f), true, false));
    // Clamped into the bounds, a point far to the right is no farther than the right bound.
    scroller->SetToPosition(Screen(2.0f, 0.0f));
    // From 2, the raw point is 23 away. With the last flag set it is first clamped to the bound at
    // 10, which leaves 8, less than the limit of 10.
    EXPECT_TRUE(scroller->IsFarFromPosition(Screen(25.0f, 0.0f), false, false));
    EXPECT_FALSE(scroller->IsFarFromPosition(Screen(25.0f, 0.0f), false, true));
}

TEST_F(NarrowStripTest, AStripNarrowerThanTheViewPinsLeftTargetsToTheMinimumAndOthersToTheMaximum) {
    ASSERT_GT(scroller->minX(), scroller->maxX());
    // The lower bound is tested first: a target of 4 is below the minimum of 5 and gives 5, while
    // a target of 6 passes that test, exceeds the maximum of -5 and gives -5.
    scroller->SetToPosition(Screen(scroller->minX() - 1.0f, 0.0f));
    EXPECT_NEAR(cameraPosition().x, scroller->minX(), 1e-3f);
    scroller->SetToPosition(Screen(scroller->minX() + 1.0f, 0.0f));
    EXPECT_NEAR(cameraPosition().x, scroller->maxX(), 1e-3f);
}
