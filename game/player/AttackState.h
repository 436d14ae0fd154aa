#pragma once

#include "game/player/BaseSelfFinishedState.h"

#include <cstdint>

namespace Game::Player::PlayerStateMachine {

// The three-hit combo: each swing plays the next of Attack1..Attack3 (animation index 0..2); a swing that would
// finish an enemy plays the finishing hit (index 5) and leaves the count where it was. A press from 0.2 s before
// the skip time on ends the swing at the skip time; the Attack -> Attack transition then calls EnterFromAttack.
class AttackState : public BaseSelfFinishedState {
public:
    static constexpr std::int32_t FinishAttackIndex = 5;

    explicit AttackState(Player& owner);

    // Starts a new combo at the first hit.
    void Enter() override;
    void Exit() override;
    // The next hit of the running combo.
    void EnterFromAttack();

protected:
    void SkipAction() override;
    bool WantToSkip() const override;

private:
    std::int32_t _indexAttack = -1;
};

} // namespace Game::Player::PlayerStateMachine
