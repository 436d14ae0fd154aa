#include "game/player/Player.h"

#include "platform/runtime/Log.h"

#include <cmath>

namespace Game::Player {

bool Player::IsWillFallDamage() const {
    if (_fallDamageSpeed <= 0.0f)
        return false;
    auto* body = RigidBody.Get();
    return body && std::abs(body->velocity().y) > _fallDamageSpeed;
}

void Player::ApplyFallDamage(float speed) {
    // Without a threshold speed the square law would divide by zero.
    if (_fallDamageSpeed <= 0.0f || speed < _fallDamageSpeed || !_fallDamage)
        return;
    Units::HealthController* health = _healthController.Get();
    if (!health)
        return;
    Units::ChangeHPInfo damage(*_fallDamage);
    const float share = _fallDamage->ChangeHP * speed * speed / (_fallDamageSpeed * _fallDamageSpeed);
    damage.ChangeHP = std::trunc(health->GetTotalHealthPoint() * share);
    health->ReciveChangerHP(damage, nullptr);
}

void Player::TryResurrect() {
    Runtime::Log::Warning("Player " + name() + ": no resurrection offer is wired yet");
}

} // namespace Game::Player
