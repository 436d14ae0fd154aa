/*
 * Builds the hero's state machine and wires its transitions. Player::InitStateMachine creates the
 * states, wraps the player's predicates as shared checks and lets one function per state, or per
 * small group, add that state's exits. The checks read the live player when they are called, so
 * nothing about the hero is fixed at set-up. A plain check can cut a state short, while one
 * wrapped in ReadyAnd waits until the state reports that it is over. Only idle and move lead to
 * the hit reaction.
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
#include "game/player/Player.h"
#include "game/player/ReceiveDamageState.h"
#include "game/player/ReviveState.h"
#include "game/player/RollState.h"
#include "game/player/RunAttackState.h"
#include "game/player/SlideOnWallState.h"
#include "game/player/StunState.h"
#include "game/player/SuperAttackState.h"

#include <cmath>
#include <functional>
#include <memory>

// The hero's machine: sixteen states and their transitions. List order is priority order, and it differs from
// state to state on purpose (Move falls before it takes damage, Idle the other way round; nothing interrupts a roll;
// death on a beam or at a hang point first drops the hero into a fall).
namespace Game::Player {

namespace {

using namespace PlayerStateMachine;
using Utilites::StateMachine::IState;
using Utilites::StateMachine::StateMachine;

// References to the states the machine holds, used only while the transitions are set up. The
// lambdas capture references to the states themselves, so they stay valid after this struct is
// gone, for as long as the machine keeps its states.
struct HeroStates {
    DeathState& death;
    ReceiveDamageState& receiveDamage;
    IdleState& idle;
    MoveState& move;
    JumpState& jump;
    FallState& fall;
    SlideOnWallState& slideOnWall;
    AttackState& attack;
    SuperAttackState& superAttack;
    RunAttackState& runAttack;
    HangState& hang;
    BeamState& beam;
    BeamMoveState& beamMove;
    StunState& stun;
    RollState& roll;
    ReviveState& revive;
};

// The machine takes the state over and hands back a reference to its base. The cast is sound
// because the object was made as a T in the same expression.
template <class T> T& Add(StateMachine& machine, Player& player) {
    return static_cast<T&>(machine.In(std::make_unique<T>(player)));
}

using Check = std::function<bool()>;

// The hero's predicates under the names the lists use.
struct Conditions {
    Check dead, alive, damaged, fall, stun, superAttack, roll, jump, attack, runAttack, move, notMove, toFall, use,
        onWall, useOnWall;
};

// The lambdas refer to the player and don't copy it, so the player must outlive the machine; it
// does so by owning it.
Conditions ConditionsOf(Player& p) {
    Conditions c;
    c.dead = [&p] { return p.IsDead(); };
    c.alive = [&p] { return !p.IsDead(); };
    c.damaged = [&p] { return p.IsReceivedDamage(); };
    c.fall = [&p] { return p.IsFall(); };
    c.stun = [&p] { return p.IsStun; };
    c.superAttack = [&p] { return p.CanSuperAttack(); };
    c.roll = [&p] { return p.CanRoll(); };
    c.jump = [&p] { return p.CanJump(); };
    c.attack = [&p] { return p.CanAttack(); };
    c.runAttack = [&p] { return p.CanRunAttack(); };
    c.move = [&p] { return p.WantMove(); };
    c.notMove = [&p] { return p.WantNotMove(); };
    c.toFall = [&p] { return p.WantToFall(); };
    c.use = [&p] { return p.TryUse; };
    c.onWall = [&p] { return p.IsSlideOnWall(); };
    c.useOnWall = [&p] { return p.TryUse && p.IsSlideOnWall(); };
    return c;
}

// `state` is over and `check` holds.
Check ReadyAnd(const IState& state, Check check) {
    // Ready is tested first, so `check` isn't called while the state is still running. The state
    // is held by reference and the check is moved into the closure.
    return [&state, check = std::move(check)] { return state.Ready() && check(); };
}

// Move stands before the run attack, so from idle a run attack starts only when the move check
// fails.
void IdleTransitions(const Conditions& c, HeroStates& s) {
    s.idle.On(c.dead, s.death)
        .On(c.damaged, s.receiveDamage)
        .On(c.fall, s.fall)
        .On(c.stun, s.stun)
        .On(c.superAttack, s.superAttack)
        .On(c.roll, s.roll)
        .On(c.jump, s.jump)
        .On(c.attack, s.attack)
        .On(c.move, s.move)
        .On(c.runAttack, s.runAttack);
}

// The run attack needs no pause here, unlike the way back to idle, which comes last so that any
// action wins over stopping.
void MoveTransitions(const Conditions& c, HeroStates& s) {
    s.move.On(c.dead, s.death)
        .On(c.fall, s.fall)
        .On(c.damaged, s.receiveDamage)
        .On(c.stun, s.stun)
        .On(c.superAttack, s.superAttack)
        .On(c.roll, s.roll)
        .On(c.jump, s.jump)
        .On(c.attack, s.attack)
        .On(c.runAttack, s.runAttack)
        .On(c.notMove, s.idle);
}

// Falling is the single way out of a jump. Neither this list nor the fall's tests for death or
// damage, so a hero killed in the air gets to the death state by way of a later state, such as
// idle or move.
void JumpTransitions(Player& p, HeroStates& s) {
    s.jump.On([&p] { return p.ReadyFall(); }, s.fall);
}

void FallTransitions(Player& p, const Conditions& c, HeroStates& s) {
    FallState& fall = s.fall;
    // Leaving a fall for anywhere allows sliding on a wall again.
    auto leaveFall = [&p, &fall] {
        // Ends the ban that breakSlide sets when the hero drops off a wall. Every exit of the fall
        // passes through here, so the ban can't outlast the fall.
        p.IsSlideBroken = false;
        fall.Exit();
    };
    // A fast fall lets the hero jump or run only after its landing wait.
    auto steerable = [&fall](Check check) {
        // In a normal fall HardFalling is false and `check` alone decides. In a fast fall with
        // Ready still false the result is false and `check` isn't called.
        return [&fall, check = std::move(check)] { return (!fall.HardFalling() || fall.Ready()) && check(); };
    };
    // The beam and hang triggers come first, so a hero who touches one catches it even if an
    // attack or a jump is also possible. Attacks and idle wait for the fall to be over; jump and
    // move can steer out of a normal fall earlier.
    fall.On([&p] { return p.IsInBeamTrigger; }, s.beam, leaveFall)
        .On([&p] { return p.IsInHangTrigger; }, s.hang, leaveFall)
        .On(ReadyAnd(fall, c.superAttack), s.superAttack, leaveFall)
        .On(c.onWall, s.slideOnWall, leaveFall)
        .On(steerable(c.jump), s.jump, leaveFall)
        .On(ReadyAnd(fall, c.attack), s.attack, leaveFall)
        .On(steerable(c.move), s.move, leaveFall)
        .On(ReadyAnd(fall, c.notMove), s.idle, leaveFall);
}

void SlideOnWallTransitions(Player& p, const Conditions& c, HeroStates& s) {
    SlideOnWallState& slide = s.slideOnWall;
    JumpState& jump = s.jump;
    // Dropping off with the use action keeps the hero off walls for the rest of the fall.
    auto breakSlide = [&p, &slide] {
        // Set before the fall begins and cleared when the fall is left.
        p.IsSlideBroken = true;
        slide.Exit();
    };
    // The jump off the wall has an entry of its own, EnterFromSlideOnWall. Losing the wall leads
    // to a fall without setting IsSlideBroken, so the hero may catch a wall again, while the use
    // action just above goes through breakSlide.
    slide
        .On(
            ReadyAnd(slide, c.jump), jump, [&slide] { slide.Exit(); }, [&jump] { jump.EnterFromSlideOnWall(); })
        .On([&p] { return p.CanBeam(); }, s.beam)
        .On([&p] { return p.CanHang(); }, s.hang)
        .On(ReadyAnd(slide, c.use), s.fall, breakSlide)
        .On([&p] { return p.IsNotSlideOnWall(); }, s.fall)
        .On(c.move, s.move)
        .On(c.notMove, s.idle);
}

// Damage isn't among these exits, so a hit doesn't break off a swing, while a stun does.
void AttackTransitions(Player& p, const Conditions& c, HeroStates& s) {
    AttackState& attack = s.attack;
    // A move input ends the swing at once when the stick turned round or nobody is in reach.
    auto moveAtOnce = [&p] {
        // No body counts as nobody in reach. With two targets in reach and the stick not turned
        // round this is false, and the move has to wait for the end of the swing.
        IPlayerBody* body = p.GetPhysicsController();
        return p.WantMove() && (p.RestartMove() || !body || body->GetTargets().empty());
    };
    // An attack can follow itself, and then EnterFromAttack is used so that the state can tell a
    // chained swing from a first one. The chained swing stands before the waiting move, so with a
    // target in reach a held move doesn't stop the chain.
    attack.On(c.dead, s.death)
        .On(c.fall, s.fall)
        .On(c.stun, s.stun)
        .On(c.superAttack, s.superAttack)
        .On(c.roll, s.roll)
        .On(c.jump, s.jump)
        .On(moveAtOnce, s.move)
        .On(
            ReadyAnd(attack, c.attack), attack, [&attack] { attack.Exit(); }, [&attack] { attack.EnterFromAttack(); })
        .On(ReadyAnd(attack, c.move), s.move)
        .On(ReadyAnd(attack, c.notMove), s.idle);
}

// Before it is over, only death and a stun end the super attack; there is no exit for falling,
// damage, roll or jump. Once it is over, another super attack is preferred to a normal one.
void SuperAttackTransitions(const Conditions& c, HeroStates& s) {
    SuperAttackState& superAttack = s.superAttack;
    superAttack.On(c.dead, s.death)
        .On(c.stun, s.stun)
        .On(ReadyAnd(superAttack, c.superAttack), superAttack)
        .On(ReadyAnd(superAttack, c.attack), s.attack)
        .On(ReadyAnd(superAttack, c.move), s.move)
        .On(ReadyAnd(superAttack, c.notMove), s.idle);
}

// A normal attack may cut in at once, since its check isn't wrapped in ReadyAnd. Moving and idling
// wait for the end.
void RunAttackTransitions(const Conditions& c, HeroStates& s) {
    RunAttackState& runAttack = s.runAttack;
    runAttack.On(c.dead, s.death)
        .On(c.fall, s.fall)
        .On(c.stun, s.stun)
        .On(c.superAttack, s.superAttack)
        .On(c.roll, s.roll)
        .On(c.jump, s.jump)
        .On(c.attack, s.attack)
        .On(ReadyAnd(runAttack, c.move), s.move)
        .On(ReadyAnd(runAttack, c.notMove), s.idle);
}

// From a beam or a hang point the jump takes the hook impulse.
void HookJump(Player& p, JumpState& jump) {
    // The impulse is read when the jump starts, so a change made after set-up still counts.
    jump.Enter(p.ImpulseHookJump);
}

void BeamTransitions(Player& p, const Conditions& c, HeroStates& s) {
    BeamState& beam = s.beam;
    JumpState& jump = s.jump;
    // useOnWall must stand before use: use holds whenever useOnWall does, so in the reverse order
    // the hero would drop and never slide from here. Going on to beamMove calls ExitToBeam in
    // place of Exit, as the hero stays on the beam.
    beam.On(c.dead, s.fall)
        .On(
            c.jump, jump, [&beam] { beam.Exit(); }, [&p, &jump] { HookJump(p, jump); })
        .On(c.useOnWall, s.slideOnWall)
        .On(c.use, s.fall)
        .On(ReadyAnd(beam, [&p] { return p.CanBeamMove(); }), s.beamMove, [&beam] { beam.ExitToBeam(); });
}

void BeamMoveTransitions(Player& p, const Conditions& c, HeroStates& s) {
    BeamMoveState& beamMove = s.beamMove;
    JumpState& jump = s.jump;
    // Mirrors the beam's list, except that the return to the beam is tested before the use action,
    // so it wins when both hold.
    beamMove.On(c.dead, s.fall)
        .On(
            c.jump, jump, [&beamMove] { beamMove.Exit(); }, [&p, &jump] { HookJump(p, jump); })
        .On(ReadyAnd(beamMove, [&p] { return p.CanNotBeamMove(); }), s.beam, [&beamMove] { beamMove.ExitToBeam(); })
        .On(c.useOnWall, s.slideOnWall)
        .On(c.use, s.fall);
}

void HangTransitions(Player& p, const Conditions& c, HeroStates& s) {
    HangState& hang = s.hang;
    JumpState& jump = s.jump;
    // A jump straight up from a hang point with a ledge above lands on the ledge.
    auto hangJump = [&p, &jump] {
        // The jump is entered first, so the speed tested below is the one after that entry. A
        // sideways speed of 0.4 counts as straight up; -3 does not, as its size is 3.
        HookJump(p, jump);
        const auto* body = p.RigidBody.Get();
        if (p.IsJumpOn && body && std::abs(body->velocity().x) < 1.0f)
            jump.SetJumpOn(true);
    };
    // The three falls need no Ready, so death, a drop or leaving the trigger frees the hero at
    // once. Jump, wall and use wait until the hang state is ready.
    hang.On(c.dead, s.fall)
        .On([&p] { return p.IsHangDrop; }, s.fall)
        .On([&p] { return !p.IsInHangTrigger; }, s.fall)
        .On(
            ReadyAnd(hang, c.jump), jump, [&hang] { hang.Exit(); }, hangJump)
        .On(ReadyAnd(hang, c.useOnWall), s.slideOnWall)
        .On(ReadyAnd(hang, c.use), s.fall);
}

void ConditionTransitions(const Conditions& c, HeroStates& s) {
    s.stun.On(c.dead, s.death).On(ReadyAnd(s.stun, c.move), s.move).On(ReadyAnd(s.stun, c.notMove), s.idle);
    // Nothing interrupts a roll.
    s.roll.On(ReadyAnd(s.roll, c.move), s.move).On(ReadyAnd(s.roll, c.notMove), s.idle);
    // Falling ends the hit reaction early. The last exit asks for Ready alone, so the state can't
    // get stuck when neither move nor notMove holds. A hero killed by the hit passes through here
    // to idle, where death is tested first.
    ReceiveDamageState& receiveDamage = s.receiveDamage;
    receiveDamage.On(c.fall, s.fall)
        .On(c.toFall, s.fall)
        .On(ReadyAnd(receiveDamage, c.move), s.move)
        .On([&receiveDamage] { return receiveDamage.Ready(); }, s.idle);
    // Death has one exit, taken when the player stops counting as dead; the revive state then runs
    // to its end before idle.
    s.death.On(c.alive, s.revive);
    ReviveState& revive = s.revive;
    revive.On([&revive] { return revive.Ready(); }, s.idle);
}

} // namespace

void Player::InitStateMachine() {
    // A table without one of these entries gives 0 for it. Without a settings model the stamina
    // fields keep the values they had.
    if (_playerSettingsModel) {
        _totalStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::TotalSP, 0.0f);
        _currentStaminaPoints = _totalStaminaPoints;
        _currentStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::StartSP, 0.0f);
        _staminaPointsForRoll = _playerSettingsModel->GetValue(PlayerSettingsValueType::RollPerSP, 0.0f);
        _hitIncreaseStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::HitIncreaseSP, 0.0f);
    }
    _stateMachine = std::make_unique<StateMachine>();
    StateMachine& machine = *_stateMachine;
    // The entries follow the field order of HeroStates, and braces evaluate them from left to
    // right, so the states are also added in that order.
    HeroStates states{
        Add<DeathState>(machine, *this),       Add<ReceiveDamageState>(machine, *this),
        Add<IdleState>(machine, *this),        Add<MoveState>(machine, *this),
        Add<JumpState>(machine, *this),        Add<FallState>(machine, *this),
        Add<SlideOnWallState>(machine, *this), Add<AttackState>(machine, *this),
        Add<SuperAttackState>(machine, *this), Add<RunAttackState>(machine, *this),
        Add<HangState>(machine, *this),        Add<BeamState>(machine, *this),
        Add<BeamMoveState>(machine, *this),    Add<StunState>(machine, *this),
        Add<RollState>(machine, *this),        Add<ReviveState>(machine, *this),
    };
    const Conditions conditions = ConditionsOf(*this);
    IdleTransitions(conditions, states);
    MoveTransitions(conditions, states);
    JumpTransitions(*this, states);
    FallTransitions(*this, conditions, states);
    SlideOnWallTransitions(*this, conditions, states);
    AttackTransitions(*this, conditions, states);
    SuperAttackTransitions(conditions, states);
    RunAttackTransitions(conditions, states);
    BeamTransitions(*this, conditions, states);
    BeamMoveTransitions(*this, conditions, states);
    HangTransitions(*this, conditions, states);
    ConditionTransitions(conditions, states);
    // Idle becomes current only after every list is filled.
    machine.InitCurrentState(states.idle);
    SetNormalGravity();
}

} // namespace Game::Player
