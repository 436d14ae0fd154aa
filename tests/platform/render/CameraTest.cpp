/*
 * Checks how cameras convert between screen, viewport and world coordinates, which camera counts
 * as the main one, and what a camera can see. The conversion tests compare worked positions and
 * also go from screen to world and back, for orthographic and perspective views, straight and
 * turned. The frustum tests take the planes from a camera, test boxes against them, and finally
 * ask a renderer whether it is visible. Expected values rest on the screen size that the fixture
 * sets, so a test that changes it must work out its own.
 */
#include "platform/render/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::SceneObject;
using Engine::Screen;
using Engine::Vector3;
using Engine::Render::Camera;

// Compares per axis, so the error may reach the tolerance on all three at once.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static state that outlives a test, so it is set before and put back after
    // each one.
    void SetUp() override { Screen::SetSize(1920, 1080); }
    void TearDown() override { Screen::SetSize(1920, 1080); }

    // By default the camera sits at z = -10 looking along +z, so the plane z = 0 is at depth 10,
    // and its tag makes it a candidate for Camera::main.
    Camera* MakeCamera(const char* name, Engine::Vector3 position = {0.0f, 0.0f, -10.0f},
                       const char* tag = "MainCamera") {
        auto* object = SceneObject::Create(name);
        object->SetTag(tag);
        object->transform().SetPosition(position);
        return object->AddComponent<Camera>();
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheViewEdges) {
    Camera* camera = MakeCamera("cam", {2.0f, 3.0f, -10.0f});
    camera->SetOrthographicSize(5.0f);
    // The orthographic size is half the view height; times the aspect it gives half the width, 5 *
    // 1.778 = 8.889.
    const float halfWidth = 5.0f * 1920.0f / 1080.0f;
    // The z of a screen point is its depth in front of the camera: -10 + 10 = 0. Screen y grows
    // upwards, so (0, 0) is the bottom left corner.
    ExpectNear(camera->ScreenToWorldPoint({960.0f, 540.0f, 10.0f}), {2.0f, 3.0f, 0.0f});
    ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {2.0f - halfWidth, -2.0f, 0.0f});
    ExpectNear(camera->ScreenToWorldPoint({1920.0f, 1080.0f, 10.0f}), {2.0f + halfWidth, 8.0f, 0.0f});
    // y = 8 is the camera's 3 plus the size 5, the top edge, which is 1 in viewport terms. The z
    // stays a depth in world units.
    ExpectNear(camera->WorldToViewportPoint({2.0f, 8.0f, 0.0f}), {0.5f, 1.0f, 10.0f});
    ExpectNear(camera->ViewportToWorldPoint({0.0f, 0.5f, 10.0f}), {2.0f - halfWidth, 3.0f, 0.0f});
    EXPECT_EQ(camera->pixelWidth(), 1920);
    EXPECT_EQ(camera->pixelHeight(), 1080);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripAtSeveralSizesAndAspects) {
    struct Case {
        int width, height;
        float size;
        Engine::Vector3 position;
        float turnDegrees;
    };
    const Case cases[] = {
        {1920, 1080, 5.0f, {0.0f, 0.0f, -10.0f}, 0.0f},    {1024, 768, 10.24f, {4.0f, -2.0f, -10.0f}, 0.0f},
        {2400, 1080, 7.68f, {-30.0f, 5.0f, -20.0f}, 0.0f}, {750, 1334, 3.0f, {1.0f, 1.0f, -5.0f}, 90.0f},
        {1280, 720, 1.0f, {0.5f, 0.25f, -1.0f}, 30.0f},
    };
    const Engine::Vector3 screenPoints[] = {{0.0f, 0.0f, 10.0f}, {100.0f, 700.0f, 3.0f}, {640.0f, 360.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
        // Set before the camera is made, because its aspect is expected to follow the screen.
        Screen::SetSize(c.width, c.height);
        Camera* camera = MakeCamera("cam", c.position);
        camera->transform().SetEulerAngles({0.0f, 0.0f, c.turnDegrees});
        camera->SetOrthographicSize(c.size);
        EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
        for (Engine::Vector3 screen : screenPoints) {
            const Engine::Vector3 world = camera->ScreenToWorldPoint(screen);
            // Screen results are in pixels and viewport results run from 0 to 1, hence the much
            // tighter tolerance for the second check.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
            ExpectNear(camera->WorldToViewportPoint(world), camera->ScreenToViewportPoint(screen), 1e-5f);
        }
        // One screen height spans twice the orthographic size in the camera's up direction.
        const Engine::Vector3 bottom = camera->ScreenToWorldPoint({0.0f, 0.0f, 1.0f});
        const Engine::Vector3 top = camera->ScreenToWorldPoint({0.0f, static_cast<float>(c.height), 1.0f});
        EXPECT_NEAR(Engine::Vector3::Distance(bottom, top), 2.0f * c.size, 1e-3f);
        // Removes this case's camera, so that the next case starts without it.
        Engine::Object::DestroyImmediate(&camera->sceneObject());
    }
}

TEST_F(CameraTest, AnAspectSetByHandWinsUntilReset) {
    Camera* camera = MakeCamera("cam");
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    // The default size of 5 times the aspect of 1.5 puts the right edge at 7.5, although the
    // screen itself is wider.
    ExpectNear(camera->ViewportToWorldPoint({1.0f, 0.5f, 10.0f}), {7.5f, 0.0f, 0.0f});
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraTest, ARayFromTheScreenStartsOnTheNearPlaneAndLooksForward) {
    Camera* camera = MakeCamera("cam", {1.0f, 2.0f, -10.0f});
    // The z of 99 must have no effect: the ray begins at the near plane whatever depth is passed.
    const Engine::Render::Ray ray = camera->ScreenPointToRay({960.0f, 540.0f, 99.0f});
    ExpectNear(ray.origin, {1.0f, 2.0f, -10.0f + camera->nearClipPlane()});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
    float enter = 0.0f;
    // This plane is z = 0, straight ahead of the camera, so the ray meets it at the camera's own x
    // and y.
    EXPECT_TRUE(Engine::Render::Plane({0.0f, 0.0f, 1.0f}, Engine::Vector3::zero()).Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), {1.0f, 2.0f, 0.0f});
    // The plane x = 0 is parallel to the ray: there is no hit, and the distance left over from the
    // previous call is reset to 0.
    EXPECT_FALSE(Engine::Render::Plane({1.0f, 0.0f, 0.0f}, Engine::Vector3::zero()).Raycast(ray, enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST_F(CameraTest, APerspectiveViewWidensWithDistance) {
    // A 90 degree opening: the view at distance z is 2z high and 2z·aspect wide.
    Camera* camera = MakeCamera("cam", {2.0f, 3.0f, -10.0f});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f);
    // Screen coordinates still run to 1920 by 1080; the fixed aspect changes just how much of the
    // world that width covers.
    camera->SetAspect(2.0f);
    struct Case {
        Engine::Vector3 screen, world;
    };
    // Worked example for the last row: at depth 4 the view reaches 8 sideways and 4 up. Pixel 1440
    // of 1920 is half way from the centre to the right edge, so x = 2 + 4 = 6; pixel 270 of 1080
    // is half way down, so y = 3 - 2 = 1; z = -10 + 4 = -6.
    const Case cases[] = {
        {{960.0f, 540.0f, 23.0f}, {2.0f, 3.0f, 13.0f}},     // the centre lies on the view axis
        {{0.0f, 0.0f, 23.0f}, {-44.0f, -20.0f, 13.0f}},     // bottom left at 23: 46 to the side, 23 down
        {{1920.0f, 1080.0f, 23.0f}, {48.0f, 26.0f, 13.0f}}, // top right
        {{0.0f, 0.0f, 1.0f}, {0.0f, 2.0f, -9.0f}},          // the same corner near the eye
        {{1440.0f, 270.0f, 4.0f}, {6.0f, 1.0f, -6.0f}},     // a quarter in from the right and bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y << " at " << c.screen.z);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, APerspectiveCameraRoundTripsWhenTurnedAndItsRaysLeaveTheEye) {
    Camera* camera = MakeCamera("cam", {1.0f, -2.0f, -23.0f});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60.0f);
    // Turning about all three axes makes sure that the conversions use the full rotation.
    camera->transform().SetEulerAngles({10.0f, -20.0f, 30.0f});
    const Engine::Vector3 eye = camera->transform().position();
    const Engine::Vector3 screenPoints[] = {{0.0f, 0.0f, 23.0f}, {100.0f, 700.0f, 3.0f}, {1920.0f, 1080.0f, 0.5f}};
    for (Engine::Vector3 screen : screenPoints) {
        SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y << " at " << screen.z);
        const Engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
        const Engine::Render::Ray ray = camera->ScreenPointToRay(screen);
        // The ray starts where the same pixel meets the near plane, not at the eye itself.
        ExpectNear(ray.origin, camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()}));
        // Perspective rays spread out from the eye, so the direction depends on the pixel.
        ExpectNear(ray.direction, (world - eye).normalized());
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first but without the main tag, so it must be passed over by main while still being
    // counted.
    Camera* untagged = MakeCamera("ui", {}, "Untagged");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object has the same effect as disabling the camera: it leaves both main and
    // the list of all cameras.
    second->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});

    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    // With the first camera destroyed, the second becomes main again once its object is active.
    Engine::Object::DestroyImmediate(&first->sceneObject());
    second->sceneObject().SetActive(true);
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, MainFollowsTagsAsTheyAreAndSceneOrderRatherThanTheOrderCamerasWereMade) {
    Camera* made = MakeCamera("made first", {}, "Untagged");
    Camera* later = MakeCamera("made later");
    EXPECT_EQ(Camera::main(), later);
    // Changes the tag after creation, so the result shows whether main reads the current tag. Both
    // cameras now qualify, and the earlier root wins.
    made->sceneObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::main(), made);
    // Below a root that comes after the other camera, the first made is second in the scene.
    made->transform().SetParent(&SceneObject::Create("holder")->transform());
    EXPECT_EQ(Camera::main(), later);
    // Leaves a single tagged camera, which is found even though it is now a child of another
    // object.
    later->sceneObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), made);
}

class FrustumTest : public CameraTest {
protected:
    // Runs the base SetUp first for the screen size. The planes are a snapshot: a test that
    // changes the camera has to calculate them again before using them.
    void SetUp() override {
        CameraTest::SetUp();
        camera = MakeCamera("cam");
        camera->SetAspect(2.0f); // view: x in [-10, 10], y in [-5, 5], z from -9.7 to 990
        planes = Engine::Render::GeometryUtility::CalculateFrustumPlanes(*camera);
    }
    Camera* camera = nullptr;
    Engine::Render::FrustumPlanes planes;
};

TEST_F(FrustumTest, BoxesInsideOrCrossingTheViewPassAndOthersDoNot) {
    struct Case {
        Engine::Vector3 center, size;
        bool visible;
    };
    // The boxes are 1 wide, so the one at 10.4 starts at 9.9, inside the edge at 10, and the one
    // at 10.6 starts at 10.1, outside. The last box has no corner in the view, so testing corners
    // alone would miss it.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, true},     // inside
        {{10.4f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, true},    // crosses the right edge
        {{10.6f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, false},   // past it
        {{0.0f, -5.6f, 0.0f}, {1.0f, 1.0f, 0.0f}, false},   // below
        {{0.0f, 0.0f, -12.0f}, {1.0f, 1.0f, 1.0f}, false},  // behind the camera
        {{0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 0.0f}, true}, // holds the whole view
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::Render::GeometryUtility::TestPlanesAABB(planes, Engine::Bounds(c.center, c.size)), c.visible)
            << c.center.x << "," << c.center.y << "," << c.center.z;
}

TEST_F(FrustumTest, APerspectiveViewWidensWithDistanceFromTheEye) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f); // at a distance d the view reaches d up and 2·d to the side
    camera->SetFarClipPlane(100.0f);
    // The planes from SetUp still describe the orthographic view.
    planes = Engine::Render::GeometryUtility::CalculateFrustumPlanes(*camera);
    struct Case {
        Engine::Vector3 center;
        bool visible;
    };
    // The boxes reach 0.25 to each side of their centre. At z = 0 the depth is 10, so 19 is inside
    // the limit of 20 while 21 - 0.25 = 20.75 is past it; z = 91 is at depth 101, beyond the far
    // plane at 100.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},   {{19.0f, 0.0f, 0.0f}, true},   // 10 in front: x up to 20
        {{21.0f, 0.0f, 0.0f}, false}, {{0.0f, 10.8f, 0.0f}, false},  // y up to 10
        {{39.0f, 0.0f, 10.0f}, true}, {{0.0f, 0.0f, -10.1f}, false}, // 20 in front: x up to 40; behind the eye
        {{0.0f, 0.0f, -9.5f}, true},  {{0.0f, 0.0f, 91.0f}, false},  // near plane 0.3 in front; past far
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::Render::GeometryUtility::TestPlanesAABB(planes, Engine::Bounds(c.center, {0.5f, 0.5f, 0.0f})),
                  c.visible)
            << c.center.x << "," << c.center.y << "," << c.center.z;

    // After the turn, a box 10 units along +x from the eye is straight ahead. The origin, visible
    // before, is now 10 to the side at almost no depth and falls outside.
    camera->transform().SetEulerAngles({0.0f, 90.0f, 0.0f}); // looking along +x
    planes = Engine::Render::GeometryUtility::CalculateFrustumPlanes(*camera);
    EXPECT_TRUE(
        Engine::Render::GeometryUtility::TestPlanesAABB(planes, Engine::Bounds({10.0f, 0.0f, -10.0f}, {1, 1, 1})));
    EXPECT_FALSE(
        Engine::Render::GeometryUtility::TestPlanesAABB(planes, Engine::Bounds({0.0f, 0.0f, 0.0f}, {1, 1, 1})));
}

TEST_F(FrustumTest, ARendererIsVisibleWhileAnEnabledCameraDrawingItsLayerSeesIt) {
    auto sprite = Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f});
    auto* object = SceneObject::Create("thing");
    auto* renderer = object->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetSprite(sprite);
    EXPECT_TRUE(renderer->isVisible());

    // The view ends at x = 10. No frame runs between these changes and the checks, so visibility
    // has to follow the current state.
    object->transform().SetPosition({30.0f, 0.0f, 0.0f});
    EXPECT_FALSE(renderer->isVisible());
    object->transform().SetPosition({0.0f, 0.0f, 0.0f});

    object->SetLayer(5);
    // Clears the bit of layer 5 alone. Each later step undoes the previous change first, so one
    // cause at a time hides the renderer.
    camera->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(renderer->isVisible());
    camera->SetCullingMask(~0);
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    // This is the sole camera in the scene, so without it nothing sees the renderer.
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
}

} // namespace
