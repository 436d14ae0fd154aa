#include "tests/game/player/TestLevel.h"

#include "platform/physics2d/BoxCollider2D.h"

namespace Game::Player::Testing {
namespace {

using AttackCheckerTest = TestLevel;

// The enemy's box spans x 69.5..70.5; at x = 68.5 it is inside the right attack, run-attack and roll sensors,
// its nearest point 1 away.
TEST_F(AttackCheckerTest, TheFacingSensorsAnswerTheAttackQueries) {
    Player* hero = SpawnHero({68.5f, 0.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    Step();
    EXPECT_EQ(body.CheckAttack(), AttackType::Attack);
    ASSERT_EQ(body.GetTargets().size(), 1u) << "the enemy's obstacle is on another layer";
    EXPECT_EQ(body.GetTargets().front().Get(), LevelCollider("Enemy"));
    EXPECT_EQ(body.CheckRunAttack(), AttackType::Attack);
    EXPECT_EQ(body.GetRunTargets().size(), 1u);

    hero->AutoAttackDistance = 6.5f;
    EXPECT_EQ(body.CheckAutoAttack(), AttackType::Attack);
    hero->AutoAttackDistance = 1.0f;
    EXPECT_EQ(body.CheckAutoAttack(), AttackType::NoAttack) << "1 away is not within 1";
    hero->StateAutoAttack = true;
    EXPECT_EQ(body.CheckAutoAttack(), AttackType::Attack) << "in an attack chain any target counts";

    hero->IsFliped = true;
    EXPECT_EQ(body.CheckAttack(), AttackType::NoAttack);
    EXPECT_EQ(body.CheckAutoAttack(), AttackType::NoAttack);
    EXPECT_TRUE(body.GetTargets().empty());
    EXPECT_EQ(body.CheckRunAttack(), AttackType::Attack) << "the run-attack sensor has no side";
}

TEST_F(AttackCheckerTest, OnlyDamageableTargetsOnTheAttackLayerCount) {
    // The floor and the block touch the sensors' layer nowhere; a box with health on the Enemies layer counts, one
    // without health does not.
    Engine::SceneObject* dummy = Engine::SceneObject::Create("Dummy");
    dummy->SetLayer(Engine::Physics2D::LayerMask::NameToLayer("Enemies"));
    dummy->transform().SetPosition(Engine::Vector2{-9.0f, 1.0f});
    dummy->AddComponent<Engine::Physics2D::BoxCollider2D>();
    Player* hero = SpawnHero({-10.0f, 0.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    Step();
    EXPECT_EQ(Body(*hero).CheckAttack(), AttackType::NoAttack);
    EXPECT_TRUE(Body(*hero).CheckRoll()) << "the roll sensor takes any solid body";
}

} // namespace
} // namespace Game::Player::Testing
