/*
 * Times a hero state by the length of its animation clip. Enter clears the flags and requests the
 * animation, then Update polls the animator until the tagged clip shows up and Init fixes the end
 * times. From then on Update compares game time with those times and Finish raises the flag that
 * Ready reports.
 */
#include "game/player/BaseSelfFinishedState.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

BaseSelfFinishedState::BaseSelfFinishedState(Player& owner, PlayerStateId stateId, std::string tag,
                                             float percentTimeSkipAnim)
    : State(owner)
    , _stateId(stateId)
    , _tag(std::move(tag))
    , _percentTimeSkipAnim(percentTimeSkipAnim) {}

// An override has to call this on each visit, since nothing else lowers the finished flags.
void BaseSelfFinishedState::Enter() {
    _readyToFinish = false;
    _finished = false;
    context().SetAnimationState(static_cast<std::int32_t>(_stateId));
    _skip = false;
    _inited = false;
    _enterTime = static_cast<float>(Engine::Time::time());
}

void BaseSelfFinishedState::Update() {
    if (_finished)
        return;
    const float now = static_cast<float>(Engine::Time::time());
    if (!_inited) {
        const Engine::Animator* animator = context().PlayerAnimator.Get();
        if (animator && animator->layerCount() > 0) {
            const Engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
            // The tag test keeps the length of some other animation from setting the times.
            if (next.IsTag(_tag))
                Init(now, static_cast<float>(next.length));
        }
        if (!_inited) {
            if (now - _enterTime >= MaxWaitForClip) {
                Runtime::Log::Warning("Hero state " + _tag + ": no animation tagged '" + _tag + "' started within " +
                                      std::to_string(MaxWaitForClip) +
                                      " s; the state ends so that the hero can go on (check the hero's animator)");
                Finish("Need Exit State");
            }
            return;
        }
    }
    // Runs before the end test below, so a long frame that passes both times at once still calls
    // SkipAction before WantToSkip.
    if (!_skip && now >= _startSkipTime) {
        _skip = true;
        SkipAction();
    }
    if (now >= SkipTime && (WantToSkip() || now >= TargetTime))
        Finish("Need Exit State");
}

void BaseSelfFinishedState::Init(float now, float length) {
    // Times count from the frame the clip was seen, not from Enter. At now = 10 with a 0.8 s clip
    // and a fraction of 0.75, the clip ends at 10.8, SkipTime is 10.6 and the window opens at
    // 10.4. For a very short clip the opening time can lie before now, and SkipAction then runs in
    // the same Update.
    TargetTime = now + length;
    SkipTime = now + length * _percentTimeSkipAnim;
    _startSkipTime = SkipTime - deltaBeforSkipTime;
    _inited = true;
    GameLogger::Log(LogLayer::PlayerStateMachine, "Inited");
}

void BaseSelfFinishedState::Finish(const char* message) {
    _finished = true;
    _readyToFinish = true;
    GameLogger::Log(LogLayer::PlayerStateMachine, message);
}

} // namespace Game::Player::PlayerStateMachine
