/*
 * Spawns the sample enemies through a spawn point and checks what comes out, then plays the
 * bunny's jump in a second test. A helper world points the content path at the source tree, sets
 * up the point with templates, ticks once and hands the point back, so a test finds its enemy in
 * point->enemy(). The log is captured along the way, and both tests demand that it holds no
 * warning and no error.
 */
#include "SpawnTestSupport.h"

#include "data/tables/EnemyData.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/BunnySuperAttackController.h"
#include "game/units/enemies/Registration.h"
#include "game/units/enemies/SpawnPoint.h"
#include "game/units/weapons/RangeWeaponDamager.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include <filesystem>
#include <string>

namespace EnemySpawnTest {
namespace {

using Game::Units::Enemies::EnemyController;

// A world reading the sample content, with a spawn point that makes an enemy from a skeleton of content/Enemies
// under the mission double; the mode's part gives the enemy 100 anger points.
struct ContentWorld {
    // The members below are built before this body runs, so the log capture and root are already
    // in place when the content path changes and the types are registered.
    ContentWorld() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Game::Units::Enemies::RegisterTypes();
    }
    // With a row, the mode's part applies it, as a mode does before the enemy wakes.
    Game::Units::Enemies::SpawnPoint* Spawn(const std::string& skeleton,
                                            const Metagame::MetagameTablesData::EnemyData* row = nullptr) {
        auto* point = Engine::SceneObject::Create("Spawn")->AddComponent<Game::Units::Enemies::SpawnPoint>();
        point->SetGameController(&mission);
        point->SetEnemyController(Engine::Resources::Load<Engine::Template>("Enemies/EnemyController"));
        point->SetSkeletonTemplate(Engine::Resources::Load<Engine::Template>("Enemies/" + skeleton));
        point->onSpawn.Subscribe([](Engine::SceneObject&) {});
        // The callback keeps the bare pointer to the row, so the row must stay alive for as long
        // as the point may call it. With a null row the skeleton's own settings stay, apart from
        // the anger.
        point->initTableDataEnemy.Subscribe([row](Game::Units::Enemies::EnemySettings& settings, const std::string&) {
            if (row)
                settings.SetEnemyData(*row, Game::GameModifiers{});
            // Written after the row is applied, so 100 stands whatever the row brought.
            settings.TotalAngerPoint = 100.0f;
        });
        // One tick is enough for the point to make its enemy: the tests read it right after this
        // call.
        world.Tick();
        return point;
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::TestDataRoot root; // puts the content path back afterwards
    EnemyMissionDouble mission;
};

// The sample enemies of content/Enemies, named after rows of the Enemies sheet: each spawns complete, its tree
// read with every link bound, its animator with the controller's parameters.
TEST(EnemyContentTest, TheSampleFighterAndShooterSpawnWithTheirTreesAndWeapons) {
    struct Case {
        const char* skeleton;
        const char* controller;
        bool shooter;
    } cases[] = {
        {"Enemy_Bandit", "EnemyController", false},
        {"Enemy_BanditArcher", "EnemyControllerShooter", true},
        {"Enemy_Bunny", "EnemyControllerBunny", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        // A new world per case keeps the objects and the log counts of one skeleton out of the
        // next.
        ContentWorld content;
        Runtime::LogCapture& log = content.log;
        auto* point = content.Spawn(c.skeleton);

        EnemyController* enemy = point->enemy();
        ASSERT_NE(enemy, nullptr) << ::testing::PrintToString(log.Messages());
        // rfind from position 0 can match only at the start, so this is a prefix test: the name
        // may go on after the skeleton's name.
        EXPECT_EQ(enemy->sceneObject().name().rfind(c.skeleton, 0), 0u);
        // Spawn gives the point the plain EnemyController each time, yet the archer and the bunny
        // must end up with another one, so the choice depends on the skeleton.
        EXPECT_EQ(point->EnemyController()->name(), c.controller);
        ASSERT_NE(enemy->behaviorTree(), nullptr);
        EXPECT_NE(enemy->behaviorTree()->root(), nullptr);
        auto* settings = enemy->enemySettings();
        ASSERT_NE(settings, nullptr);
        // A shooter has a projectile and a RangeWeaponDamager but no WeaponDamager in its
        // settings; for the other two it is the reverse.
        EXPECT_EQ(settings->Projectile.Get() != nullptr, c.shooter);
        EXPECT_EQ(settings->WeaponDamager.Get() != nullptr, !c.shooter);
        EXPECT_EQ(enemy->GetComponentInChildren<Game::Units::Weapons::RangeWeaponDamager>() != nullptr, c.shooter);
        auto* animator = settings->sceneObject().GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(enemy->StateIdParametrId, -1);
        EXPECT_NE(enemy->LastStateIdParametrId, -1);
        EXPECT_NE(enemy->HasNewStateParametrId, -1);
        EXPECT_EQ(log.Count(Runtime::LogLevel::Warning) + log.Count(Runtime::LogLevel::Error), 0u)
            << ::testing::PrintToString(log.Messages());
    }
    // Each ContentWorld has put the content path back by now, so loading the shared settings needs
    // a root and a path of its own.
    Engine::TestDataRoot root;
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    auto* base = Engine::Resources::Load<Game::Units::Enemies::BaseEnemySetting>("Enemies/BaseEnemySetting");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->MissText, "miss");
    EXPECT_EQ(base->BlockText, "block");
}

// The sample bunny jumps when its animator enters SuperAttack, with the hit its row made before the skeleton woke,
// 1.2 times stronger.
TEST(EnemyContentTest, TheSampleBunnyJumpsFromItsSuperAttackState) {
    // Declared before the world, because the spawn callback holds a pointer to it.
    Metagame::MetagameTablesData::EnemyData row;
    row.SetMinDamage(9.0f);
    row.SetMaxDamage(13.0f);
    ContentWorld content;
    auto* point = content.Spawn("Enemy_Bunny", &row);
    EnemyController* enemy = point->enemy();
    ASSERT_NE(enemy, nullptr) << ::testing::PrintToString(content.log.Messages());
    auto* jump = enemy->GetComponentInChildren<Game::Units::Enemies::SuperAttack::BunnySuperAttackController>();
    ASSERT_NE(jump, nullptr);
    Game::Units::Weapons::WeaponDamager* weapon = nullptr;
    // The weapon is picked by the name of its object, as the enemy may carry other WeaponDamagers.
    for (auto* candidate : enemy->GetComponentsInChildren<Game::Units::Weapons::WeaponDamager>(true))
        if (candidate->sceneObject().name() == "SuperAttackWeapon")
            weapon = candidate;
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->GetDamageInfo(), nullptr);
    // The factor applies to the row's maximum: 13 * 1.2 = 15.6, whereas the minimum of 9 would
    // give 10.8.
    EXPECT_FLOAT_EQ(weapon->GetDamageInfo()->MaxChangeHP, 13.0f * 1.2f);

    // Play enters the state directly, without going through the tree, and the jump must be active
    // at once, before a frame passes.
    enemy->enemySettings()->sceneObject().GetComponent<Engine::Animator>()->Play("SuperAttack");
    EXPECT_TRUE(jump->IsSuperAttackActive());
    EXPECT_FALSE(enemy->IsCullAccess());
    // 110 frames of 0.02 s are 2.2 s, by which time the jump must have ended and culling must be
    // allowed again.
    content.world.Tick(0.02, 110);
    EXPECT_FALSE(jump->IsSuperAttackActive());
    EXPECT_TRUE(enemy->IsCullAccess());
    EXPECT_EQ(content.log.Count(Runtime::LogLevel::Warning) + content.log.Count(Runtime::LogLevel::Error), 0u)
        << ::testing::PrintToString(content.log.Messages());
}

} // namespace
} // namespace EnemySpawnTest
