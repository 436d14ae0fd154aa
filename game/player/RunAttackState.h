#pragma once

#include "game/player/BaseSelfFinishedState.h"

namespace Game::Player::PlayerStateMachine {

// An attack on the run: the hero keeps running while the clip plays, which always plays to its end.
class RunAttackState : public BaseSelfFinishedState {
public:
    explicit RunAttackState(Player& owner);

    void Enter() override;
    void Update() override;
    void Exit() override;

protected:
    void SkipAction() override;
};

} // namespace Game::Player::PlayerStateMachine
