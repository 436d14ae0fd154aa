/*
 * Drives a hero built from a JSON template through its input, flag and motion calls and compares
 * what the doubles recorded. Spawn builds the hero through Init and then parks its state machine
 * in a recording state, so `steps` lists the requests seen at each step while the real states stay
 * out of the way. Settings, mission double and statistics belong to the fixture and are shared by
 * the heroes a test spawns, so their recordings add up across Spawn calls. Tests therefore put
 * stamina, sounds and inventory in place before Spawn, and clear or reset a recording where only
 * later entries matter.
 */
#include "game/player/Player.h"

#include "data/global/PlayerStatistics.h"
#include "game/player/IdleState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/common/battle/InventoryDouble.h"
#include "tests/common/battle/SoundManagerDouble.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Testing::BodyDouble;

class LeverDouble : public Engine::Component, public IUsedObject {
public:
    void Use() override { ++uses; }
    int uses = 0;
};

// A hero set up by Init in a mission with the recording doubles, facing right, alive, with full stamina.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        // Has to come before Spawn: the template names its components by string, BodyDouble among
        // them, and instantiating it needs those names registered.
        Testing::RegisterHeroTypes();
        heroTemplate = Testing::ReadTemplate(Testing::HeroTemplateJson, "Hero.prefab.json");
        // With 100 points the roll bar's fraction reads as a percentage: full is 1.0, and the 40
        // points of the stamina test give 0.4.
        Halvo::Testing::GiveStamina(settings, 100.0f);
        game.settings = &settings;
    }

    // May be called several times in a test; each call builds a new hero and points the raw
    // pointers at it. ASSERT_NE leaves only this function, not the test that called it.
    void Spawn() {
        player = Testing::InitHero(*heroTemplate, game, settings, statistics);
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<BodyDouble>();
        health = player->GetComponent<Units::HealthController>();
        // Read before parking, which exits this state and makes the recording state current.
        startState = player->stateMachine()->currentState();
        // Drops the steps of a hero spawned earlier in the same test, so each table row compares
        // only its own.
        steps.clear();
        Testing::ParkStateMachine(*player, steps);
        // Only the pointer counts: BodyDouble returns it as the sensor's answer, so the collider
        // needs no place or size near the hero.
        rollTarget = Engine::SceneObject::Create("Log")->AddComponent<Engine::Physics2D::BoxCollider2D>();
    }

    // Calls Move directly and runs no frame, so a test sees the flags exactly as the event left
    // them.
    void Stick(float x, float y) {
        Engine::UI::AxisEventData data;
        data.moveVector = {x, y};
        player->Move(data);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::Template> heroTemplate;
    PlayerSettingsModel settings;
    Halvo::Testing::GameControllerDouble game;
    ::Game::Statistics::PlayerStatistics statistics;
    // These point into the hero of the latest Spawn and own nothing.
    Player* player = nullptr;
    BodyDouble* body = nullptr;
    // What the machine saw at each step, and the state Init left it in.
    std::vector<std::string> steps;
    Utilites::StateMachine::IState* startState = nullptr;
    Units::HealthController* health = nullptr;
    Engine::Physics2D::Collider2D* rollTarget = nullptr;
};

TEST_F(PlayerTest, StickSetsTheMoveFlagsOutsideTheDeadZoneAndDownWithin45Degrees) {
    Spawn();
    struct Case {
        float x, y;
        bool left, right, up, down;
    };
    // Down depends on the angle alone: y is negative and x is no larger than y in size. So (1, -1)
    // is down and (1.01, -1) is up. Left and right need more than 0.1 on x, whatever y is. In each
    // row up is the opposite of down. All rows run on one hero, which also shows that a new event
    // clears the flags of the one before.
    const Case cases[] = {
        {0.1f, 0.0f, false, false, true, false},    // on the dead zone's edge: no move
        {-0.1f, 0.0f, false, false, true, false},   //
        {0.1001f, 0.0f, false, true, true, false},  // just past it
        {-0.1001f, 0.0f, true, false, true, false}, //
        {0.0f, 0.0f, false, false, true, false},    // released: up, never down
        {0.0f, -1.0f, false, false, false, true},   // straight down
        {0.0f, -0.05f, false, false, false, true},  // down inside the dead zone still counts
        {1.0f, -1.0f, false, true, false, true},    // exactly 45 degrees from down
        {-1.0f, -1.0f, true, false, false, true},   //
        {1.01f, -1.0f, false, true, true, false},   // just beyond
        {0.0f, 1.0f, false, false, true, false},    // up
    };
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        SCOPED_TRACE(::testing::Message() << "stick (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(player->TryMoveLeft, c.left);
        EXPECT_EQ(player->TryMoveRight, c.right);
        EXPECT_EQ(player->TryMoveUp, c.up);
        EXPECT_EQ(player->TryMoveDown, c.down);
    }
}

TEST_F(PlayerTest, EventsWithoutAnAxisAreIgnored) {
    Spawn();
    Stick(1.0f, 0.0f);
    // A pointer event carries no move vector. If Move read it as a released stick, the right flag
    // set just before would drop.
    player->Move(Engine::UI::PointerEventData{});
    EXPECT_TRUE(player->TryMoveRight);
}

TEST_F(PlayerTest, TurningTheStickAgainstTheFacingCancelsAPendingAttack) {
    Spawn();
    player->TryAttack = true;
    Stick(0.5f, 0.0f); // with the facing: the attack stays
    EXPECT_TRUE(player->TryAttack);
    EXPECT_FALSE(player->RestartMove());
    // The hero still faces right, so a stick to the left is against the facing: it drops the
    // attack and raises RestartMove, which was false a moment ago.
    Stick(-0.5f, 0.0f);
    EXPECT_FALSE(player->TryAttack);
    EXPECT_TRUE(player->RestartMove());
}

TEST_F(PlayerTest, TheActionButtonShowsWhatItWillDoAndRefreshesWhenDownChanges) {
    Spawn();
    player->IsInBeamTrigger = true;
    // Drops the looks pushed while spawning, so the exact comparison below covers the three stick
    // events alone.
    game.gui.actionButton.clear();
    Stick(0.0f, -1.0f);
    // The x of 0.2 is well within 45 degrees of down, so TryMoveDown keeps its value.
    Stick(0.2f, -1.0f); // still down: no refresh
    Stick(0.0f, 1.0f);
    EXPECT_EQ(game.gui.actionButton,
              (std::vector<UI::TypeUpButton>{UI::TypeUpButton::ButtonDown, UI::TypeUpButton::ButtonUp}));

    player->IsInBeamTrigger = false;
    player->OnGroundAction(true);
    body->rollTargetRight = rollTarget;
    player->UpdateActionButton();
    // The flip refreshes the button by itself: the ButtonUp expected between ButtonRight and
    // ButtonLeft has no UpdateActionButton call of its own.
    player->SetSkeletonFlip(true); // facing left, where nothing is to roll under
    body->rollTargetLeft = rollTarget;
    player->UpdateActionButton();
    player->SetBlockUpdateActionButton(true); // a roll freezes the look
    // Without the block the next update would find no target and add a ButtonUp, shifting the
    // three entries compared below.
    body->rollTargetLeft = nullptr;
    player->UpdateActionButton();
    // Only the tail is compared, since leaving the beam and landing may have pushed looks of their
    // own.
    EXPECT_EQ(std::vector<UI::TypeUpButton>(game.gui.actionButton.end() - 3, game.gui.actionButton.end()),
              (std::vector<UI::TypeUpButton>{UI::TypeUpButton::ButtonRight, UI::TypeUpButton::ButtonUp,
                                             UI::TypeUpButton::ButtonLeft}));
}

TEST_F(PlayerTest, PredicatesReadTheFlags) {
    Spawn();
    // A row raises flags on a new hero and asks one predicate. The hero starts airborne with no
    // request, so an empty setup checks the defaults.
    struct Case {
        const char* name;
        std::function<void(Player&)> setup;
        std::function<bool(const Player&)> predicate;
        bool expected;
    };
    // Both flags are needed: with IsGrounded alone, as in "move without feet", WantMove is false.
    auto onGround = [](Player& p) {
        p.IsGrounded = true;
        p.IsOnGround = true;
    };
    // Leaves IsGrounded false; a grounded hero does not slide even inside the wall trigger.
    auto onWall = [](Player& p) { p.IsInSlideOnWallTrigger = true; };
    const Case cases[] = {
        {"move on ground",
         [&](Player& p) {
             onGround(p);
             p.TryMoveLeft = true;
         },
         &Player::WantMove, true},
        {"move without feet",
         [](Player& p) {
             p.IsGrounded = true;
             p.TryMoveLeft = true;
         },
         &Player::WantMove, false},
        {"stand", onGround, &Player::WantNotMove, true},
        {"stand pushing",
         [&](Player& p) {
             onGround(p);
             p.TryMoveRight = true;
         },
         &Player::WantNotMove, false},
        {"fall idle", [](Player&) {}, &Player::WantToFall, true},
        {"airborne", [](Player&) {}, &Player::IsFall, true},
        {"jump on ground",
         [&](Player& p) {
             onGround(p);
             p.TryJump = true;
         },
         &Player::CanJump, true},
        {"jump off a wall",
         [&](Player& p) {
             onWall(p);
             p.TryJump = true;
         },
         &Player::CanJump, true},
        {"jump from a hang",
         [](Player& p) {
             p.IsHang = true;
             p.TryJump = true;
         },
         &Player::CanJump, true},
        {"roll",
         [&](Player& p) {
             onGround(p);
             p.TryRoll = true;
         },
         &Player::CanRoll, true},
        {"roll forbidden",
         [&](Player& p) {
             onGround(p);
             p.TryRoll = true;
             // Overrides the request: ground and TryRoll are the same as in the row above, yet
             // CanRoll turns false.
             p.canRoll = false;
         },
         &Player::CanRoll, false},
        {"attack in the air", [](Player& p) { p.TryAttack = true; }, &Player::CanAttack, false},
        {"run attack",
         [&](Player& p) {
             onGround(p);
             p.TryRunAttack = true;
         },
         &Player::CanRunAttack, true},
        {"super attack hanging",
         [](Player& p) {
             // A hang stands in for the ground here; in the air without one the same request is
             // refused.
             p.IsHang = true;
             p.TrySuperAttack = true;
         },
         &Player::CanSuperAttack, true},
        {"super attack in the air", [](Player& p) { p.TrySuperAttack = true; }, &Player::CanSuperAttack, false},
        {"beam", [](Player& p) { p.IsInBeamTrigger = true; }, &Player::CanBeam, true},
        {"hang", [](Player& p) { p.IsInHangTrigger = true; }, &Player::CanHang, true},
        {"beam move", [](Player& p) { p.TryMoveLeft = true; }, &Player::CanBeamMove, true},
        {"beam stop", [](Player& p) { p.TryMoveLeft = true; }, &Player::CanNotBeamMove, false},
        {"slide", onWall, &Player::IsSlideOnWall, true},
        {"slide while grounded",
         [&](Player& p) {
             onWall(p);
             p.IsGrounded = true;
         },
         &Player::IsSlideOnWall, false},
        {"slide broken",
         [&](Player& p) {
             onWall(p);
             p.IsSlideBroken = true;
         },
         &Player::IsSlideOnWall, false},
        {"leave wall by use",
         [&](Player& p) {
             onWall(p);
             // The hero is still in the wall trigger, so it is the use request alone that ends the
             // slide.
             p.TryUse = true;
         },
         &Player::IsNotSlideOnWall, true},
        {"stay on wall", onWall, &Player::IsNotSlideOnWall, false},
        {"alive", [](Player&) {}, &Player::IsDead, false},
        {"unhurt", [](Player&) {}, &Player::IsReceivedDamage, false},
    };
    for (const Case& c : cases) {
        // A new hero for each row, or the flags of one setup would leak into the next.
        Spawn();
        c.setup(*player);
        EXPECT_EQ(c.predicate(*player), c.expected) << c.name;
    }
}

TEST_F(PlayerTest, AJumpIsAcceptedUntilTheGraceTimeAfterLeavingTheGround) {
    Spawn();
    player->TryJump = true;
    scenario.Tick(0.1, 5);
    EXPECT_FALSE(player->CanJump()); // never on the ground since start: the grace ran out
    player->OnGroundAction(true);
    // Three ticks of 0.1 s on the ground, then three more after leaving it: at 0.3 s in the air a
    // jump is still accepted.
    scenario.Tick(0.1, 3);
    player->OnGroundAction(false);
    scenario.Tick(0.1, 3);
    // Raised again because a running frame takes back one-frame requests.
    player->TryJump = true;
    EXPECT_TRUE(player->CanJump());
    scenario.Tick(0.1, 2);
    EXPECT_FALSE(player->CanJump());
}

TEST_F(PlayerTest, DeathAndFallingFollowTheHealthAndTheBody) {
    Spawn();
    // Puts the last jump at the present moment. At rest the hero is not ready to fall, but a
    // downward speed makes it so even this soon after a jump.
    player->SetLastTimeJump(static_cast<float>(Engine::Time::time()));
    EXPECT_FALSE(player->ReadyFall());
    player->RigidBody->SetVelocity({0.0f, -1.0f});
    EXPECT_TRUE(player->ReadyFall());
    // IsDead reads the health directly, so the answer changes without a frame in between.
    health->SetHealthPoints(0.0f);
    EXPECT_TRUE(player->IsDead());
}

TEST_F(PlayerTest, BlockMasksStopOnlyTheirLayerAndSide) {
    Spawn();
    struct Case {
        const char* name;
        BlockMoveLayer layer;
        bool inBeam;
        bool right, left;
        int expected;
    };
    // The expected value is the direction: 1 right, -1 left, 0 none. Each row blocks only the
    // right side, on its own layer. The Default bit counts off a beam and the Beam bit on one.
    // With both sides pushed, the unblocked left does not win and the result is 0.
    const Case cases[] = {
        {"ground, right blocked", BlockMoveLayer::Default, false, true, false, 0},
        {"ground, left still free", BlockMoveLayer::Default, false, false, true, -1},
        {"beam ignores the ground bit", BlockMoveLayer::Default, true, true, false, 1},
        {"beam bit on a beam", BlockMoveLayer::Beam, true, true, false, 0},
        {"both sides pushed", BlockMoveLayer::Roll, false, true, true, 0},
    };
    for (const Case& c : cases) {
        Spawn();
        player->BlockMove(c.layer, MoveType::Right, true);
        player->IsInBeamTrigger = c.inBeam;
        player->TryMoveRight = c.right;
        player->TryMoveLeft = c.left;
        EXPECT_EQ(player->GetDirectionMove(), c.expected) << c.name;
    }
    // Goes on with the hero of the last row, still pushing both ways under a Roll block; lifting
    // the block and releasing left leaves a plain move right.
    player->BlockMove(BlockMoveLayer::Roll, MoveType::Right, false);
    player->TryMoveLeft = false;
    EXPECT_EQ(player->GetDirectionMove(), 1);
    // Stun outranks the stick: right is still pushed and no longer blocked, yet the direction is
    // 0.
    player->IsStun = true;
    EXPECT_EQ(player->GetDirectionMove(), 0);
}

TEST_F(PlayerTest, ApplyVelocityMovesSlowerInTheAirAndTurnsTheHero) {
    Spawn();
    std::vector<bool> turns;
    player->SetFlipCallback([&](bool left) { turns.push_back(left); });
    player->Velocity = 4.0f;
    player->TryMoveLeft = true;
    // The hero is airborne, so the speed of 4 is halved: -2 to the left. Once IsGrounded is set
    // below, the same call gives the full -4.
    player->ApplyVelocity();
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().x, -2.0f);
    EXPECT_TRUE(player->IsFliped);
    player->IsGrounded = true;
    player->ApplyVelocity();
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().x, -4.0f);
    // The platform's velocity is added to what SetRBVelocity is given, so asking for 0 yields (1,
    // 0.5) until Detach drops it.
    player->SetPlatformVelocity({1.0f, 0.5f});
    player->SetRBVelocity(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().y, 0.5f);
    player->Detach();
    player->SetRBVelocity(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().x, 0.0f);
    EXPECT_EQ(turns, std::vector<bool>{true}); // told once, on the turn
    // Reports the current facing again without a turn, which is why a second `true` is expected.
    player->InitFlip();
    EXPECT_EQ(turns, (std::vector<bool>{true, true}));
}

TEST_F(PlayerTest, ATurnAroundWaitsGameTimeAndCanBeReset) {
    Spawn();
    player->ApplyChangeSide(0.5f);
    // 0.3 s of the 0.5 s wait; the next three ticks bring it to 0.6 s, past the turn.
    scenario.Tick(0.1, 3);
    EXPECT_FALSE(player->IsFliped);
    scenario.Tick(0.1, 3);
    EXPECT_TRUE(player->IsFliped);
    // This turn would bring the hero back to the right. After the reset a full second passes and
    // it still faces left.
    player->ApplyChangeSide(0.5f);
    player->ResetChangeSide();
    scenario.Tick(0.1, 10);
    EXPECT_TRUE(player->IsFliped);
}

TEST_F(PlayerTest, TheActionButtonJumpsJumpsOffOrRolls) {
    struct Case {
        const char* name;
        std::function<void(Player&, BodyDouble&, Engine::Physics2D::Collider2D*)> setup;
        std::string step;
        int pickRoll, useRoll;
    };
    // `step` is the text the recording state writes: "use+off" is a use request together with
    // JumpOff, and an empty string is a step that saw no request. `pickRoll` counts presses that
    // chose a roll, `useRoll` those that carried it out.
    const Case cases[] = {
        {"on the ground", [](Player& p, BodyDouble&, auto*) { p.OnGroundAction(true); }, "jump", 0, 0},
        {"beam with the stick down",
         [](Player& p, BodyDouble&, auto*) {
             p.IsInBeamTrigger = true;
             p.TryMoveDown = true;
         },
         "use+off", 0, 0},
        {"beam with the stick up", [](Player& p, BodyDouble&, auto*) { p.IsInBeamTrigger = true; }, "jump", 0, 0},
        {"roll target in the air",
         [](Player& p, BodyDouble& b, auto* target) {
             b.rollTargetRight = target;
             p.OnGroundAction(false);
         },
         "jump", 0, 0},
        {"roll target ahead",
         [](Player& p, BodyDouble& b, auto* target) {
             b.rollTargetRight = target;
             p.OnGroundAction(true);
         },
         "roll", 1, 1},
        {"roll target behind",
         [](Player& p, BodyDouble& b, auto* target) {
             // The hero faces right, so a target on its left is not ahead and the press becomes a
             // jump.
             b.rollTargetLeft = target;
             p.OnGroundAction(true);
         },
         "jump", 0, 0},
        {"rolls forbidden",
         [](Player& p, BodyDouble& b, auto* target) {
             b.rollTargetRight = target;
             p.OnGroundAction(true);
             // The press does not fall back to a jump: the machine is stepped once with nothing
             // requested.
             p.canRoll = false;
         },
         "", 0, 0},
    };
    for (const Case& c : cases) {
        // The statistics outlive the hero, so the counts of earlier rows would add up without
        // this.
        statistics = {};
        Spawn();
        c.setup(*player, *body, rollTarget);
        // Steps the machine within the call, so no tick is needed before reading `steps`.
        player->PlayerAction(true);
        EXPECT_EQ(steps, std::vector<std::string>{c.step}) << c.name;
        EXPECT_EQ(statistics.PickRollCount, c.pickRoll) << c.name;
        EXPECT_EQ(statistics.UseRollCount, c.useRoll) << c.name;
    }
}

TEST_F(PlayerTest, ARollWithoutEnoughStaminaOnlyWarns) {
    // Replaces the fixture's 100 points before Spawn, leaving too few for a roll.
    Halvo::Testing::GiveStamina(settings, 40.0f);
    auto* sounds = Engine::SceneObject::Create("Sounds")->AddComponent<Halvo::Testing::SoundManagerDouble>();
    auto notEnergy = std::make_shared<Sound::SoundModel>();
    settings.SoundModelInfos() = {{PlayerSoundType::NotEnergy, notEnergy, PlayType::PlayInstantly}};
    Spawn();
    body->rollTargetRight = rollTarget;
    player->OnGroundAction(true);
    // Init has already pushed the bar's first state; only the entry caused by the press should
    // remain.
    game.gui.battleInfo.rollBar.clear();

    player->PlayerAction(true);

    EXPECT_EQ(steps, std::vector<std::string>{""});
    // The press counts as picking a roll although none is carried out: UseRollCount stays 0 and no
    // stamina is taken.
    EXPECT_EQ(statistics.PickRollCount, 1);
    EXPECT_EQ(statistics.UseRollCount, 0);
    EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), 40.0f);
    ASSERT_EQ(game.gui.battleInfo.rollBar.size(), 1u);
    EXPECT_FLOAT_EQ(game.gui.battleInfo.rollBar[0].first, 0.4f);
    // The second value marks the warning; in the bar's first state after Init it is false.
    EXPECT_TRUE(game.gui.battleInfo.rollBar[0].second);
    EXPECT_EQ(sounds->played, std::vector<const Sound::SoundModel*>{notEnergy.get()});
}

TEST_F(PlayerTest, StunnedOrDeadHeroesIgnoreTheButtons) {
    for (bool stunned : {true, false}) {
        Spawn();
        // Gives the press something to act on: on a beam it would otherwise record a jump, so an
        // empty list comes from the stun or the death.
        player->IsInBeamTrigger = true;
        if (stunned)
            player->IsStun = true;
        else
            health->SetHealthPoints(0.0f);
        player->PlayerAction(true);
        player->DoJumpOff();
        // Not even an empty step is expected, unlike the press with rolls forbidden.
        EXPECT_TRUE(steps.empty()) << (stunned ? "stunned" : "dead");
        EXPECT_FALSE(player->JumpOff);
    }
}

TEST_F(PlayerTest, ButtonsStepTheMachineWhilePausedButTheFrameUpdateDoesNothing) {
    Spawn();
    Engine::Time::SetTimeScale(0.0);
    player->PlayerAction(true);
    // Frames still tick at time scale 0 but add no steps, so the single "jump" comes from the
    // press.
    scenario.Tick(0.02, 3);
    EXPECT_EQ(steps, std::vector<std::string>{"jump"});
    EXPECT_TRUE(player->TryJump); // one-frame requests wait for a running frame

    player->DoJumpOff(); // nowhere to jump off from
    player->IsHang = true;
    // The recorded text is "use+off" and not "jumpuse+off", so this call also withdraws the jump
    // still waiting from the first press.
    player->DoJumpOff();
    scenario.Tick(0.02, 3);
    EXPECT_EQ(steps, (std::vector<std::string>{"jump", "use+off"}));

    Engine::Time::SetTimeScale(1.0);
    player->TryAttack = true;
    // The running frame steps the machine first and clears the one-frame requests afterwards: its
    // step still shows "use", while TryUse is false once the frame is over.
    scenario.Tick();
    EXPECT_EQ(steps.back(), "use+off");
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_FALSE(player->TryUse);
    EXPECT_FALSE(player->TryJump);
    EXPECT_TRUE(player->JumpOff); // kept until a state consumes it
    EXPECT_TRUE(player->TryAttack);
}

TEST_F(PlayerTest, InitBindsTheHUDAndPushesItsFirstState) {
    Spawn();
    EXPECT_EQ(game.gui.inits, 1);
    Engine::UI::AxisEventData down;
    down.moveVector = {0.0f, -1.0f};
    // Goes through the handler that Init gave the HUD, not through Move directly, so it also
    // proves the binding.
    game.gui.actions.move(down);
    EXPECT_TRUE(player->TryMoveDown);
    // The machine is parked by now, so the state remembered by Spawn is checked here.
    EXPECT_NE(dynamic_cast<PlayerStateMachine::IdleState*>(startState), nullptr);
    ASSERT_EQ(game.gui.healButton.size(), 1u);
    EXPECT_EQ(game.gui.healButton[0].PointCount, 0);
    EXPECT_FLOAT_EQ(game.gui.healButton[0].PointCooldown, 2.0f);
    EXPECT_FALSE(game.gui.healButton[0].WithCooldown);
    EXPECT_EQ(game.gui.battleInfo.rollBar, (std::vector<std::pair<float, bool>>{{1.0f, false}}));
    EXPECT_EQ(body->updateActions.size(), 1u);

    // The HUD's profile listener is stored for the buffs.
    ASSERT_TRUE(static_cast<bool>(player->SpecialPlayerProfileAction()));
    // Only the call is counted, so a null profile is enough.
    player->SpecialPlayerProfileAction()(nullptr);
    EXPECT_EQ(game.gui.profilesShown, 1);

    // Reappears as the last figure of "adaptive 0 2". The expected list also fixes the order:
    // figures first, then the failed mission, then the scene.
    statistics.UseHealCount = 2;
    player->ChangeScene(Game::NavigationMapType::ToMap);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"adaptive 0 2", "complete Fail", "scene ToMap"}));
}

TEST_F(PlayerTest, AMissionWithoutAnInventoryOrEmeraldsHasNone) {
    Spawn();
    EXPECT_EQ(player->GetGemsCount(), 0);

    game.inventoryDouble = std::make_unique<Halvo::Testing::InventoryDouble>();
    // The hero is set up anew after each change to the inventory. An inventory without emeralds
    // counts as 0, just like no inventory at all.
    Spawn();
    EXPECT_EQ(player->GetGemsCount(), 0);

    game.inventoryDouble->emeralds =
        std::make_unique<Metagame::MetagameTablesData::InventoryItems::InventoryItem>("emerald", 12);
    Spawn();
    EXPECT_EQ(player->GetGemsCount(), 12);
}

TEST_F(PlayerTest, HUDSwitchesAndOperableObjects) {
    Spawn();
    // Level zones reach the switches through the interface on the hero's object.
    auto* switches = player->sceneObject().GetComponent<Game::Utilites::IPlayerHUDControls>();
    ASSERT_EQ(switches, player);
    switches->EnableVisualHUD(false);
    switches->EnableVisualHUD(true);
    switches->EnableControls(false);
    // The input entry precedes the HUD entry both when hiding and when showing, while
    // EnableControls adds one entry of its own.
    EXPECT_EQ(game.gui.calls,
              (std::vector<std::string>{"input All", "hud off", "input NONE", "hud on", "controls off"}));
}

} // namespace
} // namespace Game::Player
