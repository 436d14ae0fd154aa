/*
 * Runs a short one-time settle on the ground, paced by Player::LandedTime. The owner calls Reset
 * to start it anew; time off the ground does not count, but the time already gathered is kept.
 */
#include "game/player/GroundSettle.h"

#include "game/player/Player.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

void GroundSettle::Update(Player& player, bool stopWhenLanded) {
    if (_stay || !player.IsOnGround)
        return;
    if (!player.IsKinematic()) {
        player.SetRBVelocity(0.0f, 0.0f);
        player.SetKinematic(true);
    }
    if (_time < player.LandedTime) {
        _time += static_cast<float>(Engine::Time::deltaTime());
        // With LandedTime 0.1 and frames of 0.04 the third grounded frame lands.
        if (_time >= player.LandedTime) {
            if (stopWhenLanded)
                player.SetRBVelocity(0.0f, 0.0f);
            player.IsLanded = true;
            _stay = true;
        }
    }
    player.ApplyVelocity();
}

} // namespace Game::Player::PlayerStateMachine
