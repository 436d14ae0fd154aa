/*
 * Follows an enemy from the killing blow until its object is switched off, and checks who is told
 * about the death. The blow itself triggers the death actions and hands in the charge, the next
 * frame shuts the components down, and the dissolve then runs for half a second. The tests
 * therefore check in that order, stepping frames in between.
 */
#include "EnemyScene.h"

#include "game/units/enemies/MoveChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Game::Units::Enemies::Testing {
namespace {

TEST_F(EnemyScene, DeathStopsEverythingThenTheEnemyDissolvesAndGoes) {
    Init(true);
    auto material = std::make_shared<Engine::Render::Material>("Skeleton");
    renderer->SetSharedMaterial(material);
    int deaths = 0;
    int superKills = 0;
    enemy->RegisterDeadAction(EnemyController::DeadAction([&] { ++deaths; }));
    enemy->RegisterKilledBySuperAttackAction(EnemyController::KilledBySuperAttackAction([&] { ++superKills; }));
    // Drops the "profile shown" line from Init, so the next check sees the blows alone.
    game.Take();

    ChangeHPInfo blow(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 150.0f, 1.0f, FlyDamageSideType::Back);
    health->ReciveChangerHP(blow, nullptr);
    // The second blow reaches a dead enemy before a frame has run: its number still shows, but
    // neither the death nor the charge may repeat.
    health->ReciveChangerHP(blow, nullptr);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(superKills, 0) << "an ordinary kill";
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"charge at (0, 3)", "number 150", "number 150"}))
        << "the charge flies from the profile point, once";

    Step();
    EXPECT_FALSE(tree->enabled());
    EXPECT_FALSE(tree->behaviorEnabled());
    EXPECT_FALSE(settings->enabled());
    for (auto* checker : object->GetComponentsInChildren<Checkers::MoveChecker>(true))
        EXPECT_FALSE(checker->enabled()) << checker->name();
    // The Death state still reaches the animator although the tree has been switched off.
    EXPECT_EQ(animator->GetInteger("stateId"), static_cast<int>(AnimationState::Death));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(object->GetComponent<Engine::Physics2D::Collider2D>()->enabled());
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"profile removed"}));
    EXPECT_TRUE(settings->DisolveCustomMaterial->enabled());
    EXPECT_FALSE(settings->DamageCustomMaterial->enabled());

    health->ReciveChangerHP(blow, nullptr);
    EXPECT_TRUE(game.Take().empty()) << "the damage listeners are gone";
    enemy->SetTargetType(TargetType::Peace);
    EXPECT_EQ(enemy->GetTargetType(), TargetType::Default);

    Step(10);
    // Ten frames are 0.2 s of the 0.5 s dissolve, so 0.4; one frame is worth 0.04, which the
    // tolerance covers.
    EXPECT_NEAR(renderer->sharedMaterials().front()->GetFloat("_Amount"), 0.4f, 0.05f);
    EXPECT_TRUE(object->activeSelf());
    // With the first step this makes 27 frames or 0.54 s, just past the end of the dissolve.
    Step(16);
    EXPECT_FALSE(object->activeSelf()) << "gone after 0.5 s";
    EXPECT_FALSE(enemy->enabled());
}

TEST_F(EnemyScene, ASuperAttackKillIsToldOnceBesidesTheDeath) {
    Init();
    int superKills = 0;
    enemy->RegisterKilledBySuperAttackAction(EnemyController::KilledBySuperAttackAction([&] { ++superKills; }));
    ChangeHPInfo super(nullptr, ReasonChangeHP::UseSuperAttack, TypeChangeHP::SuperAttackDecrease, 60.0f, 1.0f,
                       FlyDamageSideType::Back);
    health->ReciveChangerHP(super, nullptr);
    EXPECT_EQ(superKills, 0) << "still alive";
    // The first 60 leaves the enemy alive and the second kills it; the third hits a dead enemy and
    // must not be told again.
    health->ReciveChangerHP(super, nullptr);
    health->ReciveChangerHP(super, nullptr);
    EXPECT_EQ(superKills, 1);
    EXPECT_TRUE(std::find(game.calls.begin(), game.calls.end(), "charge at (0, 3)") == game.calls.end())
        << "no charge to hand in";
}

} // namespace
} // namespace Game::Units::Enemies::Testing
