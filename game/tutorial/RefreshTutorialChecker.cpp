/*
 * Runs the countdown between evaluations of Check(), and fires whenever one finds the condition
 * true.
 */
#include "game/tutorial/RefreshTutorialChecker.h"

#include "platform/engine/Time.h"

namespace Game::Tutorial {

namespace {
// What a paused frame counts for.
constexpr float kPausedFrameSeconds = 0.02f;
} // namespace

void RefreshTutorialChecker::Update() {
    if (_time > 0.0f) {
        const auto frame = static_cast<float>(Engine::Time::deltaTime());
        // At 0.02 a frame, a one-second wait takes about 50 paused frames; subtracting the zero
        // frame time would never end it.
        _time -= frame > 0.0f ? frame : kPausedFrameSeconds;
        return;
    }
    // Restarts from the full interval, dropping any overshoot; an interval of zero or less
    // evaluates every frame.
    _time = _timeRefresh;
    if (Check())
        InvokeFinishAction();
}

} // namespace Game::Tutorial
