#include "game/player/IdleState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void IdleState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter IdleState");
    Player& player = context();
    player.SetKinematic(false);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Idle));
    _stay = false;
    _time = 0.0f;
    player.StateAutoAttack = false;
    player.SetReadySuperAttack(true);
    player.TryAttach(AttachType::Stand);
    player.ResetReceiveDamage();
}

void IdleState::Update() {
    Player& player = context();
    if (_stay || !player.IsOnGround)
        return;
    if (!player.IsKinematic()) {
        player.SetRBVelocity(0.0f, 0.0f);
        player.SetKinematic(true);
    }
    if (_time < player.LandedTime) {
        _time += static_cast<float>(Engine::Time::deltaTime());
        if (_time >= player.LandedTime) {
            player.SetRBVelocity(0.0f, 0.0f);
            player.IsLanded = true;
            _stay = true;
        }
    }
    player.ApplyVelocity();
}

void IdleState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit IdleState");
    context().SetReadySuperAttack(false);
}

} // namespace Game::Player::PlayerStateMachine
