#include "tests/game/player/TestLevel.h"

#include "game/player/GroundChecker.h"
#include "game/player/OnGroundChecker.h"

namespace Game::Player::Testing {
namespace {

using GroundCheckerTest = TestLevel;

TEST_F(GroundCheckerTest, AFallingHeroLandsOnTheFloorAndLeavesIt) {
    Player* hero = SpawnHero({0.0f, 1.0f}, 1.0f);
    ASSERT_NE(hero, nullptr);
    Step(40);
    EXPECT_TRUE(hero->IsGrounded);
    EXPECT_TRUE(hero->IsOnGround) << "the on-ground event reached the hero";
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.02f) << "standing on its feet";
    ASSERT_EQ(Sensor<OnGroundChecker>(*hero, "OnGroundSensor")->GetColliders().size(), 1u);
    EXPECT_EQ(Sensor<OnGroundChecker>(*hero, "OnGroundSensor")->GetColliders().front().Get(), LevelCollider("Floor"));

    hero->IsLanded = true;
    hero->RigidBody->SetGravityScale(0.0f);
    Teleport(*hero, {0.0f, 5.0f});
    Step();
    EXPECT_FALSE(hero->IsGrounded);
    EXPECT_FALSE(hero->IsLanded) << "losing the ground ends the landing";
    EXPECT_FALSE(hero->IsOnGround);
    EXPECT_TRUE(Sensor<OnGroundChecker>(*hero, "OnGroundSensor")->GetColliders().empty());
}

// At x = 5.8 the feet touch both the floor and the block, which starts at x = 6.
TEST_F(GroundCheckerTest, TheHeroStaysGroundedUntilItsLastGroundIsLeft) {
    Player* hero = SpawnHero({5.8f, 0.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    auto* ground = Sensor<GroundChecker>(*hero, "GroundSensor");
    Step();
    EXPECT_EQ(ground->enterCount(), 2);
    Teleport(*hero, {4.0f, 0.0f});
    Step();
    EXPECT_EQ(ground->enterCount(), 1);
    EXPECT_TRUE(hero->IsGrounded);
    Teleport(*hero, {4.0f, 3.0f});
    Step();
    EXPECT_EQ(ground->enterCount(), 0);
    EXPECT_FALSE(hero->IsGrounded);

    // An exit while not grounded changes nothing, not even the count.
    hero->IsGrounded = false;
    ground->OnTriggerExit2D(*LevelCollider("Floor"));
    EXPECT_EQ(ground->enterCount(), 0);

    ground->Enable(false);
    EXPECT_FALSE(hero->transform().Find("GroundSensor")->GetComponent<Engine::Physics2D::Collider2D>()->enabled());
}

// The moving platform's attach trigger lies just above its edge: feet in it, off the edge, stand on nothing.
TEST_F(GroundCheckerTest, TriggersAreNoGround) {
    Player* hero = SpawnHero({22.0f, 2.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    Step();
    EXPECT_EQ(Sensor<GroundChecker>(*hero, "GroundSensor")->enterCount(), 0);
    EXPECT_FALSE(hero->IsGrounded);
    EXPECT_TRUE(Sensor<OnGroundChecker>(*hero, "OnGroundSensor")->GetColliders().empty());
    EXPECT_EQ(Body(*hero).attachers().size(), 1u) << "the feet are in the trigger";
}

} // namespace
} // namespace Game::Player::Testing
