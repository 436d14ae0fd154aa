#include "tests/game/player/TestLevel.h"

#include "game/player/HangChecker.h"
#include "platform/physics2d/PlatformEffector2D.h"
#include "platform/terrain/TerrainPath.h"

#include <optional>
#include <vector>

namespace Game::Player::Testing {
namespace {

using Engine::Vector2;
using Engine::Terrain::PointType;
using Engine::Terrain::TerrainPoint;

// A terrain of the case's own, away from the level (x < -10 is bare floor), on a game layer.
Engine::SceneObject* MakeTerrain(const char* name, Vector2 position, std::vector<TerrainPoint> points, bool closed,
                                 GameLayer layer) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(PhysicsUtils::GetLayer(layer));
    auto* path = object->AddComponent<Engine::Terrain::TerrainPath>();
    path->SetPoints(std::move(points));
    path->SetClosed(closed);
    path->Rebuild();
    return object;
}

class HangCheckerTest : public TestLevel {
protected:
    // The hero in the air at `feet`, facing left when `flipped`, after one step.
    Player* HangAt(Vector2 feet, bool flipped) {
        Player* hero = SpawnHero(feet, 0.0f, kKinematic);
        if (hero) {
            hero->IsFliped = flipped;
            Step();
        }
        return hero;
    }
};

struct LedgeCase {
    const char* name;
    Vector2 feet;
    bool flipped;
    // The hang point that puts the facing hand on the corner, or none when the corner is refused.
    std::optional<Vector2> hangPoint;
};

class LedgeTest : public HangCheckerTest, public ::testing::WithParamInterface<LedgeCase> {};

// The block's points run counter-clockwise; its top corners are (6, 2) and (10, 2). The hands are 0.5 to the side
// of the feet and 1.9 above them.
TEST_P(LedgeTest, ALedgeCornerIsGrabbedOnlyFacingAwayFromTheBlocksTop) {
    const LedgeCase& c = GetParam();
    Player* hero = HangAt(c.feet, c.flipped);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    EXPECT_EQ(hero->IsInHangTrigger, c.hangPoint.has_value());
    if (!c.hangPoint) {
        EXPECT_EQ(body.GetLastHangCollider(), nullptr);
        return;
    }
    EXPECT_TRUE(hero->IsJumpOn) << "a ledge can be climbed";
    EXPECT_EQ(body.GetLastHangCollider(), LevelCollider("Block"));
    EXPECT_NEAR(body.GetHangPoint().x, c.hangPoint->x, 1e-4f);
    EXPECT_NEAR(body.GetHangPoint().y, c.hangPoint->y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Block, LedgeTest,
                         ::testing::Values(LedgeCase{"TopLeftFacingRight", {5.0f, 0.5f}, false, Vector2{5.5f, 0.1f}},
                                           LedgeCase{"TopRightFacingLeft", {11.0f, 0.5f}, true, Vector2{10.5f, 0.1f}},
                                           LedgeCase{"TopLeftFacingLeft", {6.6f, 0.3f}, true, std::nullopt},
                                           LedgeCase{"TopRightFacingRight", {9.4f, 0.3f}, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    std::vector<TerrainPoint> points;
};

class CornerShapeTest : public HangCheckerTest, public ::testing::WithParamInterface<ShapeCase> {};

// The same top-left corner at (-14, 2) within reach of a hero facing right, on blocks that are no ledge.
TEST_P(CornerShapeTest, NoCornerOfTheBlockIsGrabbed) {
    MakeTerrain("Odd", {-14.0f, 0.0f}, GetParam().points, true, GameLayer::Terrains);
    Player* hero = HangAt({-15.0f, 0.5f}, false);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->IsInHangTrigger);
    EXPECT_EQ(Body(*hero).GetLastHangCollider(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CornerShapeTest,
    ::testing::Values(ShapeCase{"Clockwise", {{0, 0}, {0, 2}, {4, 2}, {4, 0}}},
                      ShapeCase{"SmoothCorner", {{0, 0}, {4, 0}, {4, 2}, {0, 2, PointType::Smooth}}},
                      ShapeCase{"SmoothSymmetricCorner", {{0, 0}, {4, 0}, {4, 2}, {0, 2, PointType::SmoothSymmetric}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HookCase {
    const char* hook;
    bool flipped;
    bool grabbed;
};

class HookSideTest : public HangCheckerTest, public ::testing::WithParamInterface<HookCase> {};

// Each hook is at y = 4; the facing sensor covers it from 0.5 beside it and 2 below.
TEST_P(HookSideTest, AOneSidedHookIsGrabbedOnlyFromItsSide) {
    const HookCase& c = GetParam();
    Engine::SceneObject* hook = Engine::SceneObject::Find(c.hook);
    ASSERT_NE(hook, nullptr);
    const float x = hook->transform().position().x + (c.flipped ? 0.5f : -0.5f);
    Player* hero = HangAt({x, 2.0f}, c.flipped);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    EXPECT_EQ(hero->IsInHangTrigger, c.grabbed);
    if (!c.grabbed)
        return;
    EXPECT_FALSE(hero->IsJumpOn) << "a hook is no ledge";
    EXPECT_EQ(body.GetLastHangCollider(), LevelCollider(c.hook));
    // The top centre of the hook's 0.4 box, under the facing hand (0.5 beside, 1.9 above the feet).
    const Vector2 expected{hook->transform().position().x + (c.flipped ? 0.5f : -0.5f), 4.2f - 1.9f};
    EXPECT_NEAR(body.GetHangPoint().x, expected.x, 1e-4f);
    EXPECT_NEAR(body.GetHangPoint().y, expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookSideTest,
                         ::testing::Values(HookCase{"HookRight", false, true}, HookCase{"HookRight", true, false},
                                           HookCase{"HookLeft", false, false}, HookCase{"HookLeft", true, true},
                                           HookCase{"HookDouble", false, true}, HookCase{"HookDouble", true, true},
                                           HookCase{"HookMirrored", false, false},
                                           HookCase{"HookMirrored", true, true}),
                         [](const auto& info) {
                             return std::string(info.param.hook) + (info.param.flipped ? "FacingLeft" : "FacingRight");
                         });

// The one-way platform runs from (14, 3) to (18, 3); the facing sensor's centre is 0.8 ahead of the feet, so the
// point grabbed is on the edge at x = 15.3.
TEST_F(HangCheckerTest, AOneWayPlatformIsGrabbedAtTheSensorsX) {
    Player* hero = HangAt({14.5f, 1.5f}, false);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    EXPECT_TRUE(hero->IsInHangTrigger);
    EXPECT_TRUE(hero->IsJumpOn);
    EXPECT_EQ(body.GetLastHangCollider(), LevelCollider("OneWay"));
    EXPECT_NEAR(body.GetHangPoint().x, 15.3f + 14.5f - 15.0f, 1e-4f);
    EXPECT_NEAR(body.GetHangPoint().y, 3.0f + 1.5f - 3.4f, 1e-4f);
}

struct UprightCase {
    const char* name;
    float sensorX; // relative to the upright segment
};

class UprightPlatformTest : public HangCheckerTest, public ::testing::WithParamInterface<UprightCase> {};

// A platform piece from (-14, 3) straight up to (-14, 5) has no point at the sensor's x: nothing is grabbed, and
// no undefined number reaches the hang point.
TEST_P(UprightPlatformTest, AnUprightPlatformSegmentIsNeverGrabbed) {
    MakeTerrain("Upright", {-14.0f, 3.0f}, {{0, 0}, {0, 2}}, false, GameLayer::Platforms)
        ->AddComponent<Engine::Physics2D::PlatformEffector2D>();
    Player* hero = HangAt({-14.0f + GetParam().sensorX - 0.8f, 4.0f - 1.8f}, false);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    EXPECT_FALSE(hero->IsInHangTrigger);
    EXPECT_EQ(body.GetLastHangCollider(), nullptr);
    EXPECT_FALSE(Sensor<HangChecker>(*hero, "HangRight")->pointValid());
    EXPECT_EQ(body.GetHangPoint(), Vector2{});
}

INSTANTIATE_TEST_SUITE_P(Sensor, UprightPlatformTest,
                         ::testing::Values(UprightCase{"Beside", 0.5f}, UprightCase{"OnIt", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HangCheckerTest, AnAcceptedPointIsLatchedUntilClearedAndItsColliderLeaves) {
    Player* hero = HangAt({5.0f, 0.5f}, false);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    auto* sensor = Sensor<HangChecker>(*hero, "HangRight");
    ASSERT_TRUE(hero->IsInHangTrigger);
    EXPECT_EQ(sensor->point(), Engine::Vector3(6.0f, 2.0f, 0.0f));
    EXPECT_FALSE(sensor->CheckNewPoint({6.3f, 2.0f, 0.0f})) << "0.09 is not farther than 0.1";
    EXPECT_TRUE(sensor->CheckNewPoint({6.4f, 2.0f, 0.0f}));

    body.HangPoint = {};
    Step(3);
    EXPECT_TRUE(hero->IsInHangTrigger);
    EXPECT_EQ(body.HangPoint, Vector2{}) << "the latched ledge is not taken again";

    body.ClearLastHangPoint();
    Teleport(*hero, {0.0f, 0.5f});
    Step();
    EXPECT_EQ(body.GetLastHangCollider(), nullptr) << "the ledge left the sensor";
    EXPECT_FALSE(hero->IsInHangTrigger);
    Teleport(*hero, {5.0f, 0.5f});
    Step();
    EXPECT_TRUE(hero->IsInHangTrigger);
    EXPECT_NEAR(body.GetHangPoint().x, 5.5f, 1e-4f) << "taken again";
}

TEST_F(HangCheckerTest, OnTheGroundOrJumpingNothingIsInReach) {
    Player* hero = HangAt({5.0f, 0.5f}, false);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->IsInHangTrigger);
    hero->IsOnGround = true;
    Step();
    EXPECT_FALSE(hero->IsInHangTrigger) << "landing clears it in that frame";
    hero->IsOnGround = false;
    hero->IsJump = true;
    hero->IsInHangTrigger = true;
    Step();
    EXPECT_FALSE(hero->IsInHangTrigger);
}

} // namespace
} // namespace Game::Player::Testing
