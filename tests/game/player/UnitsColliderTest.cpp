/*
 * Places the hero beside an enemy in the test level and compares its horizontal speed with the
 * expected one after two steps, for several pairings of jump flag and starting speed.
 */
#include "tests/game/player/TestLevel.h"

namespace Game::Player::Testing {
namespace {

struct PushCase {
    const char* name;
    bool jumping;
    float velocityX;
    float expectedX;
};

class UnitsPushTest : public TestLevel, public ::testing::WithParamInterface<PushCase> {};

// The enemy (centre x = 70) is right of the units sensor (centre x = 68.5 at these feet, 2.6 wide).
TEST_P(UnitsPushTest, AJumpingHeroMovingTowardAUnitIsPushedBack) {
    const PushCase& c = GetParam();
    Player* hero = SpawnHero({68.5f, 0.2f});
    ASSERT_NE(hero, nullptr);
    hero->IsJump = c.jumping;
    hero->RigidBody->SetVelocity({c.velocityX, 0.0f});
    Step();
    EXPECT_NEAR(hero->RigidBody->velocity().x, c.expectedX, 1e-4f);
    // After the push the hero moves at -15, away from the enemy at x = 70, so this step must leave
    // the speed alone, just as in the Away case.
    Step();
    EXPECT_NEAR(hero->RigidBody->velocity().x, c.expectedX, 1e-4f) << "no push once it moves away";
}

INSTANTIATE_TEST_SUITE_P(Units, UnitsPushTest,
                         ::testing::Values(PushCase{"Toward", true, 5.0f, -15.0f}, PushCase{"Away", true, -5.0f, -5.0f},
                                           PushCase{"NotJumping", false, 5.0f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Player::Testing
