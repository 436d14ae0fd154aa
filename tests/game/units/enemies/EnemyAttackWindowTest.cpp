/*
 * Puts an enemy into its attack state by writing StateId directly, then samples the claw or the
 * projectile on both sides of the window's edges. An attack starts on the change into the state,
 * so each test first spends a frame in Idle. From there the attack state goes from Doing to
 * Finish, and back to Wait once the enemy leaves. The mission's call log is emptied by Take, which
 * makes each check cover only what came since the last one.
 */
#include "EnemyScene.h"

#include <gtest/gtest.h>

namespace Game::Units::Enemies::Testing {
namespace {

// The claw's window: on 0.1 s into the attack, the attack over at 0.4 s; the enemy faces left unless flipped.
TEST(EnemyAttackWindowTest, OneMeleeAttackPerEntryReportingMissesAndBlocks) {
    struct Case {
        const char* name;
        bool targetInReach;
        bool blocks;
        bool facingRight;
        float healthAfter;
        // Empty for a hit, which shows in the hero's health instead; a miss and a block leave the
        // health at 100 and are reported. The x in the text changes sign with the facing.
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"a hit", true, false, false, 90, {}},
        {"a miss", false, false, false, 100, {"miss miss at (-1, 2) to (-1, 1) by an enemy"}},
        {"a miss facing right", false, false, true, 100, {"miss miss at (1, 2) to (1, 1) by an enemy"}},
        {"a block", true, true, false, 100, {"miss block at (-1, 2) to (-1, 1) by an enemy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyWorld scene;
        scene.settings->EnemyCommonAttackType = EnemyAttackType::BunnyCommonAttack;
        scene.Init();
        scene.Set(Names::Flip, c.facingRight);
        // In reach: inside the claw on the facing side; else far behind.
        const float reach = c.facingRight ? 1.5f : -1.5f;
        // The returned health controller is kept to switch the block on and to read the damage at
        // the end.
        HealthController* hero = scene.Target({c.targetInReach ? reach : 30.0f, 1.0f});
        scene.Set(Names::SeeTarget, false);
        hero->SetDamageBlock(c.blocks);
        scene.Set(Names::StateId, static_cast<int>(AnimationState::Idle));
        scene.Step();
        // Drops the calls made by Init and the idle frame, which would otherwise mix with the
        // attack's reports.
        scene.game.Take();

        scene.Set(Names::StateId, static_cast<int>(AnimationState::Attack));
        // This frame enters the attack and registers it; the times below count from here, so three
        // more frames make 0.06 s.
        scene.Step();
        EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Doing);
        EXPECT_EQ(scene.tickets.registered, std::vector<EnemyAttackType>{EnemyAttackType::BunnyCommonAttack});
        Weapons::WeaponDamager& claw = *scene.settings->WeaponDamager;
        scene.Step(3);
        EXPECT_FALSE(claw.IsEnabled()) << "0.06 s in";
        scene.Step(4);
        EXPECT_TRUE(claw.IsEnabled()) << "0.14 s in";
        scene.Step(10);
        EXPECT_TRUE(claw.IsEnabled()) << "0.34 s in";
        // Even a block is held back while the claw is on; the report comes when the attack
        // finishes.
        EXPECT_TRUE(scene.game.Take().empty());
        scene.Step(4);
        EXPECT_FALSE(claw.IsEnabled()) << "0.42 s in";
        EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Finish);
        EXPECT_EQ(hero->GetCurrentHealthPoint(), c.healthAfter);
        EXPECT_EQ(scene.game.Take(), c.reports);

        // Staying in the state attacks no more; leaving and coming back does.
        scene.Step(30);
        EXPECT_EQ(scene.tickets.registered.size(), 1u);
        EXPECT_TRUE(scene.game.Take().empty());
        // One frame in another state is enough to arm the next attack, which then registers a
        // second time.
        scene.Set(Names::StateId, static_cast<int>(AnimationState::AgressiveIdle));
        scene.Step();
        EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Wait);
        scene.Set(Names::StateId, static_cast<int>(AnimationState::Attack));
        scene.Step();
        EXPECT_EQ(scene.tickets.registered.size(), 2u);
    }
}

// Ten frames are the entering one and about 0.18 s more, inside the window. The claw is asserted
// on first, as the later check would mean nothing had it not been switched on.
TEST(EnemyAttackWindowTest, LeavingTheAttackMidWaySwitchesTheClawOff) {
    EnemyWorld scene;
    scene.Init();
    scene.game.Take();
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Idle));
    scene.Step();
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Attack));
    scene.Step(10);
    ASSERT_TRUE(scene.settings->WeaponDamager->IsEnabled());
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Hitted));
    scene.Step();
    EXPECT_FALSE(scene.settings->WeaponDamager->IsEnabled());
    EXPECT_TRUE(scene.game.Take().empty()) << "a cut attack reports nothing";
}

// A shot is owed once per attack: it waits for a target even past the window's end, and the attack
// does not finish before it is fired.
TEST(EnemyAttackWindowTest, AShooterFiresOneProjectilePerAttackOnceItHasATarget) {
    EnemyWorld scene;
    Engine::SceneObject* arrow = Engine::SceneObject::Create("Arrow");
    arrow->SetActive(false);
    auto* proto = arrow->AddComponent<Projectiles::Projectile>();
    scene.settings->Projectile = proto;
    // Both names must exist under the enemy's object, since each result of Find is used straight
    // away.
    scene.settings->ProjectileSpawnBone = &scene.object->transform().Find("Skeleton")->Find("PetPoint")->transform();
    // The shooter has no claw; this and the projectile are set before Init.
    scene.settings->WeaponDamager = nullptr;
    scene.Init();
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Idle));
    scene.Step();

    // Without a target nothing flies and the attack waits for its shot.
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Attack));
    // About 0.6 s, well past the 0.4 s at which a melee attack is over.
    scene.Step(30);
    EXPECT_TRUE(scene.game.spawned.empty());
    EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Doing);

    scene.Target({-8.0f, 0.0f});
    scene.Set(Names::SeeTarget, false);
    scene.Step();
    ASSERT_EQ(scene.game.spawned.size(), 1u);
    EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Finish) << "late in the window already";
    scene.Step(30);
    EXPECT_EQ(scene.game.spawned.size(), 1u);

    // Going through Idle arms a second attack. This one has its target from the start, so it fires
    // when the window opens and stays Doing until the window ends.
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Idle));
    scene.Step();
    scene.Set(Names::StateId, static_cast<int>(AnimationState::Attack));
    scene.Step(3);
    EXPECT_EQ(scene.game.spawned.size(), 1u) << "0.06 s in";
    scene.Step(4);
    EXPECT_EQ(scene.game.spawned.size(), 2u) << "0.14 s in";
    EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Doing);
    // Fifteen more frames pass the 0.4 s end, and the count checked after them shows no further
    // shot.
    scene.Step(15);
    EXPECT_EQ(scene.enemy->attackState(), EnemyController::AttackState::Finish);
    EXPECT_EQ(scene.game.spawned.size(), 2u);
}

} // namespace
} // namespace Game::Units::Enemies::Testing
