/*
 * Runs the hero's real state machine in the test level and checks the path it takes through
 * running, jumping, falling, wall, ledge, beam and roll. A test spawns a hero, sets the speeds it
 * needs, gives input through the recorded HUD and steps the physics until the wanted state is
 * current. A press changes the state at once, while stick input shows after a step. The HUD,
 * settings and level are shared by the heroes of one test, so the stick keeps its position from
 * one to the next.
 */
#include "game/player/BeamMoveState.h"
#include "game/player/BeamState.h"
#include "game/player/FallState.h"
#include "game/player/HangState.h"
#include "game/player/IdleState.h"
#include "game/player/JumpState.h"
#include "game/player/MoveState.h"
#include "game/player/RollState.h"
#include "game/player/SlideOnWallState.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/terrain/TerrainPath.h"
#include "tests/game/player/TestLevel.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Game::Player::Testing {
namespace {

using namespace PlayerStateMachine;
using Engine::Vector2;

// A hero set up by Init in the test level, driven through the HUD's controls, with gravity and full stamina.
class HeroLocomotionTest : public TestLevel {
protected:
    // The reference members are bound before this body runs, so the controller double and the Init
    // call in Hero share one settings object.
    HeroLocomotionTest() { game.settings = &settings; }

    // Init must follow the spawn and come before any step that reads the state machine. A failed
    // spawn is passed on as null, for the caller's ASSERT to report.
    Player* Hero(Vector2 feet, bool facingLeft = false) {
        Player* hero = SpawnHero(feet, 0.0f, RigidbodyType2D::Dynamic);
        if (!hero)
            return nullptr;
        hero->Init(game, nullptr, &settings);
        hero->SetSkeletonFlip(facingLeft);
        return hero;
    }

    // Null when the current state is not a T, so the same call serves to test for a state and to
    // read from it.
    template <class T> static T* In(const Player& hero) {
        return dynamic_cast<T*>(hero.stateMachine()->currentState());
    }

    void Stick(float x, float y) { game.gui.Stick(x, y); }
    void Press() { game.gui.Press(); }

    static Vector2 Feet(const Player& hero) { return Vector2(hero.transform().position()); }
    static Vector2 BodyVelocity(const Player& hero) { return hero.RigidBody->velocity(); }
    static float Health(const Player& hero) {
        return hero.GetComponent<Units::HealthController>()->GetCurrentHealthPoint();
    }

    PlayerSettingsModel& settings = battle.settings();
    Halvo::Testing::GameControllerDouble& game = battle.game();
};

TEST_F(HeroLocomotionTest, TheHeroRunsWithTheStickAndSettlesWhenItIsReleased) {
    Player* hero = Hero({-5.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    hero->Speed = 5.0f;
    Step(5);
    ASSERT_NE(In<IdleState>(*hero), nullptr);

    Stick(1.0f, 0.0f);
    Step(25);
    EXPECT_NE(In<MoveState>(*hero), nullptr);
    // 25 steps at speed 5 cover 2.5 units, from -5 to about -2.5; the tolerance takes in the steps
    // lost in starting.
    EXPECT_NEAR(Feet(*hero).x, -5.0f + 5.0f * 0.5f, 0.15f) << "Speed for half a second";
    EXPECT_NEAR(Feet(*hero).y, 0.0f, 0.05f);

    Stick(-1.0f, 0.0f);
    Step(2);
    EXPECT_TRUE(hero->IsFliped);
    EXPECT_LT(BodyVelocity(*hero).x, 0.0f);

    Stick(0.0f, 0.0f);
    // Cleared by hand, so that the check below shows the hero settling again and not a leftover
    // value.
    hero->IsLanded = false;
    Step(10);
    EXPECT_NE(In<IdleState>(*hero), nullptr);
    EXPECT_TRUE(hero->IsKinematic()) << "standing still, the body is held";
    EXPECT_TRUE(hero->IsLanded);
    // Taken only after the hero has settled; a held body must then keep exactly this x.
    const float x = Feet(*hero).x;
    Step(10);
    EXPECT_FLOAT_EQ(Feet(*hero).x, x);
}

TEST_F(HeroLocomotionTest, AJumpRisesWithANarrowBodyFallsAndLandsWithoutDamage) {
    Player* hero = Hero({-5.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    hero->ImpulseJump = 6.0f;
    Step(5);
    Press();
    // Checked before any step, while gravity has not yet taken anything from the 6 of the impulse.
    ASSERT_NE(In<JumpState>(*hero), nullptr);
    EXPECT_NEAR(BodyVelocity(*hero).y, 6.0f, 1e-4f) << "the impulse on a body at rest, mass 1";
    auto* bodyCollider = Sensor<Engine::Physics2D::BoxCollider2D>(*hero, "Body");
    EXPECT_FLOAT_EQ(bodyCollider->transform().localScale().x, 0.2f);

    // The highest point may fall on either side of the change to FallState, so both waits go on
    // tracking it. The expected height is 1.2 - 0.196, about 1.0.
    float top = 0.0f;
    StepUntil([&] {
        top = std::max(top, Feet(*hero).y);
        return In<FallState>(*hero) != nullptr;
    });
    StepUntil([&] {
        top = std::max(top, Feet(*hero).y);
        return In<IdleState>(*hero) != nullptr;
    });
    // The fall that follows JumpTime (0.2 s) drops what is left of the rise.
    EXPECT_NEAR(top, 6.0f * 0.2f - 0.5f * 9.81f * 0.2f * 0.2f, 0.1f);
    EXPECT_NEAR(Feet(*hero).y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(bodyCollider->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Health(*hero), 100.0f);
}

// With the stick pushed on touch-down, a normal landing runs at once; a hard one waits, without steering.
TEST_F(HeroLocomotionTest, AFallFasterThanTheDamageSpeedLandsHardAndHurtsWithTheSquareOfItsSpeed) {
    struct Case {
        const char* what;
        float height;
        bool stick;
        bool hard;
        // Seconds from touching the ground until the fall state is left.
        double landingWait;
    };
    const Case cases[] = {
        {"from 2: a normal landing", 2.0f, false, false, 0.15},
        {"from 2, the stick pushed: runs at once", 2.0f, true, false, 0.0},
        {"from 30: faster than 15", 30.0f, false, true, 0.9},
        {"from 30, the stick pushed: still waits", 30.0f, true, true, 0.9},
    };
    // Earlier heroes stay in the level, so each case gets a place of its own, 3 units further on:
    // -18, -15, -12, -9.
    float x = -18.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* hero = Hero({x, c.height});
        ASSERT_NE(hero, nullptr);
        hero->Speed = 5.0f;
        x += 3.0f;
        float fastest = 0.0f;
        bool hard = false;
        // Landing takes the speed away, so the peak and the hard flag are gathered on the way
        // down, as long as the hero is in the fall.
        StepUntil([&] {
            fastest = std::max(fastest, std::abs(BodyVelocity(*hero).y));
            if (const FallState* fall = In<FallState>(*hero))
                hard = fall->HardFalling();
            return hero->IsGrounded;
        });
        EXPECT_EQ(hard, c.hard);
        // Pushed only after touch-down, so the drop itself is straight and any sideways movement
        // belongs to the landing.
        if (c.stick)
            Stick(1.0f, 0.0f);
        const float landedAt = Feet(*hero).x;
        float lastInFall = landedAt;
        // The step that leaves the fall is not recorded, because by then the next state may
        // already have moved the hero.
        const int waited = StepUntil([&] {
            if (!In<FallState>(*hero))
                return true;
            lastInFall = Feet(*hero).x;
            return false;
        });
        EXPECT_TRUE(c.stick ? In<MoveState>(*hero) != nullptr : In<IdleState>(*hero) != nullptr);
        EXPECT_NEAR(waited * kStep, c.landingWait, 2.5 * kStep);
        if (c.hard) {
            EXPECT_NEAR(lastInFall, landedAt, 1e-3f) << "no steering during a hard landing";
        }
        // A tenth of the 100 health points times the square of speed / 15, cut to whole points: a
        // speed of 24 gives 25.6, so 25. A normal landing must cost exactly nothing.
        const float expectedDamage = c.hard ? std::trunc(100.0f * 0.1f * fastest * fastest / (15.0f * 15.0f)) : 0.0f;
        EXPECT_NEAR(100.0f - Health(*hero), expectedDamage, c.hard ? 3.0f : 0.0f);
        Stick(0.0f, 0.0f);
    }
}

TEST_F(HeroLocomotionTest, AtAWallTheHeroHoldsThenSlidesAndJumpsAwayFromIt) {
    Player* hero = Hero({29.45f, 5.0f});
    ASSERT_NE(hero, nullptr);
    hero->WallForceJump = {5.0f, 8.0f};
    StepUntil([&] { return In<SlideOnWallState>(*hero) != nullptr; }, 20);
    const float y = Feet(*hero).y;
    // 18 steps are 0.36 s, still inside the hold; the 10 after them bring it to 0.56 s, well into
    // the slide.
    Step(18); // within TimeHangupBeforSlide (0.4 s)
    EXPECT_NEAR(Feet(*hero).y, y, 0.01f) << "pressed against the wall";
    Step(10);
    EXPECT_NEAR(BodyVelocity(*hero).y, -hero->SpeedOnWall, 1e-3f);
    EXPECT_LT(Feet(*hero).y, y - 0.1f) << "sliding, braked by the wall it is pressed against";
    EXPECT_FALSE(hero->IsFliped) << "facing the wall";

    Press();
    ASSERT_NE(In<JumpState>(*hero), nullptr);
    // The hero faces right, so the x of WallForceJump is turned round: {5, 8} becomes (-5, 8). The
    // full 8 shows that the downward speed of the slide is dropped before the push.
    EXPECT_NEAR(BodyVelocity(*hero).x, -5.0f, 1e-4f) << "pushed away from the wall it faces";
    EXPECT_NEAR(BodyVelocity(*hero).y, 8.0f, 1e-4f) << "from rest";
    EXPECT_FLOAT_EQ(Sensor<Engine::Physics2D::BoxCollider2D>(*hero, "Body")->transform().localScale().x, 1.0f)
        << "a wall jump keeps the body's width";
}

TEST_F(HeroLocomotionTest, DroppingOffAWallKeepsTheHeroOffWallsUntilItLands) {
    Player* hero = Hero({29.45f, 5.0f});
    ASSERT_NE(hero, nullptr);
    StepUntil([&] { return In<SlideOnWallState>(*hero) != nullptr; }, 20);
    Step(5);
    Stick(0.0f, -1.0f);
    game.gui.actions.jumpOff();
    ASSERT_NE(In<FallState>(*hero), nullptr);
    EXPECT_TRUE(hero->IsSlideBroken);
    // Counts the steps with the wall in reach. Without them, never entering the slide state would
    // prove nothing.
    int atWall = 0;
    StepUntil([&] {
        atWall += hero->IsInSlideOnWallTrigger ? 1 : 0;
        EXPECT_EQ(In<SlideOnWallState>(*hero), nullptr);
        return In<FallState>(*hero) == nullptr;
    });
    EXPECT_GT(atWall, 10) << "the wall stayed beside the hero on the way down";
    EXPECT_NE(In<IdleState>(*hero), nullptr);
    EXPECT_FALSE(hero->IsSlideBroken) << "cleared on leaving the fall";
}

// A ledge (the top-left corner of a block of its own, x -14..-10, 4 high, where the floor is bare) is climbed with
// the jump-on speed, steering on to the top; the right hook (50, 4) is no ledge.
TEST_F(HeroLocomotionTest, TheHeroHangsExactlyAtTheHangPointAndClimbsOnlyALedge) {
    Engine::SceneObject* block = Engine::SceneObject::Create("HighBlock");
    block->transform().SetPosition(Vector2{-14.0f, 0.0f});
    block->SetLayer(PhysicsUtils::GetLayer(GameLayer::Terrains));
    auto* path = block->AddComponent<Engine::Terrain::TerrainPath>();
    // The points are relative to the object, so (0, 4) is the corner at (-14, 4). They run
    // counter-clockwise, as a ledge needs.
    path->SetPoints({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    path->SetClosed(true);
    path->Rebuild();
    struct Case {
        const char* what;
        Vector2 feet;
        Vector2 hangPoint;
        bool climbs;
    };
    // The hang point is the grabbed point less the hand's offset of (0.5, 1.9): the ledge gives
    // (-14 - 0.5, 4 - 1.9) = (-14.5, 2.1), the hook's top (50 - 0.5, 4.2 - 1.9) = (49.5, 2.3).
    const Case cases[] = {
        {"ledge", {-15.0f, 2.5f}, {-14.5f, 2.1f}, true},
        {"hook", {49.5f, 2.0f}, {49.5f, 2.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* hero = Hero(c.feet);
        ASSERT_NE(hero, nullptr);
        hero->SetHookJumpImpulse(14.0f);
        hero->AccelerateJumpOn = 3.0f;
        hero->Speed = 4.0f;
        StepUntil([&] { return In<HangState>(*hero) != nullptr; }, 10);
        // The state is entered before the hero is in place; Ready comes when the pull has ended,
        // within 5 steps (0.1 s).
        const int pulled = StepUntil([&] { return hero->stateMachine()->currentState()->Ready(); }, 10);
        EXPECT_LE(pulled * kStep, 0.1 + 1e-6) << "1 / AdjustSpeed";
        EXPECT_NEAR(Feet(*hero).x, c.hangPoint.x, 1e-4f);
        EXPECT_NEAR(Feet(*hero).y, c.hangPoint.y, 1e-4f);
        EXPECT_TRUE(hero->IsHang);
        EXPECT_EQ(hero->IsJumpOn, c.climbs);

        if (c.climbs)
            Stick(1.0f, 0.0f);
        Press();
        ASSERT_NE(In<JumpState>(*hero), nullptr);
        EXPECT_NEAR(BodyVelocity(*hero).y, 14.0f, 1e-4f) << "the hook impulse";
        EXPECT_FALSE(hero->IsHang);
        Step();
        // AccelerateJumpOn is 3 and Speed is 4, different on purpose, so the value tells which of
        // them drives the climb.
        EXPECT_NEAR(BodyVelocity(*hero).x, c.climbs ? 3.0f : 0.0f, 1e-4f) << "the jump-on speed, not the steering";
        if (c.climbs) {
            StepUntil([&] { return In<MoveState>(*hero) != nullptr; });
            EXPECT_NEAR(Feet(*hero).y, 4.0f, 0.1f) << "on the block";
            EXPECT_GT(Feet(*hero).x, -14.0f);
        }
        Engine::Object::Destroy(&hero->sceneObject());
        Step();
    }
}

TEST_F(HeroLocomotionTest, AHangingHeroKeepsNoSpeedOfAPlatformItLeft) {
    Player* hero = Hero({49.5f, 2.0f});
    ASSERT_NE(hero, nullptr);
    // If this speed were kept, the 25 steps (0.5 s) below would carry the hero 2 units away from
    // the hook.
    hero->SetPlatformVelocity({4.0f, 0.0f});
    StepUntil([&] { return In<HangState>(*hero) != nullptr; }, 10);
    Step(25);
    EXPECT_NEAR(Feet(*hero).x, 49.5f, 1e-4f);
    EXPECT_NEAR(Feet(*hero).y, 2.3f, 1e-4f);
}

// The beam runs level from (36, 5) to (39, 5), down to (42, 3) and level again to (45, 3); the hero sits with its
// beam sensor (1.9 above the feet) 0.1 above the line.
TEST_F(HeroLocomotionTest, OnTheBeamTheHeroSpeedsUpDownTheSlopeKeepsTheSpeedAndStopsAtTheEnd) {
    Player* hero = Hero({37.0f, 3.05f});
    ASSERT_NE(hero, nullptr);
    hero->BeamSpeed = 8.0f;
    StepUntil([&] { return In<BeamState>(*hero) != nullptr; }, 10);
    // Being in BeamState is not yet sitting on the line: the feet start at 3.05 and are at 3.2
    // once IsBeam is set.
    StepUntil([&] { return hero->IsBeam; }, 10);
    EXPECT_NEAR(Feet(*hero).y, 5.0f - 1.9f + 0.1f, 1e-4f);
    EXPECT_NEAR(Feet(*hero).x, 37.0f, 1e-4f);

    Stick(1.0f, 0.0f);
    Step();
    ASSERT_NE(In<BeamMoveState>(*hero), nullptr);
    EXPECT_FLOAT_EQ(hero->Velocity, 8.0f) << "level";
    StepUntil([&] { return Feet(*hero).x > 40.0f; }, 100);
    // The slope drops 2 over a length of sqrt(13), about 0.55 per unit. Times 12 that adds about
    // 6.66 to the level speed of 8, so about 14.66.
    const float slopeSpeed = 8.0f + 2.0f * (8.0f * 1.5f) / std::sqrt(13.0f);
    EXPECT_NEAR(hero->Velocity, slopeSpeed, 1e-4f) << "down the slope";
    // Sensor height against the height of the line at the same x: at x = 40.5 the line is at 5 - 1
    // = 4.
    EXPECT_NEAR(Feet(*hero).y + 1.9f - 0.1f, 5.0f - 2.0f / 3.0f * (Feet(*hero).x - 39.0f), 0.15f)
        << "on the line, within the frame's step";
    StepUntil([&] { return Feet(*hero).x > 43.0f; }, 100);
    EXPECT_NEAR(hero->Velocity, slopeSpeed, 1e-4f) << "kept on the level part after the slope";

    StepUntil([&] { return In<BeamState>(*hero) != nullptr; }, 100);
    // The stick is still pushed right, so these steps would show the hero setting off again or
    // running over the end at x = 45.
    Step(10);
    EXPECT_NE(In<BeamState>(*hero), nullptr) << "held at the end with the stick still right";
    EXPECT_GT(Feet(*hero).x, 44.0f);
    EXPECT_LT(Feet(*hero).x, 45.0f);
    EXPECT_TRUE(hero->IsInBeamTrigger);
}

TEST_F(HeroLocomotionTest, ARollPassesTheEnemyAndStopsBeyondItFacingIt) {
    Player* hero = Hero({66.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    Step(5);
    // The press that jumps elsewhere starts a roll here, with the enemy ahead at x = 70.
    Press();
    ASSERT_NE(In<RollState>(*hero), nullptr);
    EXPECT_FLOAT_EQ(hero->CurrentStaminaPoints(), 50.0f);
    StepUntil([&] { return In<RollState>(*hero) == nullptr; }, 50);
    EXPECT_NE(In<IdleState>(*hero), nullptr);
    EXPECT_NEAR(Feet(*hero).x, 70.0f + hero->RollDistanceFromTarget, 0.3f);
    // The hero came from the left and has passed the enemy, so facing it now means facing left.
    EXPECT_TRUE(hero->IsFliped) << "turned to the enemy";
}

// The roll-stop sensor of the facing side loses the ground at the block's edge: the roll stops there instead of
// carrying the hero off the block.
TEST_F(HeroLocomotionTest, ARollStopsAtALedge) {
    Engine::SceneObject* enemy = Engine::SceneObject::Create("Log");
    enemy->SetLayer(PhysicsUtils::GetLayer(GameLayer::Enemies));
    // Beyond the block's right edge at x = 10, so a roll carried through to its target would leave
    // the block.
    enemy->transform().SetPosition(Vector2{11.0f, 3.0f});
    enemy->AddComponent<Engine::Physics2D::BoxCollider2D>();
    Player* hero = Hero({8.0f, 2.0f});
    ASSERT_NE(hero, nullptr);
    hero->RollSpeed = 10.0f;
    Step(5);
    Press();
    ASSERT_NE(In<RollState>(*hero), nullptr);
    StepUntil([&] { return In<RollState>(*hero) == nullptr; }, 50);
    EXPECT_GT(Feet(*hero).x, 8.5f);
    EXPECT_LT(Feet(*hero).x, 9.8f) << "stopped on the block";
    // Time enough for a hero that had slipped over the edge to drop below the block's top at y =
    // 2.
    Step(20);
    EXPECT_NEAR(Feet(*hero).y, 2.0f, 0.05f);
}

} // namespace
} // namespace Game::Player::Testing
