/*
 * Checks the hero's state machine one transition at a time. For a row of the big table the fixture
 * enters a source state on a fresh hero, brings it as far as the row needs, switches the
 * conditions off, turns on the row's own and makes one Update; the state that is then current is
 * the result. Conditions are mostly written straight into the player's flags, health and velocity
 * and into the body double's targets. The S values, the name table and the machine's list of
 * states share one order.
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
#include "game/player/RollState.h"
#include "game/player/RunAttackState.h"
#include "game/player/SlideOnWallState.h"
#include "game/player/StunState.h"
#include "game/player/SuperAttackState.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace Game::Player::PlayerStateMachine {
namespace {

using Utilites::StateMachine::IState;

// The hero's states in the order the machine holds them.
enum S {
    // A value is an index into the machine's states() and into Names, so a new state has to take
    // the same place in the three lists. Revive stays last: Current uses it as the end of its
    // search.
    Death,
    Damage,
    Idle,
    Move,
    Jump,
    Fall,
    Slide,
    Attack,
    Super,
    RunAttack,
    Hang,
    Beam,
    BeamMove,
    Stun,
    Roll,
    Revive
};
// Looked up by S. The texts are what the tests compare, through Current, so two states may not
// share a name.
constexpr const char* Names[] = {"Death",       "ReceiveDamage", "Idle",        "Move",      "Jump", "Fall",
                                 "SlideOnWall", "Attack",        "SuperAttack", "RunAttack", "Hang", "Beam",
                                 "BeamMove",    "Stun",          "Roll",        "Revive"};

// How far the source state has got when the conditions are set: just entered, over (Ready), or in a fast fall.
enum class Prep { Entered, Ready, FastFall };

// The conditions of the transitions, each switched on alone; everything starts off (alive, grounded, no input).
struct When {
    // The references are bound to the hero that lives now. Start destroys it and spawns another,
    // so a When has to be made after Start and not kept for the next row.
    Player& p;
    Units::HealthController& health;
    Testing::BodyDouble& body;

    When& Dead() {
        health.SetHealthPoints(0.0f);
        return *this;
    }
    // Sends a hit through the health controller instead of setting a flag. One point against 100
    // hurts without killing. Baseline takes the hit back in two ways: health returns to 100 and
    // ResetReceiveDamage clears what was received.
    When& Damaged() {
        Units::ChangeHPInfo trap;
        trap.ReasonChange = Units::ReasonChangeHP::Trap;
        trap.ChangeHP = 1.0f;
        health.ReciveChangerHP(trap, nullptr);
        return *this;
    }
    // IsGrounded and IsOnGround are separate flags, and the table turns them off separately:
    // Airborne alone makes an idle hero fall, while a hero at a wall goes on sliding when both are
    // off. In the damage state either one being off leads to Fall.
    When& Airborne() { return Set(p.IsGrounded, false); }
    When& OffGround() { return Set(p.IsOnGround, false); }
    When& Stunned() { return Set(p.IsStun, true); }
    When& Super() { return Set(p.TrySuperAttack, true); }
    When& Roll() { return Set(p.TryRoll, true); }
    When& Jump() { return Set(p.TryJump, true); }
    When& Attack() { return Set(p.TryAttack, true); }
    When& RunAttack() { return Set(p.TryRunAttack, true); }
    When& MoveRight() { return Set(p.TryMoveRight, true); }
    When& Use() { return Set(p.TryUse, true); }
    When& InBeam() { return Set(p.IsInBeamTrigger, true); }
    When& InHang() { return Set(p.IsInHangTrigger, true); }
    When& HangDrop() { return Set(p.IsHangDrop, true); }
    // Not grounded at a wall: IsSlideOnWall.
    When& OnWall() { return Airborne().Set(p.IsInSlideOnWallTrigger, true); }
    // The wall trigger without leaving the ground: with IsGrounded still on, the slide state ends
    // in Idle, or in Move with the stick pushed, where OnWall together with OffGround lets it go
    // on.
    When& AtWall() { return Set(p.IsInSlideOnWallTrigger, true); }
    // The jump ends by vertical speed, not by the ground flags: its row for sinking leaves both
    // flags on, and -1 is enough to turn it into a fall.
    When& Sinking() {
        p.RigidBody->SetVelocity({0.0f, -1.0f});
        return *this;
    }
    // Decides whether a swing holds the hero in place: with an enemy in the list a push of the
    // stick waits for the end of the attack, with an empty list the hero moves off at once.
    When& EnemyInReach(Engine::Physics2D::Collider2D* enemy) {
        body.targets.emplace_back(enemy);
        return *this;
    }
    // The stick turned against the facing (right): a move to the left that restarts movement.
    When& TurnBack() {
        // Goes through the player's own Move, as turning the stick does more than set a flag: it
        // also marks the movement as restarted, which lets an attack be left although an enemy is
        // in reach. ClearRestartMove in Baseline removes the mark.
        Engine::UI::AxisEventData left;
        left.moveVector = {-1.0f, 0.0f};
        p.Move(left);
        return *this;
    }

private:
    When& Set(bool& flag, bool value) {
        flag = value;
        return *this;
    }
};

// The machine that Init builds, on the hero of the combat scene.
class HeroStateMachineTest : public Testing::CombatTest {
protected:
    HeroStateMachineTest()
        : CombatTest(false) {}

    Utilites::StateMachine::StateMachine& Machine() const { return *player->stateMachine(); }
    IState& StateOf(S s) const { return *Machine().states()[s]; }
    // The cast is to a reference, so a state of another type throws std::bad_cast instead of
    // giving a null to check for.
    template <class T> T& As(S s) const { return dynamic_cast<T&>(StateOf(s)); }

    // Looks for the machine's current state by address, so a match is the very object in the list
    // and not just one of the same type; a state outside the list gives "unknown".
    const char* Current() const {
        for (int s = 0; s <= Revive; ++s)
            if (&StateOf(S(s)) == Machine().currentState())
                return Names[s];
        return "unknown";
    }

    // A temporary is enough for a chain in one statement, as in Quiet; the table tests name it
    // because the row's function takes a reference.
    When Conditions() { return When{*player, *health, *body}; }

    // Every condition off.
    void Baseline() {
        health->SetHealthPoints(100.0f);
        health->ResetReceiveDamage();
        // A condition added to When has to be switched off here as well; otherwise what Quiet
        // held, or the frames before, would still count when the row sets its own.
        for (bool* flag : {&player->IsStun, &player->TrySuperAttack, &player->TryRoll, &player->TryJump,
                           &player->TryAttack, &player->TryRunAttack, &player->TryMoveLeft, &player->TryMoveRight,
                           &player->TryUse, &player->IsInBeamTrigger, &player->IsInHangTrigger, &player->IsHangDrop,
                           &player->IsInSlideOnWallTrigger, &player->IsSlideBroken, &player->IsJumpOn})
            *flag = false;
        player->IsGrounded = true;
        player->IsOnGround = true;
        player->ClearRestartMove();
        player->RigidBody->SetVelocity({});
        body->targets.clear();
    }

    // On a fresh hero (states keep effects of their own, such as a damage block), makes `from` current through its
    // entry and brings it as far as `prep` asks, under conditions that none of its transitions takes.
    void Start(S from, Prep prep) {
        // The old hero is destroyed at once, not at the end of a frame, so that two heroes do not
        // stand in the scene together.
        Engine::Object::DestroyImmediate(&player->sceneObject());
        Spawn();
        Baseline();
        Machine().InitCurrentState(StateOf(from));
        if (prep == Prep::FastFall) {
            player->IsGrounded = false;
            player->RigidBody->SetVelocity({0.0f, -20.0f});
            // Fall is updated by itself, not through the machine, so it takes note of the speed of
            // -20 but no transition is tried. The note outlasts the speed: Baseline sets the
            // velocity to zero before the row, and the fast-fall rows still expect the hero to
            // wait. The step makes sense with Fall as the source state.
            StateOf(Fall).Update();
            ASSERT_TRUE(As<FallState>(Fall).HardFalling());
        }
        // Stun is not waited for: its rows marked Ready end because Baseline has IsStun off,
        // without time passing.
        if (prep != Prep::Ready || from == Stun)
            return;
        Quiet(from);
        // Quiet is repeated after every frame because a frame may change the flags again. 150
        // frames are the limit; a state that is not ready by then fails the assertion below
        // instead of looping forever.
        for (int frame = 0; frame < 150 && !StateOf(from).Ready(); ++frame) {
            Frame();
            Quiet(from);
        }
        ASSERT_TRUE(StateOf(from).Ready()) << Names[from];
        // A state can be Ready though the machine has moved on, so being current is checked apart.
        // The std::string makes the comparison one of text and not of pointers.
        ASSERT_EQ(Current(), std::string(Names[from])) << "left while getting ready";
    }

    // Holds the conditions under which a state can come to its end without the machine leaving it.
    // A state that is given no case gets by with what Baseline set.
    void Quiet(S from) {
        switch (from) {
        case Fall:
        case Attack:
        case Super:
        case RunAttack:
        case Roll:
            // Standing with both flags on, these states give way to Idle when they are over, and
            // with IsGrounded off an attack breaks into a fall. The mixed pair holds them until
            // Start has seen Ready.
            player->IsGrounded = true;
            player->IsOnGround = false;
            break;
        case Slide:
            // The same conditions as the row "wall: sliding on", which keeps the slide going.
            Conditions().OnWall().OffGround();
            break;
        case Hang:
            player->IsInHangTrigger = true;
            break;
        case BeamMove:
            // Walking the beam needs both the stick, without which the hero stops, and the beam in
            // reach, which the case below adds.
            player->TryMoveRight = true;
            [[fallthrough]];
        case Beam:
            player->IsInBeamTrigger = true;
            break;
        default:
            break;
        }
    }
};

TEST_F(HeroStateMachineTest, InitBuildsTheSixteenStatesStartsInIdleAndThenSetsTheNormalGravity) {
    const auto& states = Machine().states();
    ASSERT_EQ(states.size(), 16u);
    const std::type_info* types[] = {
        &typeid(DeathState),       &typeid(ReceiveDamageState), &typeid(IdleState),        &typeid(MoveState),
        &typeid(JumpState),        &typeid(FallState),          &typeid(SlideOnWallState), &typeid(AttackState),
        &typeid(SuperAttackState), &typeid(RunAttackState),     &typeid(HangState),        &typeid(BeamState),
        &typeid(BeamMoveState),    &typeid(StunState),          &typeid(RollState),        &typeid(ReviveState)};
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The reference to a polymorphic class makes typeid give the type of the object itself,
        // not IState.
        const IState& state = *states[i];
        EXPECT_STREQ(typeid(state).name(), types[i]->name()) << i;
    }
    EXPECT_STREQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(player->RigidBody->gravityScale(), 1.0f) << "the template's 0 is replaced by the normal gravity";
    EXPECT_TRUE(player->superAttackInfo().ReadyAttack) << "Idle was entered";
}

TEST_F(HeroStateMachineTest, StaminaValuesMissingFromTheSettingsAreZero) {
    // The values are read when the hero is spawned, so they are cleared first and a new hero is
    // made.
    settings.Values.clear();
    Spawn();
    EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), 0.0f);
    EXPECT_FLOAT_EQ(player->TotalStaminaPoints(), 0.0f);
    EXPECT_FALSE(player->CheckStamina(1.0f)) << "a roll costs nothing but there is nothing to spend";
}

// Each row: the source state, how far it has got, the conditions that hold, and where one step of the machine
// takes the hero. Rows of one state run in its priority order; most rows switch on the winning condition together
// with the next one down, so a swapped pair of transitions fails.
TEST_F(HeroStateMachineTest, EachStateTakesTheFirstTransitionWhoseConditionHolds) {
    Engine::Physics2D::Collider2D* enemy = Enemy("Enemy");
    struct Case {
        const char* what;
        S from;
        Prep prep;
        // A plain function pointer: the lambdas capture nothing, so the enemy is handed to them as
        // an argument, and rows that do not need it leave the parameter unnamed.
        void (*when)(When&, Engine::Physics2D::Collider2D*);
        S to;
    };
    using E = Engine::Physics2D::Collider2D*;
    // Reading a row: "idle: damage over falling" starts in Idle, sets a hit and IsGrounded off,
    // and expects Damage; the row "move: falling over damage" sets the same two in Move and
    // expects Fall, so the priority belongs to the state and not to the condition.
    const Case cases[] = {
        {"idle: death over damage", Idle, Prep::Entered, [](When& w, E) { w.Dead().Damaged().Airborne(); }, Death},
        {"idle: damage over falling", Idle, Prep::Entered, [](When& w, E) { w.Damaged().Airborne(); }, Damage},
        {"idle: falling over stun", Idle, Prep::Entered, [](When& w, E) { w.Airborne().Stunned(); }, Fall},
        {"idle: stun over super attack", Idle, Prep::Entered, [](When& w, E) { w.Stunned().Super(); }, Stun},
        {"idle: super attack over roll", Idle, Prep::Entered, [](When& w, E) { w.Super().Roll(); }, Super},
        {"idle: roll over jump", Idle, Prep::Entered, [](When& w, E) { w.Roll().Jump(); }, Roll},
        {"idle: jump over attack", Idle, Prep::Entered, [](When& w, E) { w.Jump().Attack(); }, Jump},
        {"idle: attack over move", Idle, Prep::Entered, [](When& w, E) { w.Attack().MoveRight(); }, Attack},
        {"idle: move over run attack", Idle, Prep::Entered, [](When& w, E) { w.MoveRight().RunAttack(); }, Move},
        {"idle: run attack", Idle, Prep::Entered, [](When& w, E) { w.RunAttack(); }, RunAttack},
        {"idle: nothing", Idle, Prep::Entered, [](When&, E) {}, Idle},

        {"move: death over falling", Move, Prep::Entered, [](When& w, E) { w.Dead().Airborne(); }, Death},
        {"move: falling over damage", Move, Prep::Entered, [](When& w, E) { w.Airborne().Damaged(); }, Fall},
        {"move: damage over stun", Move, Prep::Entered, [](When& w, E) { w.Damaged().Stunned(); }, Damage},
        {"move: stun over super attack", Move, Prep::Entered, [](When& w, E) { w.Stunned().Super(); }, Stun},
        {"move: super attack over roll", Move, Prep::Entered, [](When& w, E) { w.Super().Roll(); }, Super},
        {"move: roll over jump", Move, Prep::Entered, [](When& w, E) { w.Roll().Jump(); }, Roll},
        {"move: jump over attack", Move, Prep::Entered, [](When& w, E) { w.Jump().Attack(); }, Jump},
        {"move: attack over run attack", Move, Prep::Entered, [](When& w, E) { w.Attack().RunAttack(); }, Attack},
        {"move: run attack over stopping", Move, Prep::Entered, [](When& w, E) { w.RunAttack(); }, RunAttack},
        {"move: stick released", Move, Prep::Entered, [](When&, E) {}, Idle},
        {"move: running on", Move, Prep::Entered, [](When& w, E) { w.MoveRight(); }, Move},

        {"jump: rising, even dead", Jump, Prep::Entered, [](When& w, E) { w.Dead().OffGround().Airborne(); }, Jump},
        {"jump: sinking", Jump, Prep::Entered, [](When& w, E) { w.Sinking(); }, Fall},

        {"fall: beam over hang point", Fall, Prep::Entered, [](When& w, E) { w.InBeam().InHang(); }, Beam},
        {"fall: hang point over super attack", Fall, Prep::Ready, [](When& w, E) { w.InHang().Super(); }, Hang},
        {"fall: landed super attack over wall", Fall, Prep::Ready, [](When& w, E) { w.Super().OnWall(); }, Super},
        {"fall: super attack waits for the landing", Fall, Prep::Entered, [](When& w, E) { w.Super(); }, Fall},
        {"fall: wall over jump", Fall, Prep::Entered, [](When& w, E) { w.OnWall().Jump(); }, Slide},
        {"fall: jump over attack", Fall, Prep::Ready, [](When& w, E) { w.Jump().Attack(); }, Jump},
        {"fall: a normal fall jumps at once", Fall, Prep::Entered, [](When& w, E) { w.Jump(); }, Jump},
        {"fall: attack over move", Fall, Prep::Ready, [](When& w, E) { w.Attack().MoveRight(); }, Attack},
        {"fall: attack waits for the landing", Fall, Prep::Entered, [](When& w, E) { w.Attack(); }, Fall},
        {"fall: a normal fall runs at once", Fall, Prep::Entered, [](When& w, E) { w.MoveRight(); }, Move},
        {"fall: landed", Fall, Prep::Ready, [](When&, E) {}, Idle},
        {"fall: landed dead hands over to the ground", Fall, Prep::Ready, [](When& w, E) { w.Dead(); }, Idle},
        {"fall: not landed yet", Fall, Prep::Entered, [](When& w, E) { w.Dead().Damaged().Stunned(); }, Fall},
        {"fall: a fast fall waits to jump", Fall, Prep::FastFall, [](When& w, E) { w.Jump(); }, Fall},
        {"fall: a fast fall waits to run", Fall, Prep::FastFall, [](When& w, E) { w.MoveRight(); }, Fall},

        {"wall: jump over beam", Slide, Prep::Ready, [](When& w, E) { w.OnWall().Jump().InBeam(); }, Jump},
        {"wall: jump waits for the wall", Slide, Prep::Entered, [](When& w, E) { w.OnWall().OffGround().Jump(); },
         Slide},
        {"wall: beam over hang point", Slide, Prep::Entered, [](When& w, E) { w.AtWall().InBeam().InHang(); }, Beam},
        {"wall: hang point over dropping", Slide, Prep::Ready, [](When& w, E) { w.AtWall().InHang().Use(); }, Hang},
        {"wall: drop with use", Slide, Prep::Ready, [](When& w, E) { w.OnWall().Use(); }, Fall},
        {"wall: use before ready leaves too", Slide, Prep::Entered, [](When& w, E) { w.OnWall().Use(); }, Fall},
        {"wall: wall gone over move", Slide, Prep::Entered, [](When& w, E) { w.MoveRight(); }, Fall},
        {"wall: move over standing", Slide, Prep::Entered, [](When& w, E) { w.AtWall().MoveRight(); }, Move},
        {"wall: standing", Slide, Prep::Entered, [](When& w, E) { w.AtWall(); }, Idle},
        {"wall: sliding on", Slide, Prep::Entered, [](When& w, E) { w.OnWall().OffGround(); }, Slide},

        {"attack: death over falling", Attack, Prep::Entered, [](When& w, E) { w.Dead().Airborne(); }, Death},
        {"attack: falling over stun", Attack, Prep::Entered, [](When& w, E) { w.Airborne().Stunned(); }, Fall},
        {"attack: stun over super attack", Attack, Prep::Entered, [](When& w, E) { w.Stunned().Super(); }, Stun},
        {"attack: super attack over roll", Attack, Prep::Entered, [](When& w, E) { w.Super().Roll(); }, Super},
        {"attack: roll over jump", Attack, Prep::Entered, [](When& w, E) { w.Roll().Jump(); }, Roll},
        {"attack: jump over move", Attack, Prep::Entered, [](When& w, E) { w.Jump().MoveRight(); }, Jump},
        {"attack: a turned stick moves at once", Attack, Prep::Entered,
         [](When& w, E enemy) { w.EnemyInReach(enemy).TurnBack(); }, Move},
        {"attack: nobody in reach moves at once", Attack, Prep::Entered, [](When& w, E) { w.MoveRight(); }, Move},
        {"attack: an enemy in reach holds the move", Attack, Prep::Entered,
         [](When& w, E enemy) { w.EnemyInReach(enemy).MoveRight(); }, Attack},
        {"attack: over, another attack over move", Attack, Prep::Ready,
         [](When& w, E enemy) { w.EnemyInReach(enemy).Attack().MoveRight(); }, Attack},
        {"attack: over, move", Attack, Prep::Ready, [](When& w, E enemy) { w.EnemyInReach(enemy).MoveRight(); }, Move},
        {"attack: over", Attack, Prep::Ready, [](When&, E) {}, Idle},
        {"attack: swinging", Attack, Prep::Entered, [](When&, E) {}, Attack},

        {"super attack: death over stun", Super, Prep::Entered, [](When& w, E) { w.Dead().Stunned(); }, Death},
        {"super attack: stun", Super, Prep::Entered, [](When& w, E) { w.Stunned(); }, Stun},
        {"super attack: over, another over attack", Super, Prep::Ready, [](When& w, E) { w.Super().Attack(); }, Super},
        {"super attack: over, attack over move", Super, Prep::Ready, [](When& w, E) { w.Attack().MoveRight(); },
         Attack},
        {"super attack: over, move", Super, Prep::Ready, [](When& w, E) { w.MoveRight(); }, Move},
        {"super attack: over", Super, Prep::Ready, [](When&, E) {}, Idle},
        {"super attack: no falling, damage or input while it runs", Super, Prep::Entered,
         [](When& w, E) { w.Airborne().Damaged().Jump().Roll().Attack().MoveRight(); }, Super},

        {"run attack: death over falling", RunAttack, Prep::Entered, [](When& w, E) { w.Dead().Airborne(); }, Death},
        {"run attack: falling over stun", RunAttack, Prep::Entered, [](When& w, E) { w.Airborne().Stunned(); }, Fall},
        {"run attack: stun over super attack", RunAttack, Prep::Entered, [](When& w, E) { w.Stunned().Super(); }, Stun},
        {"run attack: super attack over roll", RunAttack, Prep::Entered, [](When& w, E) { w.Super().Roll(); }, Super},
        {"run attack: roll over jump", RunAttack, Prep::Entered, [](When& w, E) { w.Roll().Jump(); }, Roll},
        {"run attack: jump over attack", RunAttack, Prep::Entered, [](When& w, E) { w.Jump().Attack(); }, Jump},
        {"run attack: attack at once", RunAttack, Prep::Entered, [](When& w, E) { w.Attack().MoveRight(); }, Attack},
        {"run attack: over, move", RunAttack, Prep::Ready, [](When& w, E) { w.MoveRight(); }, Move},
        {"run attack: over", RunAttack, Prep::Ready, [](When&, E) {}, Idle},
        {"run attack: running", RunAttack, Prep::Entered, [](When& w, E) { w.MoveRight(); }, RunAttack},

        {"beam: death drops over jump", Beam, Prep::Entered, [](When& w, E) { w.InBeam().Dead().Jump(); }, Fall},
        {"beam: jump over use", Beam, Prep::Entered, [](When& w, E) { w.InBeam().Jump().Use(); }, Jump},
        {"beam: use onto a wall", Beam, Prep::Entered, [](When& w, E) { w.InBeam().Use().OnWall(); }, Slide},
        {"beam: use drops over moving", Beam, Prep::Ready, [](When& w, E) { w.InBeam().Use().MoveRight(); }, Fall},
        {"beam: pulled on, move", Beam, Prep::Ready, [](When& w, E) { w.InBeam().MoveRight(); }, BeamMove},
        {"beam: move waits for the pull", Beam, Prep::Entered, [](When& w, E) { w.InBeam().MoveRight(); }, Beam},

        {"beam move: death drops over jump", BeamMove, Prep::Ready, [](When& w, E) { w.InBeam().Dead().Jump(); }, Fall},
        {"beam move: jump over stopping", BeamMove, Prep::Ready, [](When& w, E) { w.InBeam().Jump(); }, Jump},
        {"beam move: stopping over use", BeamMove, Prep::Ready, [](When& w, E) { w.InBeam().Use().OnWall(); }, Beam},
        {"beam move: use onto a wall", BeamMove, Prep::Entered, [](When& w, E) { w.InBeam().Use().OnWall(); }, Slide},
        {"beam move: use drops", BeamMove, Prep::Entered, [](When& w, E) { w.InBeam().Use(); }, Fall},
        {"beam move: stopping waits", BeamMove, Prep::Entered, [](When& w, E) { w.InBeam(); }, BeamMove},

        {"hang: death drops over jump", Hang, Prep::Ready, [](When& w, E) { w.InHang().Dead().Jump(); }, Fall},
        {"hang: drop sensor", Hang, Prep::Ready, [](When& w, E) { w.InHang().HangDrop().Jump(); }, Fall},
        {"hang: point out of reach", Hang, Prep::Ready, [](When& w, E) { w.Jump(); }, Fall},
        {"hang: pulled up, jump over use", Hang, Prep::Ready, [](When& w, E) { w.InHang().Jump().Use(); }, Jump},
        {"hang: jump waits for the pull", Hang, Prep::Entered, [](When& w, E) { w.InHang().Jump(); }, Hang},
        {"hang: use onto a wall", Hang, Prep::Ready, [](When& w, E) { w.InHang().Use().OnWall(); }, Slide},
        {"hang: use drops", Hang, Prep::Ready, [](When& w, E) { w.InHang().Use(); }, Fall},
        {"hang: use waits for the pull", Hang, Prep::Entered, [](When& w, E) { w.InHang().Use(); }, Hang},

        {"stun: death", Stun, Prep::Entered, [](When& w, E) { w.Stunned().Dead(); }, Death},
        {"stun: over, move", Stun, Prep::Ready, [](When& w, E) { w.MoveRight(); }, Move},
        {"stun: over", Stun, Prep::Ready, [](When&, E) {}, Idle},
        {"stun: stunned, nothing else counts", Stun, Prep::Entered,
         [](When& w, E) { w.Stunned().Damaged().Airborne().Jump(); }, Stun},

        {"roll: over, move", Roll, Prep::Ready, [](When& w, E) { w.MoveRight(); }, Move},
        {"roll: over", Roll, Prep::Ready, [](When&, E) {}, Idle},
        {"roll: nothing interrupts it", Roll, Prep::Entered,
         [](When& w, E) { w.Dead().Damaged().Airborne().Stunned().Jump(); }, Roll},

        {"damage: falling", Damage, Prep::Entered, [](When& w, E) { w.Airborne().MoveRight(); }, Fall},
        {"damage: off the ground without input", Damage, Prep::Entered, [](When& w, E) { w.OffGround(); }, Fall},
        {"damage: over, move", Damage, Prep::Ready, [](When& w, E) { w.MoveRight(); }, Move},
        {"damage: over", Damage, Prep::Ready, [](When&, E) {}, Idle},
        {"damage: reacting", Damage, Prep::Entered, [](When& w, E) { w.MoveRight(); }, Damage},

        {"death: alive again", Death, Prep::Entered, [](When&, E) {}, Revive},
        {"death: dead", Death, Prep::Entered, [](When& w, E) { w.Dead(); }, Death},
        {"revive: over", Revive, Prep::Ready, [](When&, E) {}, Idle},
        {"revive: getting up", Revive, Prep::Entered, [](When&, E) {}, Revive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.from, c.prep);
        // A failed ASSERT inside Start leaves Start only, so the test has to look for it and stop
        // before it judges a hero that is not prepared.
        if (HasFatalFailure())
            return;
        // Drops what Quiet held, or the hang and beam triggers would still be on. The row "hang:
        // point out of reach" depends on it: with the trigger gone, Fall follows even though jump
        // is pressed.
        Baseline();
        When when = Conditions();
        c.when(when, enemy);
        // One update and no more: a second could take another transition and hide which one came
        // first.
        Machine().Update();
        EXPECT_STREQ(Current(), Names[c.to]);
    }
}

TEST_F(HeroStateMachineTest, AnotherSwingOrSuperAttackWhenReadyStartsAgainThroughTheStatesEntry) {
    Engine::Physics2D::Collider2D* enemy = Enemy("Enemy");
    struct Case {
        S state;
        void (*when)(When&, Engine::Physics2D::Collider2D*);
        // How far the entry moves the animator's "index": one further for a swing, which continues
        // the combo, and not at all for the super attack.
        int indexStep;
    };
    const Case cases[] = {
        {Attack, [](When& w, Engine::Physics2D::Collider2D* e) { w.EnemyInReach(e).Attack(); }, 1},
        {Super, [](When& w, Engine::Physics2D::Collider2D*) { w.Super(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Names[c.state]);
        Start(c.state, Prep::Ready);
        if (HasFatalFailure())
            return;
        // Read after Start, whose own entry has already run, and before the Update, so the
        // difference comes from the second entry alone.
        const int index = animator->GetInteger("index");
        Baseline();
        When when = Conditions();
        c.when(when, enemy);
        Machine().Update();
        EXPECT_STREQ(Current(), Names[c.state]);
        // The current state is the same before and after, so its name proves nothing; Ready going
        // back to false shows that the entry ran again.
        EXPECT_FALSE(StateOf(c.state).Ready()) << "a new clip";
        EXPECT_EQ(animator->GetInteger("index"), index + c.indexStep) << "an attack combo counts on";
    }
}

} // namespace
} // namespace Game::Player::PlayerStateMachine
