/*
 * Places a hero in TestLevel's physics level and checks what its PhysicsController makes of walls,
 * moving platforms, hang edges, layer switches, collider scaling and fly mode. The usual path is
 * to spawn the hero, Step() so that the sensors report their contacts, act through Player, and
 * read the outcome from the controller, the rigid body or the platform. Being near a platform only
 * makes it available; a separate TryAttach() call makes the hero follow it. Some tests feed the
 * controller directly instead, to reach counts or colliders the level would not produce.
 */
#include "tests/game/player/TestLevel.h"

#include "game/level/ExplosionPlatform.h"
#include "game/level/PlatformMover.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Player::Testing {
namespace {

using Engine::Vector2;

using PhysicsControllerTest = TestLevel;

// Beside the wall (x = 30) the right wall sensors sit at heights 0.5 and 1.5 above the feet; near the wall's top
// only the lower one sees it.
TEST_F(PhysicsControllerTest, TheHeroSlidesOnlyWhereBothWallSensorsOfTheFacingSideSeeTheWall) {
    // A kinematic hero without gravity stays at the height it is given, which fixes what the
    // sensors can see. With the feet at 9 they sit at 9.5 and 10.5, and only the lower one meets
    // the wall; with the feet at 5 they sit at 5.5 and 6.5, and both do.
    Player* hero = SpawnHero({29.5f, 9.0f}, 0.0f, kKinematic);
    auto* wall = LevelObject<Engine::Terrain::TerrainPath>("Wall");
    ASSERT_TRUE(hero && wall);
    PhysicsController& body = Body(*hero);
    // Sensor contacts are reported during a physics step, so the counts are out of date until one
    // has run after a spawn or a teleport.
    Step();
    EXPECT_EQ(body.RightWallCount(), 1);
    EXPECT_FALSE(hero->IsInSlideOnWallTrigger);
    EXPECT_EQ(body.GetSlideOnWallPath(), nullptr) << "one sensor is not a pair";

    Teleport(*hero, {29.5f, 5.0f});
    Step();
    EXPECT_EQ(body.RightWallCount(), 2);
    EXPECT_TRUE(hero->IsInSlideOnWallTrigger);
    EXPECT_EQ(body.GetSlideOnWallPath(), wall);
    EXPECT_EQ(body.GetSideSlideOnWall(), MoveType::Right);
    EXPECT_EQ(body.LeftWallCount(), 0);

    // Only the facing changes; the hero stays beside the wall. The path is looked up for the
    // facing side, so it becomes null although the right sensors are still at the wall.
    hero->IsFliped = true;
    Step();
    EXPECT_FALSE(hero->IsInSlideOnWallTrigger) << "facing away from the wall";
    EXPECT_EQ(body.GetSlideOnWallPath(), nullptr) << "the left side has no wall";
    hero->IsFliped = false;

    // Going back up drops the count from 2 to 1, so this covers losing a sensor, whereas the first
    // check covered never having had the second.
    Teleport(*hero, {29.5f, 9.0f});
    Step();
    EXPECT_EQ(body.RightWallCount(), 1) << "losing one sensor breaks the pair";
    EXPECT_FALSE(hero->IsInSlideOnWallTrigger);

    Teleport(*hero, {25.0f, 5.0f});
    Step();
    EXPECT_EQ(body.RightWallCount(), 0);
}

// Calls SetSlideOnWallPath() in place of the sensors: a path counts one sensor up and null counts
// one down, with the result kept between 0 and 2. The hero stands far from the wall and no step
// runs, so no real contact interferes.
TEST_F(PhysicsControllerTest, WallReportsStayWithinNoneAndAPair) {
    Player* hero = SpawnHero({0.0f, 5.0f}, 0.0f, kKinematic);
    auto* wall = LevelObject<Engine::Terrain::TerrainPath>("Wall");
    ASSERT_TRUE(hero && wall);
    PhysicsController& body = Body(*hero);
    // Two losses from zero would leave -2 without the lower limit, and the single report that
    // follows would then give -1 instead of the expected 1.
    body.SetSlideOnWallPath(MoveType::Left, nullptr);
    body.SetSlideOnWallPath(MoveType::Left, nullptr);
    EXPECT_EQ(body.LeftWallCount(), 0) << "never below none";
    body.SetSlideOnWallPath(MoveType::Left, wall);
    EXPECT_EQ(body.LeftWallCount(), 1) << "one report after the losses is one sensor";
    // Three more reports on top of the first would make 4. Without the upper limit, two later
    // losses would still leave a full pair.
    for (int i = 0; i < 3; ++i)
        body.SetSlideOnWallPath(MoveType::Left, wall);
    EXPECT_EQ(body.LeftWallCount(), 2) << "never above a pair";
    hero->IsFliped = true;
    body.SetSlideOnWallPath(MoveType::Left, wall);
    EXPECT_TRUE(hero->IsInSlideOnWallTrigger);
    EXPECT_EQ(body.GetSlideOnWallPath(), wall);
    EXPECT_EQ(body.GetSideSlideOnWall(), MoveType::Left);
}

// A dynamic hero dropped on the moving platform (x 20 -> 24 in 2 s) lands in its attach trigger, attaches when it
// stands, and then takes the platform's horizontal speed into every velocity it sets.
TEST_F(PhysicsControllerTest, AHeroStandingOnTheMovingPlatformTakesItsSpeed) {
    Player* hero = SpawnHero({21.0f, 2.5f}, 1.0f);
    auto* mover = LevelObject<Platforms::PlatformMover>("MovingPlatform");
    ASSERT_TRUE(hero && mover);
    PhysicsController& body = Body(*hero);
    Engine::Transform* platform = &mover->transform();
    // A physics step here is 0.02 s, so 40 steps give the hero 0.8 s to fall from 2.5 and settle
    // on the platform.
    Step(40);
    ASSERT_TRUE(hero->IsOnGround);
    ASSERT_EQ(body.attachers().size(), 1u);
    EXPECT_EQ(body.attachers().front().Get(), platform);
    EXPECT_EQ(body.attachParent(), nullptr) << "only a state attaches";

    // Landing has only listed the platform. This call, which a state normally makes, picks it from
    // the list as the attach parent.
    hero->TryAttach(AttachType::Stand);
    EXPECT_EQ(body.attachParent(), platform);
    Step(2);
    EXPECT_FALSE(mover->hasAfterUpdateAction()) << "a dynamic body is not carried by the platform's moves";
    // The requested speed is zero, so what remains is the platform's share: 4 units in 2 s gives 2
    // horizontally.
    hero->SetRBVelocity(0.0f, 0.0f);
    EXPECT_NEAR(hero->RigidBody->velocity().x, 2.0f, 1e-3f) << "the platform's 4 units in 2 s";
    EXPECT_NEAR(hero->RigidBody->velocity().y, 0.0f, 1e-6f) << "vertical motion is left to the contact";

    hero->Detach();
    // The platform's speed is added at the moment a velocity is set, so the velocity must be set
    // again after Detach() to see that the share is gone.
    hero->SetRBVelocity(0.0f, 0.0f);
    EXPECT_EQ(body.attachParent(), nullptr);
    EXPECT_NEAR(hero->RigidBody->velocity().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsControllerTest, StandingAttachNeedsAListedAttacherUnderTheFeet) {
    Player* hero = SpawnHero({21.0f, 2.5f}, 1.0f);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    // The hero is still in the air and no step has run, so the list is empty and the request must
    // leave the parent null.
    hero->TryAttach(AttachType::Stand);
    EXPECT_EQ(body.attachParent(), nullptr) << "no attacher listed yet";
    Step(40);
    Engine::Transform* platform = body.attachers().empty() ? nullptr : body.attachers().front().Get();
    ASSERT_NE(platform, nullptr);
    // A platform is listed by now, so the parent staying null is due to the attach type and not to
    // a lack of candidates.
    hero->TryAttach(AttachType::Unknown);
    EXPECT_EQ(body.attachParent(), nullptr);
    hero->TryAttach(AttachType::Stand);
    EXPECT_EQ(body.attachParent(), platform);

    // The platform is already listed from the landing. A second entry would survive the single
    // removal below and leave the list non-empty.
    body.AddParentObject(platform);
    EXPECT_EQ(body.attachers().size(), 1u) << "each platform once";
    // Neither null nor the hero's own transform is in the list, so both calls must leave the list
    // and the current attachment alone.
    body.RemoveParentObject(nullptr);
    body.RemoveParentObject(&hero->transform());
    EXPECT_EQ(body.attachParent(), platform) << "unknown parents are ignored";
    body.RemoveParentObject(platform);
    EXPECT_TRUE(body.attachers().empty());
    EXPECT_EQ(body.attachParent(), nullptr) << "removing the attached platform detaches";
}

// A kinematic (hanging) hero grabs the moving platform's edge and is carried by exactly its displacement; its hang
// point follows the platform's body.
TEST_F(PhysicsControllerTest, AHangingHeroIsCarriedByThePlatformItHangsOn) {
    Player* hero = SpawnHero({19.8f, 0.2f}, 0.0f, kKinematic);
    auto* mover = LevelObject<Platforms::PlatformMover>("MovingPlatform");
    ASSERT_TRUE(hero && mover);
    PhysicsController& body = Body(*hero);
    auto* platformBody = mover->GetComponent<Engine::Physics2D::Rigidbody2D>();
    Step();
    ASSERT_TRUE(hero->IsInHangTrigger);
    // The hang sensor finds the edge's collider, but the body reported for it is the platform's.
    // That link is what lets the hero follow the platform's motion.
    EXPECT_EQ(body.GetLastHangCollider(), LevelCollider("MovingEdge"));
    EXPECT_EQ(body.GetLastHangRigidbody(), platformBody);

    hero->IsHang = true;
    hero->TryAttach(AttachType::Hook);
    EXPECT_EQ(body.attachParent(), &mover->transform());
    // For a kinematic hero, attaching also registers callbacks with the mover, and these do the
    // carrying. The dynamic hero standing on the platform had none.
    EXPECT_TRUE(mover->hasAfterUpdateAction());
    // The starting positions are taken after attaching, so both displacements cover the same ten
    // steps: 2 units a second over 0.2 s gives 0.4.
    const Vector2 hero0 = hero->RigidBody->position();
    const Vector2 platform0 = platformBody->position();
    const Vector2 hang0 = body.GetHangPoint();
    Step(10);
    const Vector2 moved = platformBody->position() - platform0;
    EXPECT_NEAR(moved.x, 0.4f, 1e-3f);
    const Vector2 carried = hero->RigidBody->position() - hero0;
    EXPECT_NEAR(carried.x, moved.x, 1e-4f);
    EXPECT_NEAR(carried.y, moved.y, 1e-4f);
    const Vector2 hang = body.GetHangPoint();
    EXPECT_NEAR(hang.x, hang0.x + moved.x, 1e-4f);
    EXPECT_NEAR(hang.y, hang0.y + moved.y, 1e-4f);

    // Hanging from another body, at rest, the platform's moves are not the hero's (jumping keeps the hang sensor
    // from grabbing the platform again).
    hero->IsJump = true;
    // The hero remains attached and its callbacks stay registered; only the hang collider now
    // belongs to another body. Standing still therefore shows that the carrying depends on what
    // the hero hangs from, not on the attachment alone.
    body.SetLastHangCollider(LevelCollider("Enemy"));
    hero->SetRBVelocity(0.0f, 0.0f);
    const Vector2 hero1 = hero->RigidBody->position();
    Step(10);
    EXPECT_NEAR((hero->RigidBody->position() - hero1).magnitude(), 0.0f, 1e-5f);

    // Detach() must take back both callbacks, or the mover would go on calling into a hero that
    // has left it.
    hero->Detach();
    EXPECT_FALSE(mover->hasAfterUpdateAction());
    EXPECT_FALSE(mover->hasBeforeUpdateAction());
}

// The platform's leg runs x 20 -> 24 at 2 units a second, then it rests 2 s before coming back: the hanging hero
// rides the whole leg, rests with it and comes back with it.
TEST_F(PhysicsControllerTest, AHangingHeroRidesTheWholeLegAndRestsWithThePlatform) {
    Player* hero = SpawnHero({19.8f, 0.2f}, 0.0f, kKinematic);
    auto* mover = LevelObject<Platforms::PlatformMover>("MovingPlatform");
    ASSERT_TRUE(hero && mover);
    auto* platformBody = mover->GetComponent<Engine::Physics2D::Rigidbody2D>();
    Step();
    hero->IsHang = true;
    hero->TryAttach(AttachType::Hook);
    ASSERT_EQ(Body(*hero).attachParent(), &mover->transform());
    const Vector2 hero0 = hero->RigidBody->position();
    const Vector2 platform0 = platformBody->position();
    // Both lambdas read the live positions on each call, so every later check compares the total
    // displacement since attaching, and drift from an earlier phase would show.
    const auto moved = [&] { return platformBody->position() - platform0; };
    const auto carried = [&] { return hero->RigidBody->position() - hero0; };

    // The leg takes 2 s, so 2.2 s ends shortly after the rest has begun. One more second, 3.2 in
    // all, is still inside the rest, which ends at about 4 s.
    battle.StepSeconds(2.2);
    EXPECT_NEAR(platformBody->position().x, 24.0f, 1e-3f) << "the leg's end";
    EXPECT_NEAR(carried().x, moved().x, 1e-3f);
    EXPECT_NEAR(carried().y, moved().y, 1e-3f);
    const Vector2 resting = hero->RigidBody->position();
    battle.StepSeconds(1.0);
    EXPECT_NEAR((hero->RigidBody->position() - resting).magnitude(), 0.0f, 1e-5f) << "still during the wait";
    // At about 5.2 s the platform has been returning for 1.2 s and has covered some 2.4 units,
    // which puts it near 21.6, well below the 23 checked here.
    battle.StepSeconds(2.0);
    EXPECT_LT(platformBody->position().x, 23.0f) << "on its way back";
    EXPECT_NEAR(carried().x, moved().x, 1e-3f);
}

// With no platform attacher above the hang collider, a crumbling platform there is what the hero attaches to.
TEST_F(PhysicsControllerTest, AHeroHangingOnACrumblingPlatformAttachesToIt) {
    Player* hero = SpawnHero({0.0f, 5.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    Engine::SceneObject* platform = Engine::SceneObject::Create("Crumbling");
    platform->transform().SetPosition(Vector2{-10.0f, 5.0f});
    platform->AddComponent<Platforms::ExplosionPlatform>();
    // The edge is a child of the crumbling platform, and the attach target is found by going up
    // from the hang collider. Distance plays no part: the hero is at x 0 and the platform at -10.
    Engine::SceneObject* edge = Engine::SceneObject::Create("Edge", platform);
    auto* edgeCollider = edge->AddComponent<Engine::Physics2D::BoxCollider2D>();
    PhysicsController& body = Body(*hero);
    body.SetLastHangCollider(edgeCollider);
    hero->IsHang = true;
    hero->TryAttach(AttachType::Hook);
    EXPECT_EQ(body.attachParent(), &platform->transform());

    hero->Detach();
    // Clearing the collider takes away the starting point of that search. IsHang is still set, so
    // the null parent comes from the missing collider.
    body.SetLastHangCollider(nullptr);
    hero->TryAttach(AttachType::Hook);
    EXPECT_EQ(body.attachParent(), nullptr) << "no hang collider, nothing found";
}

TEST_F(PhysicsControllerTest, ADestroyedHeroLeavesThePlatformItWasCarriedBy) {
    Player* hero = SpawnHero({19.8f, 0.2f}, 0.0f, kKinematic);
    auto* mover = LevelObject<Platforms::PlatformMover>("MovingPlatform");
    ASSERT_TRUE(hero && mover);
    Step();
    hero->IsHang = true;
    hero->TryAttach(AttachType::Hook);
    ASSERT_TRUE(mover->hasAfterUpdateAction());
    // The hero pointer must not be used from here on. The steps let the destruction run before the
    // mover, which outlives the hero, is checked for callbacks left behind.
    Engine::Object::Destroy(&hero->sceneObject());
    Step(3);
    EXPECT_FALSE(mover->hasAfterUpdateAction());
    EXPECT_FALSE(mover->hasBeforeUpdateAction());
}

struct SwitchCase {
    const char* name;
    bool ignore;
};

// Runs the test body once per SwitchCase, each time on a freshly built level and hero.
class CollisionSwitchTest : public TestLevel, public ::testing::WithParamInterface<SwitchCase> {};

// Unit obstacles collide with each other only while the hero passes through enemies.
TEST_P(CollisionSwitchTest, TheSwitchesSetThePairsOfTheirLayers) {
    Player* hero = SpawnHero({0.0f, 5.0f});
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    const bool ignore = GetParam().ignore;
    // Asks the physics engine itself whether a layer pair is ignored, so the checks cover the
    // effect of the switches and not a flag kept by the controller.
    const auto ignored = [](GameLayer a, GameLayer b) {
        return Engine::Physics2D::GetIgnoreLayerCollision(PhysicsUtils::GetLayer(a), PhysicsUtils::GetLayer(b));
    };
    // This switch moves two pairs in opposite directions. With true, Player and Enemies are
    // ignored and the unit obstacles collide; with false, both answers swap.
    body.IgnoreEnemiesCollision(ignore);
    EXPECT_EQ(ignored(GameLayer::Player, GameLayer::Enemies), ignore);
    EXPECT_EQ(ignored(GameLayer::UnitObstacle, GameLayer::UnitObstacle), !ignore);
    body.IgnoreWeaponEnemiesCollision(ignore);
    EXPECT_EQ(ignored(GameLayer::Player, GameLayer::EnemyWeapon), ignore);
    body.IgnoreTrapsCollision(ignore);
    EXPECT_EQ(ignored(GameLayer::Player, GameLayer::Traps), ignore);
}

// The name field becomes the suffix of the test name, so it must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Switches, CollisionSwitchTest,
                         ::testing::Values(SwitchCase{"Ignore", true}, SwitchCase{"Collide", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsControllerTest, ScalingSqueezesTheBodyAtOnceAndTheGroundSensorsAFrameLater) {
    Player* hero = SpawnHero({0.0f, 5.0f});
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    const auto scale = [&](std::string_view child) { return hero->transform().Find(child)->localScale(); };
    // Only the width shrinks on the body and feet, to 0.2. The ground sensors keep their full size
    // until the next step, so code reading them straight after this call still sees the old scale.
    body.SetScaleCollider(0.2f);
    EXPECT_EQ(scale("Body"), Engine::Vector3(0.2f, 1.0f, 1.0f));
    EXPECT_EQ(scale("Feet"), Engine::Vector3(0.2f, 1.0f, 1.0f));
    EXPECT_EQ(scale("GroundSensor"), Engine::Vector3::one());
    Step();
    EXPECT_EQ(scale("GroundSensor"), Engine::Vector3(0.2f, 1.0f, 1.0f));
    // This sensor shrinks in height as well as width, unlike GroundSensor.
    EXPECT_EQ(scale("OnGroundSensor"), Engine::Vector3(0.2f, 0.2f, 1.0f));
    body.SetScaleCollider(1.0f);
    // Restoring is delayed for the sensors in the same way, so the step is needed before they are
    // back to full size.
    Step();
    EXPECT_EQ(scale("OnGroundSensor"), Engine::Vector3::one());
    EXPECT_EQ(scale("Body"), Engine::Vector3::one());
}

TEST_F(PhysicsControllerTest, FlyModeStopsTheSimulationAndMovesTheBodyByHand) {
    Player* hero = SpawnHero({0.0f, 5.0f}, 1.0f);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    body.SetFlyMode(true);
    EXPECT_FALSE(hero->RigidBody->simulated());
    // The hero has gravity, so ten simulated steps would lower it. Ending at exactly (1, 7), which
    // is (0, 5) plus the offset (1, 2), shows that only FlyMove() moved it.
    Step(10);
    body.FlyMove({1.0f, 2.0f});
    EXPECT_EQ(hero->transform().position(), Engine::Vector3(1.0f, 7.0f, 0.0f)) << "no fall while flying";
    body.SetFlyMode(false);
    EXPECT_TRUE(hero->RigidBody->simulated());
    EXPECT_TRUE(body.IsMoving());
}

} // namespace
} // namespace Game::Player::Testing
