/*
 * Runs spawn points in a test world and checks what they build, when and in which order. A point
 * gets templates for the enemy body, the skeleton and optionally a pet, then waits until both a
 * spawn and a row listener have subscribed. It brings out the pet, has the row applied to the
 * still inactive enemy, and reports the enemy once it is initialised. Test listeners write what
 * they are told into a shared event list, while a mission double records the calls it gets. The
 * last tests cover the ticket counter that rations the bunny family's super attacks.
 */
#include "SpawnTestSupport.h"

#include "game/units/enemies/EnemySuperAttackTicketController.h"
#include "game/units/enemies/Registration.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <string>
#include <vector>

namespace EnemySpawnTest {
namespace {

using Game::Units::Enemies::EnemyAttackType;
using Game::Units::Enemies::EnemyController;
using Game::Units::Enemies::EnemySettings;
using Game::Units::Enemies::EnemySuperAttackTicketController;
using Game::Units::Enemies::IEnemyPet;
using Game::Units::Enemies::SpawnPoint;

// The enemy's body, authored switched off: the spawn point switches it on once the row is applied.
constexpr const char* EnemyTemplateJson = R"({"objects": [{"name": "EnemyController", "active": false,
    "components": [{"type": "Rigidbody2D", "fields": {"bodyType": 1}}, {"type": "HealthController", "id": 2},
                   {"type": "BehaviorTree", "id": 3},
                   {"type": "EnemyController", "fields": {"_hpController": {"ref": 2}, "_behaviorTree": {"ref": 3}}}]}]})";
// Has no BehaviorTree, unlike the template above; that is how a test tells which of the two an
// enemy was made from.
constexpr const char* OtherEnemyTemplateJson = R"({"objects": [{"name": "OtherEnemyController", "active": false,
    "components": [{"type": "HealthController", "id": 2},
                   {"type": "EnemyController", "fields": {"_hpController": {"ref": 2}}}]}]})";
// The root's name differs from the name the template gets when it is read, "Enemy_Bandit": rows
// and enemies go by the template's name, while the skeleton object keeps the root's. The 90 health
// points serve as the mark of an initialised enemy. PetPointBack refers by id to the child at (-1,
// 2).
constexpr const char* SkeletonTemplateJson = R"({"objects": [{"name": "BanditSkeleton", "active": false,
    "components": [{"type": "SpriteRenderer"},
                   {"type": "EnemySettings", "fields": {"SkeletonPosition": [0, -1.5], "HealthPoints": 90,
                                                        "TotalAngerPoint": 100, "PetPointBack": {"ref": 4}}}],
    "children": [{"name": "PetPoint", "id": 4, "transform": {"localPosition": [-1, 2]}}]}]})";
constexpr const char* PetTemplateJson =
    R"({"objects": [{"name": "Raven", "components": [{"type": "Test.RecordingPet"}, {"type": "SpriteRenderer"}]}]})";

class SpawnPointTest : public ::testing::Test {
protected:
    SpawnPointTest() {
        // Types are registered first because the templates read next name them, the recording pet
        // included.
        Game::Units::Enemies::RegisterTypes();
        Engine::ComponentRegistry::Register<RecordingPet>("Test.RecordingPet");
        enemyTemplate = ReadTemplate(EnemyTemplateJson, "EnemyController");
        skeletonTemplate = ReadTemplate(SkeletonTemplateJson, "Enemy_Bandit");
        petTemplate = ReadTemplate(PetTemplateJson, "EnemyHelper_Raven");
        Metagame::MetagameTablesData::EnemyHelperData raven;
        // The same text as the pet template's name, which ties the pet to its table row.
        raven.SetPrefabID("EnemyHelper_Raven");
        raven.SetAttackRate(0.5f);
        mission.tables.EnemyHelpers.push_back(raven);
    }

    // Hands everything over before the next tick, which is when the point looks whether it can
    // spawn. Points sit under `level`, so that tests can check the parent of what they spawn.
    SpawnPoint* MakePoint(const std::string& name, Engine::Vector3 position, bool withPet = false) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, level);
        object->transform().SetPosition(position);
        auto* point = object->AddComponent<SpawnPoint>();
        point->SetGameController(&mission);
        point->SetEnemyController(enemyTemplate.get());
        point->SetSkeletonTemplate(skeletonTemplate.get());
        if (withPet)
            point->SetPetController(petTemplate.get());
        return point;
    }
    // The mode's part: listens to all three events and writes what it is told into `events`.
    void Listen(SpawnPoint& point) {
        // Pets are reported through this event too and have no EnemyController, hence the null
        // check. A total of 90, the skeleton's HealthPoints, shows that the settings were applied
        // before the report.
        point.onSpawn.Subscribe([this](Engine::SceneObject& spawned) {
            auto* enemy = spawned.GetComponent<EnemyController>();
            events.push_back(
                "spawn " + spawned.name() +
                (enemy ? std::string(enemy->healthController()->GetTotalHealthPoint() == 90.0f ? " (initialised)"
                                                                                               : " (not initialised)")
                       : ""));
        });
        point.initTableDataEnemy.Subscribe([this](EnemySettings& settings, const std::string& id) {
            // The settings sit on the skeleton, whose parent is the enemy body; the body's own
            // flag tells whether the row arrives before the enemy is switched on.
            const bool active = settings.sceneObject().transform().parent()->sceneObject().activeSelf();
            events.push_back("row " + id + (active ? " (enemy on)" : " (enemy off)"));
        });
        point.initTableDataHelper.Subscribe([this](IEnemyPet& pet) {
            // IEnemyPet is not a component itself, so this casts across to the other base of the
            // pet's class; a failed cast of a reference throws.
            events.push_back(std::string("pet ") + dynamic_cast<Engine::Component&>(pet).sceneObject().name());
        });
    }

    // Declared before `level`, so the world is up by the time that member creates its object:
    // members are built in order of declaration.
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    EnemyMissionDouble mission;
    Engine::SceneObject* level = Engine::SceneObject::Create("Level");
    std::unique_ptr<Engine::Template> enemyTemplate, skeletonTemplate, petTemplate;
    std::vector<std::string> events;
};

TEST_F(SpawnPointTest, SpawnsOnceBothTheSpawnAndTheRowListenersArePresent) {
    // Both failing cases have a helper listener, which shows that it can't stand in for either of
    // the other two.
    struct Case {
        const char* name;
        bool spawnListener, rowListener, helperListener;
        bool spawns;
    } cases[] = {
        {"both", true, true, false, true},
        {"no row listener", true, false, true, false},
        {"no spawn listener", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnPoint* point = MakePoint(c.name, Engine::Vector3(0, 0));
        int rows = 0;
        if (c.spawnListener)
            point->onSpawn.Subscribe([](Engine::SceneObject&) {});
        if (c.rowListener)
            point->initTableDataEnemy.Subscribe([&rows](EnemySettings&, const std::string&) { ++rows; });
        if (c.helperListener)
            point->initTableDataHelper.Subscribe([](IEnemyPet&) {});
        world.Tick();
        EXPECT_EQ(point->enemy() != nullptr, c.spawns) << "checked before the first frame";
        // Five more ticks with both listeners still subscribed must not spawn again, so the row
        // count stays 1.
        world.Tick(0.02, 5);
        EXPECT_EQ(rows, c.spawns ? 1 : 0) << "spawns once";
    }
}

TEST_F(SpawnPointTest, ListenersArrivingLaterSpawnOnTheFirstFrameBothArePresent) {
    SpawnPoint* point = MakePoint("late", Engine::Vector3(0, 0));
    world.Tick(0.02, 3);
    point->onSpawn.Subscribe([](Engine::SceneObject&) {});
    world.Tick(0.02, 2);
    EXPECT_EQ(point->enemy(), nullptr);
    point->initTableDataEnemy.Subscribe([](EnemySettings&, const std::string&) {});
    world.Tick();
    EXPECT_NE(point->enemy(), nullptr);
}

TEST_F(SpawnPointTest, ThePetComesFirstThenTheRowThenTheInitialisedEnemy) {
    Listen(*MakePoint("withPet", Engine::Vector3(0, 0), true));
    Listen(*MakePoint("alone", Engine::Vector3(5, 0)));
    world.Tick();
    // The names follow two rules: the pet keeps the "(Clone)" ending of an instance, while an
    // enemy is called after the skeleton template plus a number that goes on from one point to the
    // next.
    EXPECT_EQ(events, (std::vector<std::string>{"pet Raven(Clone)", "spawn Raven(Clone)",
                                                "row Enemy_Bandit (enemy off)", "spawn Enemy_Bandit1 (initialised)",
                                                "row Enemy_Bandit (enemy off)", "spawn Enemy_Bandit2 (initialised)"}));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
}

TEST_F(SpawnPointTest, BuildsTheEnemyWithItsSkeletonOrdersAndCharge) {
    SpawnPoint* point = MakePoint("point", Engine::Vector3(12, 3), true);
    // The layers build on this order: skeleton 5, pet 6, the pet's shots 8.
    point->BaseOrder = 5;
    point->SetPlayerHelperCharge();
    Listen(*point);
    world.Tick();

    EnemyController* enemy = point->enemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(&enemy->sceneObject().transform().parent()->sceneObject(), level) << "beside the point";
    EXPECT_EQ(enemy->transform().position(), Engine::Vector3(12, 3));
    EXPECT_TRUE(enemy->sceneObject().activeSelf());
    EXPECT_TRUE(enemy->HasPlayerHelperCharge());
    EnemySettings* settings = enemy->enemySettings();
    ASSERT_NE(settings, nullptr);
    Engine::SceneObject& skeleton = settings->sceneObject();
    EXPECT_EQ(skeleton.name(), "BanditSkeleton");
    EXPECT_EQ(&skeleton.transform().parent()->sceneObject(), &enemy->sceneObject());
    EXPECT_EQ(skeleton.transform().localPosition(), Engine::Vector3(0, -1.5));
    // Authored inactive, so the spawn has to have switched it on.
    EXPECT_TRUE(skeleton.activeSelf());
    EXPECT_EQ(skeleton.GetComponent<Engine::Render::Renderer>()->sortingOrder(), 5);

    auto* pet = dynamic_cast<RecordingPet*>(point->pet());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->owner, enemy);
    ASSERT_NE(pet->row, nullptr);
    EXPECT_EQ(pet->row->PrefabID(), "EnemyHelper_Raven");
    // The point at (12, 3), the skeleton's offset (0, -1.5) and the pet point's (-1, 2) add up to
    // (11, 3.5).
    EXPECT_EQ(pet->transform().position(), Engine::Vector3(11, 3.5)) << "at the settings' pet point";
    EXPECT_EQ(&pet->sceneObject().transform().parent()->sceneObject(), level);
    EXPECT_EQ(pet->GetComponent<Engine::Render::Renderer>()->sortingOrder(), 6);

    // The pet's shots take the pet's projectile order and come from the mission's pools.
    Engine::SceneObject* shotObject = Engine::SceneObject::Create("Arrow");
    auto* shot = shotObject->AddComponent<Game::Projectiles::Projectile>();
    // The renderer sits on a child, so the order has to reach below the shot's root object.
    auto* shotLook = Engine::SceneObject::Create("Look", shotObject)->AddComponent<Engine::Render::SpriteRenderer>();
    ASSERT_TRUE(pet->spawner);
    // The double writes down the call and returns null, so the order is read from the very
    // projectile passed in.
    pet->spawner(*shot);
    EXPECT_EQ(shotLook->sortingOrder(), 8);
    EXPECT_EQ(mission.calls.back(), "projectile Arrow");
}

TEST_F(SpawnPointTest, TheSettingsOwnEnemyTemplateReplacesThePointsOne) {
    auto otherTemplate = ReadTemplate(OtherEnemyTemplateJson, "OtherEnemyController");
    auto skeleton = ReadTemplate(std::string(R"({"objects": [{"name": "S", "components": [{"type": "EnemySettings",
        "fields": {"EnemyControllerProto": {"asset": "Enemies/Other"}}}]}]})"),
                                 "Enemy_Wolf");
    // Has to be in place before the tick, since the spawn follows the asset path in the settings.
    // The template is moved in, so the check below fetches it from the resources.
    Engine::Resources::AddOverride("Enemies/Other", std::move(otherTemplate));
    SpawnPoint* point = MakePoint("point", Engine::Vector3(0, 0));
    point->SetSkeletonTemplate(skeleton.get());
    Listen(*point);
    world.Tick();
    ASSERT_NE(point->enemy(), nullptr);
    EXPECT_EQ(point->enemy()->sceneObject().GetComponent<Engine::Behaviour::BehaviorTree>(), nullptr)
        << "made from the settings' template";
    EXPECT_EQ(point->EnemyController(), Engine::Resources::Load<Engine::Template>("Enemies/Other"));
    // The body comes from the other template, but the name is still taken from the skeleton's.
    EXPECT_EQ(point->enemy()->sceneObject().name(), "Enemy_Wolf1");
}

TEST_F(SpawnPointTest, ASkeletonWithoutSettingsSpawnsNothingAndSaysSo) {
    auto bare = ReadTemplate(R"({"objects": [{"name": "Bare"}]})", "Enemy_Bare");
    SpawnPoint* point = MakePoint("point", Engine::Vector3(0, 0));
    point->SetSkeletonTemplate(bare.get());
    // Both listeners are present, so the missing settings are the one thing that holds the spawn
    // back.
    Listen(*point);
    world.Tick();
    EXPECT_EQ(point->enemy(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    // An instance of the bare template would carry this name.
    EXPECT_EQ(Engine::SceneObject::Find("Bare(Clone)"), nullptr) << "nothing left behind";
}

// (That the enemies then report to it is shown by the battle test.)
TEST_F(SpawnPointTest, TheTicketControllerListensToEverySpawnPointOfTheScene) {
    SpawnPoint* first = MakePoint("first", Engine::Vector3(0, 0));
    SpawnPoint* second = MakePoint("second", Engine::Vector3(5, 0));
    // Added after the points, and its subscriptions are counted before any tick, so it finds them
    // on being added. It also serves as their spawn listener, which leaves only the row listener
    // to subscribe below.
    Engine::SceneObject::Create("Tickets")->AddComponent<EnemySuperAttackTicketController>();
    for (SpawnPoint* point : {first, second}) {
        EXPECT_EQ(point->onSpawn.Count(), 1u);
        point->initTableDataEnemy.Subscribe([](EnemySettings&, const std::string&) {});
    }
    world.Tick();
    for (SpawnPoint* point : {first, second})
        EXPECT_NE(point->enemy(), nullptr);
}

// Tickets at the default rate 4, counting only the bunny family's attacks.
TEST(EnemySuperAttackTicketControllerTest, AllowsABunnySuperAttackOnEveryFourthCountedAttack) {
    Halvo::Testing::TestWorld world;
    auto* tickets = Engine::SceneObject::Create("Tickets")->AddComponent<EnemySuperAttackTicketController>();
    std::vector<bool> allowed;
    // The question comes before the count goes up, so pass n asks with n attacks counted: yes at
    // 0, 4 and 8. Asking counts nothing.
    for (int count = 0; count <= 8; ++count) {
        allowed.push_back(tickets->CanUseSuperAttack(EnemyAttackType::BunnySuperAttack));
        EXPECT_FALSE(tickets->CanUseSuperAttack(EnemyAttackType::BunnyCommonAttack));
        EXPECT_FALSE(tickets->CanUseSuperAttack(EnemyAttackType::CummonAttack));
        // Were this one counted too, the total after nine passes would be 18 and not 9.
        tickets->RegisterAttack(EnemyAttackType::CummonAttack);
        tickets->RegisterAttack(count % 2 ? EnemyAttackType::BunnyCommonAttack : EnemyAttackType::BunnySuperAttack);
    }
    EXPECT_EQ(allowed, (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
    EXPECT_EQ(tickets->commonAttackCount(), 9) << "common attacks of other enemies are not counted";
}

TEST(EnemySuperAttackTicketControllerTest, ARateBelowOneCountsAsOneWarnedOnce) {
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    auto* tickets = Engine::SceneObject::Create("Tickets")->AddComponent<EnemySuperAttackTicketController>();
    // With the rate taken as 1, each count is a multiple of it, so counts 0, 1 and 2 all allow the
    // attack, and the three questions give one warning between them.
    tickets->BunnySuperAttackRate = 0;
    for (int count = 0; count < 3; ++count) {
        EXPECT_TRUE(tickets->CanUseSuperAttack(EnemyAttackType::BunnySuperAttack));
        tickets->RegisterAttack(EnemyAttackType::BunnyCommonAttack);
    }
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
}

} // namespace
} // namespace EnemySpawnTest
