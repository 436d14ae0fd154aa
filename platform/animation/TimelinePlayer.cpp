/*
 * A clock that runs from 0 to a duration and is driven by the player loop while the component is
 * enabled. OnEnable connects Advance to the frame update, and the wrap mode decides what happens
 * at the end.
 */
#include "platform/animation/TimelinePlayer.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

void TimelinePlayer::SetDuration(double seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds >= 0.0))
        throw std::invalid_argument("TimelinePlayer::SetDuration: the duration must be 0 or more seconds");
    _duration = seconds;
    _time = std::min(_time, _duration);
}

void TimelinePlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, _duration);
}

void TimelinePlayer::Play() {
    _state = TimelineState::Playing;
}

void TimelinePlayer::Pause() {
    if (_state == TimelineState::Playing)
        _state = TimelineState::Paused;
}

void TimelinePlayer::Stop() {
    if (_state == TimelineState::Stopped)
        return;
    // State and time are reset before the signal, so a handler may call Play and have it last.
    _state = TimelineState::Stopped;
    _time = 0.0;
    _stopped.Emit(*this);
}

void TimelinePlayer::Advance(double delta) {
    if (_state != TimelineState::Playing)
        return;
    _time += delta;
    if (_time < _duration)
        return;
    switch (_wrapMode) {
    case TimelineWrapMode::None:
        _time = _duration;
        Stop();
        break;
    case TimelineWrapMode::Hold:
        // Stays Playing, pinned at the end, and sends no stopped signal.
        _time = _duration;
        break;
    case TimelineWrapMode::Loop:
        // Keeps the overshoot: 2.5 in a duration of 2 becomes 0.5. A zero duration would make fmod
        // return NaN.
        _time = _duration > 0.0 ? std::fmod(_time, _duration) : 0.0;
        break;
    }
}

void TimelinePlayer::Awake() {
    if (!(_duration >= 0.0)) {
        Runtime::Log::Error("TimelinePlayer on '" + name() + "': a duration of " + std::to_string(_duration) +
                            " s is not allowed; using 0");
        _duration = 0.0;
    }
}

void TimelinePlayer::OnEnable() {
    _frame = PlayerLoop::hooks().onUpdate.Connect([this] {
        Advance(_updateMode == TimelineUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime());
    });
    if (_playOnAwake)
        Play();
}

void TimelinePlayer::OnDisable() {
    _frame.Reset();
    Stop();
}

} // namespace Engine
