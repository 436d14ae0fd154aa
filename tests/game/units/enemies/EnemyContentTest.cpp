#include "SpawnTestSupport.h"

#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/Registration.h"
#include "game/units/enemies/SpawnPoint.h"
#include "game/units/weapons/RangeWeaponDamager.h"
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        Halvo::Testing::TestWorld world;
        Runtime::LogCapture log;
        Engine::TestDataRoot root; // puts the content path back afterwards
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Game::Units::Enemies::RegisterTypes();
        EnemyMissionDouble mission;
        auto* point = Engine::SceneObject::Create("Spawn")->AddComponent<Game::Units::Enemies::SpawnPoint>();
        point->SetGameController(&mission);
        point->SetEnemyController(Engine::Resources::Load<Engine::Template>("Enemies/EnemyController"));
        point->SetSkeletonTemplate(Engine::Resources::Load<Engine::Template>(std::string("Enemies/") + c.skeleton));
        point->onSpawn.Subscribe([](Engine::SceneObject&) {});
        point->initTableDataEnemy.Subscribe([](Game::Units::Enemies::EnemySettings& settings, const std::string&) {
            settings.TotalAngerPoint = 100.0f;
        });
        world.Tick();

        EnemyController* enemy = point->enemy();
        ASSERT_NE(enemy, nullptr) << ::testing::PrintToString(log.Messages());
        EXPECT_EQ(enemy->sceneObject().name().rfind(c.skeleton, 0), 0u);
        EXPECT_EQ(point->EnemyController()->name(), c.controller);
        ASSERT_NE(enemy->behaviorTree(), nullptr);
        EXPECT_NE(enemy->behaviorTree()->root(), nullptr);
        auto* settings = enemy->enemySettings();
        ASSERT_NE(settings, nullptr);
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
    Engine::TestDataRoot root;
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    auto* base = Engine::Resources::Load<Game::Units::Enemies::BaseEnemySetting>("Enemies/BaseEnemySetting");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->MissText, "miss");
    EXPECT_EQ(base->BlockText, "block");
}

} // namespace
} // namespace EnemySpawnTest
