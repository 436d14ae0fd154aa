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
#include <memory>

// The hero's machine: sixteen states and their transitions. List order is priority order, and it differs from
// state to state on purpose (Move falls before it takes damage, Idle the other way round; nothing interrupts a roll;
// death on a beam or at a hang point first drops the hero into a fall).
namespace Game::Player {

namespace {

using namespace PlayerStateMachine;
using Utilites::StateMachine::IState;
using Utilites::StateMachine::StateMachine;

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

template <class T> T& Add(StateMachine& machine, Player& player) {
    return static_cast<T&>(machine.In(std::make_unique<T>(player)));
}

void IdleTransitions(Player& p, HeroStates& s) {
    s.idle.On([&p] { return p.IsDead(); }, s.death)
        .On([&p] { return p.IsReceivedDamage(); }, s.receiveDamage)
        .On([&p] { return p.IsFall(); }, s.fall)
        .On([&p] { return p.IsStun; }, s.stun)
        .On([&p] { return p.CanSuperAttack(); }, s.superAttack)
        .On([&p] { return p.CanRoll(); }, s.roll)
        .On([&p] { return p.CanJump(); }, s.jump)
        .On([&p] { return p.CanAttack(); }, s.attack)
        .On([&p] { return p.WantMove(); }, s.move)
        .On([&p] { return p.CanRunAttack(); }, s.runAttack);
}

void MoveTransitions(Player& p, HeroStates& s) {
    s.move.On([&p] { return p.IsDead(); }, s.death)
        .On([&p] { return p.IsFall(); }, s.fall)
        .On([&p] { return p.IsReceivedDamage(); }, s.receiveDamage)
        .On([&p] { return p.IsStun; }, s.stun)
        .On([&p] { return p.CanSuperAttack(); }, s.superAttack)
        .On([&p] { return p.CanRoll(); }, s.roll)
        .On([&p] { return p.CanJump(); }, s.jump)
        .On([&p] { return p.CanAttack(); }, s.attack)
        .On([&p] { return p.CanRunAttack(); }, s.runAttack)
        .On([&p] { return p.WantNotMove(); }, s.idle);
}

void JumpTransitions(Player& p, HeroStates& s) {
    s.jump.On([&p] { return p.ReadyFall(); }, s.fall);
}

void FallTransitions(Player& p, HeroStates& s) {
    FallState& fall = s.fall;
    // Leaving a fall for anywhere allows sliding on a wall again.
    auto leaveFall = [&p, &fall] {
        p.IsSlideBroken = false;
        fall.Exit();
    };
    // A fast fall lets the hero jump or run only after its landing wait.
    auto steerable = [&fall] { return !fall.HardFalling() || fall.Ready(); };
    fall.On([&p] { return p.IsInBeamTrigger; }, s.beam, leaveFall)
        .On([&p] { return p.IsInHangTrigger; }, s.hang, leaveFall)
        .On([&p, &fall] { return fall.Ready() && p.CanSuperAttack(); }, s.superAttack, leaveFall)
        .On([&p] { return p.IsSlideOnWall(); }, s.slideOnWall, leaveFall)
        .On([&p, steerable] { return steerable() && p.CanJump(); }, s.jump, leaveFall)
        .On([&p, &fall] { return fall.Ready() && p.CanAttack(); }, s.attack, leaveFall)
        .On([&p, steerable] { return steerable() && p.WantMove(); }, s.move, leaveFall)
        .On([&p, &fall] { return fall.Ready() && p.WantNotMove(); }, s.idle, leaveFall);
}

void SlideOnWallTransitions(Player& p, HeroStates& s) {
    SlideOnWallState& slide = s.slideOnWall;
    JumpState& jump = s.jump;
    // Dropping off with the use action keeps the hero off walls for the rest of the fall.
    auto breakSlide = [&p, &slide] {
        p.IsSlideBroken = true;
        slide.Exit();
    };
    slide
        .On([&p, &slide] { return slide.Ready() && p.CanJump(); }, jump, [&slide] { slide.Exit(); },
            [&jump] { jump.EnterFromSlideOnWall(); })
        .On([&p] { return p.CanBeam(); }, s.beam)
        .On([&p] { return p.CanHang(); }, s.hang)
        .On([&p, &slide] { return slide.Ready() && p.TryUse; }, s.fall, breakSlide)
        .On([&p] { return p.IsNotSlideOnWall(); }, s.fall)
        .On([&p] { return p.WantMove(); }, s.move)
        .On([&p] { return p.WantNotMove(); }, s.idle);
}

void AttackTransitions(Player& p, HeroStates& s) {
    AttackState& attack = s.attack;
    // A move input ends the swing at once when the stick turned round or nobody is in reach.
    auto nothingToHit = [&p] {
        IPlayerBody* body = p.GetPhysicsController();
        return !body || body->GetTargets().empty();
    };
    attack.On([&p] { return p.IsDead(); }, s.death)
        .On([&p] { return p.IsFall(); }, s.fall)
        .On([&p] { return p.IsStun; }, s.stun)
        .On([&p] { return p.CanSuperAttack(); }, s.superAttack)
        .On([&p] { return p.CanRoll(); }, s.roll)
        .On([&p] { return p.CanJump(); }, s.jump)
        .On([&p, nothingToHit] { return p.WantMove() && (p.RestartMove() || nothingToHit()); }, s.move)
        .On([&p, &attack] { return attack.Ready() && p.CanAttack(); }, attack, [&attack] { attack.Exit(); },
            [&attack] { attack.EnterFromAttack(); })
        .On([&p, &attack] { return attack.Ready() && p.WantMove(); }, s.move)
        .On([&p, &attack] { return attack.Ready() && p.WantNotMove(); }, s.idle);
}

void SuperAttackTransitions(Player& p, HeroStates& s) {
    SuperAttackState& superAttack = s.superAttack;
    superAttack.On([&p] { return p.IsDead(); }, s.death)
        .On([&p] { return p.IsStun; }, s.stun)
        .On([&p, &superAttack] { return superAttack.Ready() && p.CanSuperAttack(); }, superAttack)
        .On([&p, &superAttack] { return superAttack.Ready() && p.CanAttack(); }, s.attack)
        .On([&p, &superAttack] { return superAttack.Ready() && p.WantMove(); }, s.move)
        .On([&p, &superAttack] { return superAttack.Ready() && p.WantNotMove(); }, s.idle);
}

void RunAttackTransitions(Player& p, HeroStates& s) {
    RunAttackState& runAttack = s.runAttack;
    runAttack.On([&p] { return p.IsDead(); }, s.death)
        .On([&p] { return p.IsFall(); }, s.fall)
        .On([&p] { return p.IsStun; }, s.stun)
        .On([&p] { return p.CanSuperAttack(); }, s.superAttack)
        .On([&p] { return p.CanRoll(); }, s.roll)
        .On([&p] { return p.CanJump(); }, s.jump)
        .On([&p] { return p.CanAttack(); }, s.attack)
        .On([&p, &runAttack] { return runAttack.Ready() && p.WantMove(); }, s.move)
        .On([&p, &runAttack] { return runAttack.Ready() && p.WantNotMove(); }, s.idle);
}

// From a beam or a hang point the jump takes the hook impulse.
void HookJump(Player& p, JumpState& jump) {
    jump.Enter(p.ImpulseHookJump);
}

void BeamTransitions(Player& p, HeroStates& s) {
    BeamState& beam = s.beam;
    JumpState& jump = s.jump;
    beam.On([&p] { return p.IsDead(); }, s.fall)
        .On([&p] { return p.CanJump(); }, jump, [&beam] { beam.Exit(); }, [&p, &jump] { HookJump(p, jump); })
        .On([&p] { return p.TryUse && p.IsSlideOnWall(); }, s.slideOnWall)
        .On([&p] { return p.TryUse; }, s.fall)
        .On([&p, &beam] { return beam.Ready() && p.CanBeamMove(); }, s.beamMove, [&beam] { beam.ExitToBeam(); });
}

void BeamMoveTransitions(Player& p, HeroStates& s) {
    BeamMoveState& beamMove = s.beamMove;
    JumpState& jump = s.jump;
    beamMove.On([&p] { return p.IsDead(); }, s.fall)
        .On([&p] { return p.CanJump(); }, jump, [&beamMove] { beamMove.Exit(); }, [&p, &jump] { HookJump(p, jump); })
        .On([&p, &beamMove] { return beamMove.Ready() && p.CanNotBeamMove(); }, s.beam,
            [&beamMove] { beamMove.ExitToBeam(); })
        .On([&p] { return p.TryUse && p.IsSlideOnWall(); }, s.slideOnWall)
        .On([&p] { return p.TryUse; }, s.fall);
}

void HangTransitions(Player& p, HeroStates& s) {
    HangState& hang = s.hang;
    JumpState& jump = s.jump;
    // A jump straight up from a hang point with a ledge above lands on the ledge.
    auto hangJump = [&p, &jump] {
        HookJump(p, jump);
        const auto* body = p.RigidBody.Get();
        if (p.IsJumpOn && body && std::abs(body->velocity().x) < 1.0f)
            jump.SetJumpOn(true);
    };
    hang.On([&p] { return p.IsDead(); }, s.fall)
        .On([&p] { return p.IsHangDrop; }, s.fall)
        .On([&p] { return !p.IsInHangTrigger; }, s.fall)
        .On([&p, &hang] { return hang.Ready() && p.CanJump(); }, jump, [&hang] { hang.Exit(); }, hangJump)
        .On([&p, &hang] { return hang.Ready() && p.TryUse && p.IsSlideOnWall(); }, s.slideOnWall)
        .On([&p, &hang] { return hang.Ready() && p.TryUse; }, s.fall);
}

void ConditionTransitions(Player& p, HeroStates& s) {
    StunState& stun = s.stun;
    stun.On([&p] { return p.IsDead(); }, s.death)
        .On([&p, &stun] { return stun.Ready() && p.WantMove(); }, s.move)
        .On([&p, &stun] { return stun.Ready() && p.WantNotMove(); }, s.idle);

    RollState& roll = s.roll;
    roll.On([&p, &roll] { return roll.Ready() && p.WantMove(); }, s.move)
        .On([&p, &roll] { return roll.Ready() && p.WantNotMove(); }, s.idle);

    ReceiveDamageState& receiveDamage = s.receiveDamage;
    receiveDamage.On([&p] { return p.IsFall(); }, s.fall)
        .On([&p] { return p.WantToFall(); }, s.fall)
        .On([&p, &receiveDamage] { return receiveDamage.Ready() && p.WantMove(); }, s.move)
        .On([&receiveDamage] { return receiveDamage.Ready(); }, s.idle);

    s.death.On([&p] { return !p.IsDead(); }, s.revive);
    ReviveState& revive = s.revive;
    revive.On([&revive] { return revive.Ready(); }, s.idle);
}

} // namespace

void Player::InitStateMachine() {
    if (_playerSettingsModel) {
        _totalStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::TotalSP, 0.0f);
        _currentStaminaPoints = _totalStaminaPoints;
        _currentStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::StartSP, 0.0f);
        _staminaPointsForRoll = _playerSettingsModel->GetValue(PlayerSettingsValueType::RollPerSP, 0.0f);
        _hitIncreaseStaminaPoints = _playerSettingsModel->GetValue(PlayerSettingsValueType::HitIncreaseSP, 0.0f);
    }
    _stateMachine = std::make_unique<StateMachine>();
    StateMachine& machine = *_stateMachine;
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
    IdleTransitions(*this, states);
    MoveTransitions(*this, states);
    JumpTransitions(*this, states);
    FallTransitions(*this, states);
    SlideOnWallTransitions(*this, states);
    AttackTransitions(*this, states);
    SuperAttackTransitions(*this, states);
    RunAttackTransitions(*this, states);
    BeamTransitions(*this, states);
    BeamMoveTransitions(*this, states);
    HangTransitions(*this, states);
    ConditionTransitions(*this, states);
    machine.InitCurrentState(states.idle);
    SetNormalGravity();
}

} // namespace Game::Player
