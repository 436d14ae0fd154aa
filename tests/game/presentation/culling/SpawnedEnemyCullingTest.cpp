/*
 * Spawns an enemy from two JSON templates while a culling manager is running and checks that it
 * ends up registered for culling exactly once. The fixture registers the types, reads the
 * templates and sets up one culling strategy for the marker component. The test then wires a spawn
 * point, hands it to the manager twice, ticks until the enemy exists, and moves the enemy out of
 * view to see its skeleton switched off. The spawn point must be wired before the ticks begin.
 */
#include "CullingScene.h"

#include "game/presentation/culling/BoundsStrategyEnemy.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/presentation/culling/FrustumManagerSpawn.h"
#include "game/shared/CameraCulledObject.h"
#include "game/units/enemies/Registration.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/game/units/enemies/SpawnTestSupport.h"

namespace CullingTest {
namespace {

using FrustumCulling::FrustumCullingManager;
using Game::Units::Enemies::SpawnPoint;

// The "ref" value 2 points at the HealthController with id 2 on the same object, so the two
// numbers have to change together.
constexpr const char* EnemyTemplateJson = R"({"objects": [{"name": "EnemyController", "active": false,
    "components": [{"type": "HealthController", "id": 2},
                   {"type": "EnemyController", "fields": {"_hpController": {"ref": 2}}}]}]})";
constexpr const char* SkeletonTemplateJson = R"({"objects": [{"name": "BanditSkeleton", "active": false,
    "components": [{"type": "SkeletonAnimation"}, {"type": "SpriteRenderer"},
                   {"type": "EnemySettings", "fields": {"HealthPoints": 90, "TotalAngerPoint": 100}}]}]})";

class SpawnedEnemyCullingTest : public CullingScene {
protected:
    // Types are registered before the templates are read, because the JSON names its components by
    // type.
    SpawnedEnemyCullingTest() {
        Game::Units::Enemies::RegisterTypes();
        enemyTemplate = EnemySpawnTest::ReadTemplate(EnemyTemplateJson, "EnemyController");
        skeletonTemplate = EnemySpawnTest::ReadTemplate(SkeletonTemplateJson, "Enemy_Bandit");
        // Every enemy carries the marker, so one strategy measures them all.
        AddConfig({AddStrategy<GameCamera::FrustumGlue::BoundsStrategy::BoundsStrategyEnemy>("Culling/Enemies",
                                                                                             {"CameraCulledObject"})});
    }

    EnemySpawnTest::EnemyMissionDouble mission;
    std::unique_ptr<Engine::Template> enemyTemplate, skeletonTemplate;
};

TEST_F(SpawnedEnemyCullingTest, AnEnemySpawnedAfterTheStartIsRegisteredOnceAndCulledByItsSkeleton) {
    Engine::SceneObject* pointObject = Engine::SceneObject::Create("SpawnPoint");
    pointObject->transform().SetPosition({2.0f, 0.0f, 0.0f});
    auto* point = pointObject->AddComponent<SpawnPoint>();
    // The mission double is a fixture member and is passed by address, so it has to stay alive for
    // as long as the spawn point uses it.
    point->SetGameController(&mission);
    point->SetEnemyController(enemyTemplate.get());
    point->SetSkeletonTemplate(skeletonTemplate.get());
    // The mode's part: the spawn waits for a row listener.
    point->initTableDataEnemy.Subscribe([](Game::Units::Enemies::EnemySettings&, const std::string&) {});

    Engine::SceneObject* managerObject = Engine::SceneObject::Create("FrustumCulling");
    managerObject->AddComponent<GameCamera::FrustumGlue::FrustumManagerSpawn>();
    auto* manager = managerObject->AddComponent<FrustumCullingManager>();
    manager->SetCullStrategy(Engine::Resources::Load<FrustumCulling::Strategy::CullStrategyConfig>("Culling/Config"));
    manager->Add(*pointObject);
    manager->Add(*pointObject);
    EXPECT_EQ(point->onSpawn.Count(), 1u) << "one subscription per spawner however often its object is added";

    // The spawn may take several frames, so the loop stops at the first one that yields an enemy
    // and gives up after five. The assertion behind it keeps a failed spawn from being
    // dereferenced.
    for (int frame = 0; frame < 5 && !point->enemy(); ++frame)
        world.Tick();
    ASSERT_NE(point->enemy(), nullptr);
    Engine::SceneObject& enemy = point->enemy()->sceneObject();
    EXPECT_NE(enemy.GetComponent<GameCamera::CameraCulledObject>(), nullptr) << "the enemy marks itself";
    EXPECT_TRUE(manager->frustumCulled().Contains(enemy));
    EXPECT_EQ(manager->frustumCulled().items().size(), 1u) << "the spawn point itself is not culled";
    EXPECT_EQ(point->onSpawn.Count(), 1u) << "the manager's start added the point a third time";

    auto* skeleton = enemy.GetComponentInChildren<Engine::Skeleton::SkeletonAnimation>();
    auto* body = skeleton->GetComponent<Engine::Render::SpriteRenderer>();
    // The body gets its sprite only now, after the spawn, and the next tick lets culling work with
    // it.
    body->SetSprite(sprite);
    world.Tick();
    EXPECT_TRUE(skeleton->enabled() && body->enabled()) << "in view";

    // Moving the enemy's root to x = 40 is enough: the skeleton and its renderer must both go off
    // after one tick, though neither is touched directly.
    enemy.transform().SetPosition({40.0f, 0.0f, 0.0f});
    world.Tick();
    EXPECT_FALSE(skeleton->enabled());
    EXPECT_FALSE(body->enabled());

    manager->Add(enemy);
    EXPECT_EQ(manager->frustumCulled().items().size(), 1u) << "a repeated add finds the entry";
}

} // namespace
} // namespace CullingTest
