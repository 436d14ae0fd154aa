#include "game/player/AttackState.h"
#include "game/player/BeamMoveState.h"
#include "game/player/BeamState.h"
#include "game/player/DeathState.h"
#include "game/player/FallState.h"
#include "game/player/HangState.h"
#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/IdleState.h"
#include "game/player/JumpState.h"
#include "game/player/MoveState.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/ReceiveDamageState.h"
#include "game/player/ReviveState.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Random.h"
#include "tests/game/player/CombatTestScene.h"
#include "tests/game/player/TestLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Game::Player::Testing {
namespace {

using namespace PlayerStateMachine;
using Engine::Vector2;

// The hero's animator as content authors it (the clips of the combat tests), the swing's clip raising the
// weapon's events a fifth and three fifths into it.
class ScriptedAnimator : public Engine::Animator {
public:
    ScriptedAnimator() {
        auto controller = std::make_shared<Engine::AnimatorController>(*HeroAnimatorController());
        for (Engine::AnimatorState& state : controller->layers[0].states)
            if (state.tag == "Attack")
                state.events = {Event(0.2, "start_attack"), Event(0.6, "end_attack")};
        SetController(std::move(controller));
    }

private:
    static Engine::AnimationEvent Event(double time, const char* function) {
        Engine::AnimationEvent event;
        event.time = time;
        event.functionName = function;
        return event;
    }
};

// The hero's skeleton: its animator, the receiver of its clips' events and the sword, 10 points a blow.
constexpr const char* SkeletonTemplateJson = R"({"objects": [{"name": "HeroSkeleton", "components": [
  {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": "Heroes/ScenarioSkeleton"}}},
  {"type": "HeroScenario.Animator"},
  {"type": "HeroAnimationEventsReciever"}],
  "children": [{"name": "Sword", "layer": 13, "transform": {"localPosition": [1.2, 1]}, "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1.6]}},
    {"type": "WeaponDamager"}]}]}]})";

// The hero of the test level spawned by a spawn point of the level, its camera following it, driven through the
// HUD's controls. The hero runs 5 units a second, jumps about 3.5 units high and holds 10 emeralds; its sword
// and the run's contact take 10 points a blow.
class HeroScenarioTest : public TestLevel {
protected:
    HeroScenarioTest() {
        Engine::ComponentRegistry::Register<ScriptedAnimator>("HeroScenario.Animator");
        Runtime::Random::Shared().InitState(20261229);
        std::string error;
        auto data = Engine::Skeleton::SkeletonData::FromJson(R"({"bones": [{"name": "root"}]})", error);
        EXPECT_NE(data, nullptr) << error;
        Engine::Resources::AddOverride("Heroes/ScenarioSkeleton", std::move(data));

        auto hero = ReadHeroTemplate();
        EXPECT_TRUE(hero.Ok()) << hero.message();
        if (hero.Ok())
            heroTemplate = std::move(hero.value());
        skeletonTemplate = ReadTemplate(SkeletonTemplateJson, "HeroSkeleton.prefab.json");
        settings.SkeletonTemplate = skeletonTemplate.get();
        GiveStamina(settings, 100.0f);
        EXPECT_TRUE(Runtime::ReadValue(Runtime::Json::parse(R"([
            {"_hitType": 0, "_damageInfo": {"ReasonChange": 1, "MinChangeHP": 10, "MaxChangeHP": 10}}])"),
                                       settings.HitInfos, error))
            << error;
        settings.HitInfos[0].DamageInfo()->ChangeHP = 10.0f;
        game.heroTemplate = heroTemplate.get();
        game.inventoryDouble = std::make_unique<InventoryDouble>();
        game.inventoryDouble->emeralds =
            std::make_unique<Metagame::MetagameTablesData::InventoryItems::InventoryItem>();
        game.inventoryDouble->emeralds->Add(10);

        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MissionCamera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(false);
        game.missionCamera = camera;
    }

    // The level's spawn point at `feet` puts the hero in once the mission has chosen its settings.
    Player* Spawn(Vector2 feet) {
        Engine::SceneObject* point = Engine::SceneObject::Create("SpawnPoint");
        point->transform().SetPosition(Engine::Vector3(feet));
        auto* spawnPoint = point->AddComponent<PlayerSpawnPoint>();
        spawnPoint->SetGameController(&game);
        spawnPoint->AddSpawnPlayerAction([this](Player& spawned) {
            hero = &spawned;
            // What the hero's presentation does with the skeleton at spawn.
            if (auto* events = spawned.GetComponentInChildren<HeroAnimationEventsReciever>())
                events->SetEvents(spawned);
            spawned.SetGameStatistics(&statistics);
            spawned.Speed = 5.0f;
            spawned.ImpulseJump = 18.0f;
            spawned.BeamSpeed = 8.0f;
        });
        game.settings = &settings;
        StepUntil([this] { return hero != nullptr; }, 5);
        return hero;
    }

    // A trap on the floor at x: a damage zone of `damage` points that stays on.
    Units::Weapons::WeaponDamager* Trap(float x, float damage) {
        Engine::SceneObject* trap = Engine::SceneObject::Create("Spikes");
        trap->SetLayer(PhysicsUtils::GetLayer(GameLayer::Traps));
        trap->transform().SetPosition(Vector2{x, 0.5f});
        auto* zone = trap->AddComponent<Engine::Physics2D::BoxCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetSize({0.5f, 1.0f});
        auto* weapon = trap->AddComponent<Units::Weapons::WeaponDamager>();
        auto record = std::make_shared<Units::ChangeHPInfo>();
        record->ReasonChange = Units::ReasonChangeHP::Trap;
        record->UseRandom = false;
        record->MinChangeHP = record->MaxChangeHP = record->ChangeHP = damage;
        weapon->SetDamageInfo(record);
        weapon->SetEnable(true);
        return weapon;
    }

    void Stick(float x, float y) { game.gui.Stick(x, y); }
    void Press() { game.gui.Press(); }

    template <class T> bool In() const { return hero && dynamic_cast<T*>(hero->stateMachine()->currentState()); }
    Vector2 Feet() const { return Vector2(hero->transform().position()); }
    float Health() const { return hero->GetComponent<Units::HealthController>()->GetCurrentHealthPoint(); }

    std::unique_ptr<Engine::Template> heroTemplate;
    std::unique_ptr<Engine::Template> skeletonTemplate;
    PlayerSettingsModel settings;
    GameControllerDouble game;
    StatisticsDouble statistics;
    Engine::Render::Camera* camera = nullptr;
    Player* hero = nullptr;
};

TEST_F(HeroScenarioTest, TheHeroRunsJumpsOntoTheBlockAndDropsOffItsFarSide) {
    ASSERT_NE(Spawn({0.0f, 0.0f}), nullptr);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    EXPECT_NEAR(Feet().x, 0.0f, 0.05f);

    Stick(1.0f, 0.0f);
    StepUntil([this] { return Feet().x > 4.5f; });
    EXPECT_TRUE(In<MoveState>());
    Press();
    EXPECT_TRUE(In<JumpState>());
    StepUntil([this] { return In<FallState>(); });
    StepUntil([this] { return In<MoveState>(); });
    Step(5);
    EXPECT_GT(Feet().x, 6.0f);
    EXPECT_NEAR(Feet().y, 2.0f, 0.05f) << "on the block";

    StepUntil([this] { return Feet().x > 10.5f && In<MoveState>() && Feet().y < 0.1f; });
    EXPECT_FLOAT_EQ(Health(), 100.0f) << "short drops do not hurt";
    EXPECT_NEAR(camera->transform().position().x, Feet().x, 2.0f) << "the camera came along";
}

TEST_F(HeroScenarioTest, TheHeroJumpsIntoAHookHangsAndDropsDown) {
    ASSERT_NE(Spawn({47.0f, 0.0f}), nullptr);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    Stick(1.0f, 0.0f);
    StepUntil([this] { return Feet().x > 48.4f; });
    Stick(0.0f, 0.0f);
    Press();
    StepUntil([this] { return In<HangState>(); });
    StepUntil([this] { return hero->IsHang && hero->stateMachine()->currentState()->Ready(); });
    EXPECT_NEAR(Feet().x, 49.5f, 0.05f);
    EXPECT_NEAR(Feet().y, 2.3f, 0.05f);

    Stick(0.0f, -1.0f);
    Press();
    EXPECT_FALSE(hero->IsHang);
    StepUntil([this] { return hero->IsOnGround && !In<FallState>(); });
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Health(), 100.0f);
}

TEST_F(HeroScenarioTest, TheHeroJumpsOntoTheBeamWalksItToTheEndAndJumpsOff) {
    ASSERT_NE(Spawn({37.0f, 0.0f}), nullptr);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    Press();
    StepUntil([this] { return hero->IsBeam; });
    EXPECT_TRUE(In<BeamState>());
    EXPECT_NEAR(Feet().y, 5.0f - 1.9f + 0.1f, 0.05f);

    Stick(1.0f, 0.0f);
    StepUntil([this] { return In<BeamMoveState>(); }, 5);
    StepUntil([this] { return Feet().x > 44.0f && In<BeamState>(); });
    EXPECT_LT(Feet().x, 45.0f) << "held at the beam's end";
    EXPECT_NEAR(Feet().y, 3.0f - 1.9f + 0.1f, 0.05f);

    Stick(0.0f, -1.0f);
    Press();
    StepUntil([this] { return hero->IsOnGround && !In<FallState>(); });
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
}

// Running into the enemy strikes it once; then each press of the attack button is one swing of the sword.
TEST_F(HeroScenarioTest, TheHeroRunsUpToTheEnemyAndCutsItDown) {
    ASSERT_NE(Spawn({65.0f, 0.0f}), nullptr);
    auto* enemy = LevelObject<Units::HealthController>("Enemy");
    ASSERT_NE(enemy, nullptr);
    enemy->SetHealthPoints(30.0f);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    Stick(1.0f, 0.0f);
    StepUntil([this] { return hero->GetSpring()->state() == Utilites::SpringState::Attack; });
    EXPECT_LT(Feet().x, 69.0f) << "the camera zooms in before the hero reaches the enemy";
    StepUntil([enemy] { return enemy->GetCurrentHealthPoint() < 30.0f; }, 50);
    Stick(0.0f, 0.0f);
    StepUntil([this] { return In<IdleState>(); });
    EXPECT_FLOAT_EQ(enemy->GetCurrentHealthPoint(), 20.0f) << "the run's contact blow";

    for (float left : {10.0f, 0.0f}) {
        game.gui.actions.attack();
        StepUntil([this] { return In<AttackState>(); }, 5);
        StepUntil([this] { return In<IdleState>(); }, 100);
        EXPECT_FLOAT_EQ(enemy->GetCurrentHealthPoint(), left);
    }
    EXPECT_FLOAT_EQ(Health(), 100.0f);
}

TEST_F(HeroScenarioTest, ATrapHurtsTheHeroOnceAndItRunsOn) {
    Trap(3.0f, 30.0f);
    ASSERT_NE(Spawn({0.0f, 0.0f}), nullptr);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    Stick(1.0f, 0.0f);
    StepUntil([this] { return Health() < 100.0f; });
    EXPECT_FLOAT_EQ(Health(), 70.0f);
    EXPECT_FLOAT_EQ(statistics.trapDamage, 30.0f) << "counted for the mission";
    StepUntil([this] { return In<ReceiveDamageState>(); }, 5);
    StepUntil([this] { return In<MoveState>() && Feet().x > 4.0f; });
    EXPECT_FLOAT_EQ(Health(), 70.0f) << "the trap hit once";
}

// A trap that kills: the death state offers the paid resurrection after its timeout, and the player pays for it
// or the mission ends.
TEST_F(HeroScenarioTest, ADeadHeroIsOfferedAResurrectionAndComesBackOnlyWhenItIsPaid) {
    struct Case {
        const char* what;
        std::int32_t emeralds;
        bool pays;
    };
    const Case cases[] = {{"paid", 10, true}, {"too poor", 2, false}, {"refused", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero = nullptr;
        game.gui.resurrectOffers.clear();
        game.calls.clear();
        auto* emeralds = game.inventoryDouble->emeralds.get();
        emeralds->Add(c.emeralds - emeralds->Count());
        Units::Weapons::WeaponDamager* trap = Trap(2.0f, 150.0f);
        ASSERT_NE(Spawn({0.0f, 0.0f}), nullptr);
        Stick(1.0f, 0.0f);
        StepUntil([this] { return In<DeathState>(); });
        Stick(0.0f, 0.0f);
        EXPECT_LE(Health(), 0.0f);
        Step(static_cast<int>(hero->GetTimeoutBeforShowWindowResurrect() / kStep) + 2);
        ASSERT_EQ(game.gui.resurrectOffers.size(), 1u);
        const auto& offer = game.gui.resurrectOffers[0];
        EXPECT_EQ(offer.price, 3);
        EXPECT_EQ(offer.money, c.emeralds);

        // The window: pay when the emeralds suffice and the player wants to, else leave for the map.
        if (c.pays && offer.money >= offer.price) {
            offer.resurrect();
            StepUntil([this] { return In<ReviveState>(); }, 5);
            EXPECT_FLOAT_EQ(Health(), 50.0f);
            EXPECT_EQ(emeralds->Count(), c.emeralds - 3);
            StepUntil([this] { return In<IdleState>(); });
        } else {
            offer.changeScene(Game::NavigationMapType::ToMap);
            Step(10);
            EXPECT_TRUE(In<DeathState>());
            EXPECT_EQ(emeralds->Count(), c.emeralds);
            EXPECT_EQ(game.calls.back(), "scene ToMap");
        }
        Engine::Object::DestroyImmediate(&trap->sceneObject());
        Engine::Object::DestroyImmediate(&hero->sceneObject());
        game.settings = nullptr;
    }
}

} // namespace
} // namespace Game::Player::Testing
