#include "tests/common/battle/BattleScenario.h"

#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace Halvo::Testing {
namespace {

// What a mission, enemy or HUD test starts from: the level, the hero spawned from its settings, frames by the
// second, and what the HUD double was shown.
TEST(BattleScenarioTest, TheSpawnedHeroRunsWithTheHudsStickAndItsHealthReachesTheHud) {
    BattleScenario battle;
    ::Game::Player::Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(battle.hud().inits, 1) << "the hero bound the HUD's controls";
    battle.StepSeconds(0.5);

    battle.hud().Stick(1.0f, 0.0f);
    const double start = Engine::Time::time();
    const float from = hero->transform().position().x;
    battle.StepSeconds(1.0);
    EXPECT_NEAR(Engine::Time::time() - start, 1.0, 1e-6);
    EXPECT_NEAR(hero->transform().position().x - from, 5.0f, 0.25f) << "5 units a second";

    ::Game::Units::ChangeHPInfo hit(nullptr, ::Game::Units::ReasonChangeHP::Trap, ::Game::Units::TypeChangeHP::Decrease,
                                    30.0f, 1.0f, ::Game::Units::FlyDamageSideType::Left);
    hero->GetComponent<::Game::Units::HealthController>()->ReciveChangerHP(hit, nullptr);
    ASSERT_FALSE(battle.hud().battleInfo.healthBar.empty());
    EXPECT_FLOAT_EQ(battle.hud().battleInfo.healthBar.back(), 0.7f);
    EXPECT_FLOAT_EQ(battle.statistics().TrapDamage, 30.0f) << "counted for the mission";
    battle.ExpectNoErrors();
}

} // namespace
} // namespace Halvo::Testing
