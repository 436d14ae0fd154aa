#include "game/player/StunState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

bool StunState::Ready() const {
    return !context().IsStun;
}

void StunState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter StunState");
    Player& player = context();
    player.SetKinematic(false);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Stun));
    _stay = false;
    _time = 0.0f;
    player.CanUseStaminaPoints = false;
    player.PlaySound(PlayerSoundType::Stun);
}

void StunState::Update() {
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
            player.IsLanded = true;
            _stay = true;
        }
    }
    player.ApplyVelocity();
}

void StunState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit StunState");
    context().CanUseStaminaPoints = true;
}

} // namespace Game::Player::PlayerStateMachine
