#include "SpawnTestSupport.h"

#include "data/tables/EnemyData.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/EnemySuperAttackTicketController.h"
#include "game/units/enemies/Registration.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/battle/BattleScenario.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace EnemySpawnTest {
namespace {

using Game::Units::ChangeHPInfo;
using Game::Units::ReasonChangeHP;
using Game::Units::TypeChangeHP;
using Game::Units::Enemies::EnemyAttackType;
using Game::Units::Enemies::EnemyController;
using Game::Units::Enemies::EnemySettings;

// The content's melee bandit (content/Enemies) in the hero's test level: spawned 6 units right of the hero, with a
// row that angers it in two seconds and hits for 10 points, applied as the mode applies it.
class EnemyBattleTest : public ::testing::Test {
protected:
    EnemyBattleTest() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Game::Units::Enemies::RegisterTypes();
        hero = battle.SpawnHero(Engine::Vector2(-12.0f, 0.0f),
                                [](Game::Player::Player& spawned) { spawned.sceneObject().SetTag("Player"); });
        Engine::SceneObject* pointObject = Engine::SceneObject::Create("EnemySpawn");
        pointObject->transform().SetPosition(Engine::Vector3(-6.0f, 0.05f));
        point = pointObject->AddComponent<Game::Units::Enemies::SpawnPoint>();
        point->SetGameController(&mission);
        point->SetEnemyController(Engine::Resources::Load<Engine::Template>("Enemies/EnemyController"));
        point->SetSkeletonTemplate(Engine::Resources::Load<Engine::Template>("Enemies/Enemy_Bandit"));
        // As in a level file, the ticket controller wakes with the spawn points there.
        tickets = Engine::SceneObject::Create("Tickets")
                      ->AddComponent<Game::Units::Enemies::EnemySuperAttackTicketController>();
        auto* baseSettings =
            Engine::Resources::Load<Game::Units::Enemies::BaseEnemySetting>("Enemies/BaseEnemySetting");
        // The mode's part: the enemy's row under the mission's multipliers (all 1 here).
        point->initTableDataEnemy.Subscribe([this](EnemySettings& settings, const std::string& id) {
            EXPECT_EQ(id, row.PrefabID());
            settings.SetEnemyData(row, modifiers);
            settings.EnemyCommonAttackType = EnemyAttackType::BunnyCommonAttack;
        });
        point->onSpawn.Subscribe([baseSettings](Engine::SceneObject& spawned) {
            if (auto* enemy = spawned.GetComponent<EnemyController>())
                enemy->SetBaseEnemySettings(baseSettings);
        });
    }

    template <class T> T Variable(const char* name) const {
        auto variable = enemy->behaviorTree()->GetVariable<T>(name);
        return variable ? variable->Value() : T{};
    }
    float HeroHealth() const { return hero->GetComponent<Game::Units::HealthController>()->GetCurrentHealthPoint(); }
    int Reports(const std::string& line) const {
        return static_cast<int>(std::count(mission.calls.begin(), mission.calls.end(), line));
    }
    // Steps until the enemy is ready to attack, then through its attack window.
    void NextAttack(const std::function<void()>& whenReady = {}) {
        // The last attack's readiness lasts until its wait ends and the anger is reset.
        battle.StepUntil([this] { return !Variable<bool>("readyAttack"); }, 60);
        battle.StepUntil([this] { return Variable<bool>("readyAttack"); }, 150);
        if (whenReady)
            whenReady();
        battle.StepUntil([this] { return enemy->attackState() == EnemyController::AttackState::Doing; }, 10);
        battle.StepUntil([this] { return enemy->attackState() == EnemyController::AttackState::Finish; }, 40);
    }

    static Metagame::MetagameTablesData::EnemyData BanditRow() {
        Metagame::MetagameTablesData::EnemyData bandit;
        bandit.SetPrefabID("Enemy_Bandit");
        bandit.SetHealthPoints(30.0f);
        bandit.SetMinDamage(10.0f);
        bandit.SetMaxDamage(10.0f);
        bandit.SetWalkSpeed(1.6f);
        bandit.SetRunSpeed(3.2f);
        bandit.SetAngerSpeed(50.0f);
        bandit.SetTotalAngerPoint(100.0f);
        bandit.SetKoefAngerOfDamage(0.5f);
        bandit.SetAngerLevelSkip(0.9f);
        bandit.SetDelayBeforAttack(0.2f);
        return bandit;
    }

    Halvo::Testing::BattleScenario battle;
    Metagame::MetagameTablesData::EnemyData row = BanditRow();
    Game::GameModifiers modifiers;
    EnemyMissionDouble mission;
    Game::Player::Player* hero = nullptr;
    Game::Units::Enemies::EnemySuperAttackTicketController* tickets = nullptr;
    Game::Units::Enemies::SpawnPoint* point = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(EnemyBattleTest, SpawnsSeesAngersAttacksInItsWindowAndDies) {
    ASSERT_NE(hero, nullptr);
    battle.StepUntil([this] { return point->enemy() != nullptr; }, 5);
    enemy = point->enemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->sceneObject().name(), "Enemy_Bandit1");
    EXPECT_EQ(mission.calls.front(), "show") << "its profile is on the HUD";

    // It sees the hero (6 units away, within its sight of 8) and runs up to striking distance.
    battle.StepUntil([this] { return Variable<bool>("seeTarget"); }, 10);
    battle.StepUntil([this] { return Variable<int>("stateId") == 20; }, 10);
    battle.StepUntil(
        [this] { return std::abs(enemy->transform().position().x - hero->transform().position().x) <= 1.6f; }, 150);
    EXPECT_FALSE(Variable<bool>("flip")) << "facing the hero on its left";
    EXPECT_GT(Variable<float>("agressiveValue"), 0.0f) << "angering on its way";
    EXPECT_EQ(tickets->commonAttackCount(), 0);

    // Anger grows to full; after the delay it attacks: the sword hits.
    NextAttack();
    EXPECT_FLOAT_EQ(HeroHealth(), 90.0f);
    EXPECT_EQ(tickets->commonAttackCount(), 1) << "the attack reached the level's ticket controller";
    EXPECT_EQ(Reports("miss miss") + Reports("miss block"), 0);

    // The anger starts again from nothing; the next blow is blocked.
    auto* heroHealth = hero->GetComponent<Game::Units::HealthController>();
    heroHealth->SetDamageBlock(true);
    NextAttack();
    heroHealth->SetDamageBlock(false);
    EXPECT_EQ(Reports("miss block"), 1);
    EXPECT_FLOAT_EQ(HeroHealth(), 90.0f);

    // The hero steps back out of the sword's reach once the enemy is committed: a miss.
    NextAttack([this] {
        Engine::Vector3 at = hero->transform().position();
        hero->transform().SetPosition(Engine::Vector3(at.x - 3.0f, at.y));
    });
    EXPECT_EQ(Reports("miss miss"), 1);
    EXPECT_FLOAT_EQ(HeroHealth(), 90.0f);

    // A killing blow: it plays its death, leaves the HUD and dissolves.
    ChangeHPInfo blow(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 100.0f, 1.0f,
                      Game::Units::FlyDamageSideType::Back);
    enemy->healthController()->ReciveChangerHP(blow, nullptr);
    battle.Step();
    EXPECT_TRUE(enemy->IsDead());
    auto* animator = enemy->enemySettings()->sceneObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetInteger("stateId"), 100);
    battle.Step(5); // past the blend into it
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Death")) << "the content's animator plays it";
    EXPECT_EQ(mission.calls.back(), "hide");
    battle.StepSeconds(0.6);
    EXPECT_FALSE(enemy->sceneObject().activeSelf()) << "dissolved";
    battle.ExpectNoErrors();
}

} // namespace
} // namespace EnemySpawnTest
