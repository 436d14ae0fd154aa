/*
 * Moves a player through its states: the public calls set the state, and Update carries it on once
 * a frame. A preparing player becomes ready in one Update, and in later ones Advance adds the
 * frame time and handles the end of the clip.
 */
#include "platform/render/VideoPlayer.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine::Render {

namespace {
// Absorbs rounding in the summed frame times, so a time this close to the end counts as the end.
constexpr double kTimeEpsilon = 1e-9;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (_clip && _state == State::Idle)
        _state = State::Preparing;
}

void VideoPlayer::Play() {
    if (!_clip)
        return;
    if (_state == State::Idle || _state == State::Preparing) {
        Prepare();
        // Only notes the wish to play; the next Update starts it.
        _playWhenPrepared = true;
        return;
    }
    _state = State::Playing;
}

void VideoPlayer::Pause() {
    if (_state == State::Playing)
        _state = State::Paused;
}

void VideoPlayer::Stop() {
    _state = State::Idle;
    _playWhenPrepared = false;
    _time = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, length());
}

void VideoPlayer::OnEnable() {
    if (_playOnAwake)
        Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (_state == State::Preparing) {
        _state = _playWhenPrepared ? State::Playing : State::Prepared;
        _playWhenPrepared = false;
        // Raised after the state is set, so a listener sees the player ready and its own calls are
        // not overwritten.
        _prepareCompleted.Emit(*this);
        return;
    }
    if (_state == State::Playing)
        Advance(Engine::Time::unscaledDeltaTime());
}

void VideoPlayer::Advance(double dt) {
    _time += dt;
    if (_time < length() - kTimeEpsilon)
        return;
    if (_looping) {
        // Keeps the overshoot so loops don't drift: with a length of 2, a time of 2.5 goes on from
        // 0.5.
        _time = std::max(0.0, _time - length());
        if (_time < kTimeEpsilon)
            _time = 0.0;
    } else {
        _state = State::Prepared;
        _time = 0.0;
    }
    _loopPointReached.Emit(*this);
}

} // namespace Engine::Render
