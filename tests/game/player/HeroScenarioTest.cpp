/*
 * Plays whole stretches of the hero's game in the test level and checks the outcome: where the
 * hero stands, which state its machine is in, and what health, emeralds and statistics remain. A
 * test spawns the hero, works the stick and buttons of the HUD double, then steps the simulation
 * until a condition holds. The helpers read the hero through one pointer that Spawn sets, so Spawn
 * has to come before a look at its position or health.
 */
#include "game/player/AttackState.h"
#include "game/player/BeamMoveState.h"
#include "game/player/BeamState.h"
#include "game/player/DeathState.h"
#include "game/player/FallState.h"
#include "game/player/HangState.h"
#include "game/player/IdleState.h"
#include "game/player/JumpState.h"
#include "game/player/MoveState.h"
#include "game/player/ReceiveDamageState.h"
#include "game/player/ReviveState.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/game/player/TestLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Game::Player::Testing {
namespace {

using namespace PlayerStateMachine;
using Engine::Vector2;

// The hero of the test level spawned by a spawn point of the level, its camera following it, driven through the
// HUD's controls. The hero runs 5 units a second, jumps about 3.5 units high and holds 10 emeralds; its sword
// and the run's contact take 10 points a blow.
class HeroScenarioTest : public TestLevel {
protected:
    HeroScenarioTest() { game.inventoryDouble->emeralds->Add(10); }

    // The level's spawn point at `feet` puts the hero in once the mission has chosen its settings.
    Player* Spawn(Vector2 feet) {
        hero = battle.SpawnHero(feet);
        return hero;
    }

    // A trap on the floor at x: a damage zone of `damage` points that stays on.
    Units::Weapons::WeaponDamager* Trap(float x, float damage) {
        Engine::SceneObject* trap = Engine::SceneObject::Create("Spikes");
        trap->SetLayer(PhysicsUtils::GetLayer(GameLayer::Traps));
        // A box one unit high centred at 0.5 stands on the floor at 0; with no offset on the
        // collider, a trap at x = 3 covers 2.75 to 3.25.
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

    // Without a hero this is false rather than a null access, so it can be asked before Spawn. The
    // cast also accepts a state derived from T.
    template <class T> bool In() const { return hero && dynamic_cast<T*>(hero->stateMachine()->currentState()); }
    Vector2 Feet() const { return Vector2(hero->transform().position()); }
    float Health() const { return hero->GetComponent<Units::HealthController>()->GetCurrentHealthPoint(); }

    Halvo::Testing::GameControllerDouble& game = battle.game();
    ::Game::Statistics::PlayerStatistics& statistics = battle.statistics();
    Engine::Render::Camera* camera = &battle.camera();
    // Does not own the hero: once its scene object is destroyed, the pointer may not be used until
    // Spawn sets it again.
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

    // Stick down turns the same button from a jump into a drop, so the stick has to be set before
    // the press.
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
    // This comes to 3.2, and the same sum for the beam's end further down to 1.2: the beam
    // descends two units on the way.
    EXPECT_NEAR(Feet().y, 5.0f - 1.9f + 0.1f, 0.05f);

    Stick(1.0f, 0.0f);
    StepUntil([this] { return In<BeamMoveState>(); }, 5);
    // The stick is still pushed to the right, so a return to BeamState here comes from the beam
    // running out and not from a released stick.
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
    // Thirty points are three blows of ten: the contact of the run leaves 20, the two swings 10
    // and 0.
    enemy->SetHealthPoints(30.0f);
    StepUntil([this] { return In<IdleState>() && hero->IsOnGround; });
    Stick(1.0f, 0.0f);
    StepUntil([this] { return hero->GetSpring()->state() == Utilites::SpringState::Attack; });
    EXPECT_LT(Feet().x, 69.0f) << "the camera zooms in before the hero reaches the enemy";
    StepUntil([enemy] { return enemy->GetCurrentHealthPoint() < 30.0f; }, 50);
    Stick(0.0f, 0.0f);
    // Health is read after the hero has come to rest, so a second contact blow would show up as 10
    // instead of 20.
    StepUntil([this] { return In<IdleState>(); });
    EXPECT_FLOAT_EQ(enemy->GetCurrentHealthPoint(), 20.0f) << "the run's contact blow";

    for (float left : {10.0f, 0.0f}) {
        game.gui.actions.attack();
        // The hero is idle before the swing too, so waiting for Idle alone would succeed at once,
        // before the sword has struck; Attack has to be seen first.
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
    EXPECT_FLOAT_EQ(statistics.TrapDamage, 30.0f) << "counted for the mission";
    StepUntil([this] { return In<ReceiveDamageState>(); }, 5);
    // The trap stays on while the hero runs through it; past x = 4 the hero is clear of the zone,
    // so a second hit would show in the health.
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
    // The price is 3. Ten emeralds paid leave 7; two do not suffice; the third row has the money
    // but declines, which keeps refusing apart from being too poor.
    const Case cases[] = {{"paid", 10, true}, {"too poor", 2, false}, {"refused", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero = nullptr;
        game.gui.resurrectOffers.clear();
        game.calls.clear();
        auto* emeralds = game.inventoryDouble->emeralds.get();
        // Adds the difference to what the last case left, which may be negative: after the paid
        // case 7 remain, so the next one adds 2 - 7 = -5, and the last one adds 8.
        emeralds->Add(c.emeralds - emeralds->Count());
        Units::Weapons::WeaponDamager* trap = Trap(2.0f, 150.0f);
        ASSERT_NE(Spawn({0.0f, 0.0f}), nullptr);
        Stick(1.0f, 0.0f);
        StepUntil([this] { return In<DeathState>(); });
        Stick(0.0f, 0.0f);
        EXPECT_LE(Health(), 0.0f);
        // The cast drops a fraction of a step, so a quotient of 49.6 would give 49; the two extra
        // steps carry the time past the timeout.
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
        // The trap has to go with the hero, or the next case would start with two of them at x =
        // 2; the old settings are dropped as well, before the next Spawn.
        Engine::Object::DestroyImmediate(&trap->sceneObject());
        Engine::Object::DestroyImmediate(&hero->sceneObject());
        game.settings = nullptr;
    }
}

} // namespace
} // namespace Game::Player::Testing
