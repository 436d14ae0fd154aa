#pragma once

#include "game/player/PlayerStateId.h"
#include "game/utilites/statemachine/State.h"

#include <string>

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// A hero state timed by its animation clip: once the animator blends into the state tagged `tag` on layer 0, the
// state ends at the clip's end, or from the skip fraction on when WantToSkip says so. It reports the end through
// Ready only. A clip that never starts ends the state after MaxWaitForClip seconds with a warning, so the hero
// is never held in a state without an animation.
class BaseSelfFinishedState : public Utilites::StateMachine::State<Player> {
public:
    static constexpr float deltaBeforSkipTime = 0.2f;
    // Seconds of game time the state waits for its clip.
    static constexpr float MaxWaitForClip = 1.0f;

    BaseSelfFinishedState(Player& owner, PlayerStateId stateId, std::string tag, float percentTimeSkipAnim);

    bool Ready() const override { return _readyToFinish; }
    void Enter() override;
    void Update() override;
    void Exit() override {}

    // Game time when the clip ends, and from when the state may end early.
    float TargetTime = 0.0f;
    float SkipTime = 0.0f;

protected:
    // Runs once per visit, deltaBeforSkipTime before SkipTime.
    virtual void SkipAction() {}
    virtual bool WantToSkip() const { return false; }

private:
    void Init(float now, float length);
    void Finish(const char* message);

    PlayerStateId _stateId;
    std::string _tag;
    bool _inited = false;
    float _percentTimeSkipAnim = 1.0f;
    bool _finished = false;
    bool _skip = false;
    float _startSkipTime = 0.0f;
    bool _readyToFinish = false;
    float _enterTime = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
