/*
 * Drives playback from Update, which either finishes a pending preparation or passes the chosen
 * clock's step to Advance. ShowFrame turns the time into a picture and touches the image only when
 * the frame number changes. Stop resets state and time but leaves the picture in place.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine::Video {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
    // Forgets the old number, or the new clip's frame would be skipped when it has the same one.
    _frame = -1;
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
        _playWhenPrepared = true;
        return;
    }
    // Reached when prepared or paused; time is untouched, so a paused clip resumes where it was.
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
    if (isPrepared())
        ShowFrame();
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
        ShowFrame();
        _prepareCompleted.Emit(*this);
        return;
    }
    if (_state == State::Playing)
        Advance(_timeUpdateMode == VideoTimeUpdateMode::GameTime ? Engine::Time::deltaTime()
                                                                 : Engine::Time::unscaledDeltaTime());
}

void VideoPlayer::Advance(double dt) {
    _time += dt;
    if (_time < length() - kTimeEpsilon) {
        ShowFrame();
        return;
    }
    if (_looping) {
        // Carries the overshoot into the next pass: a 3 s clip at 2.95 s stepped by 0.1 s resumes
        // at 0.05 s.
        _time = std::max(0.0, _time - length());
        if (_time < kTimeEpsilon)
            _time = 0.0;
        ShowFrame();
    } else {
        _state = State::Prepared;
        _time = 0.0;
    }
    // Emitted last, so a listener's call to Play or SetClip is not overwritten by the changes
    // above.
    _loopPointReached.Emit(*this);
}

void VideoPlayer::ShowFrame() {
    UI::Image* image = _targetImage.Get();
    if (!image || !_clip)
        return;
    const int frame = _clip->FrameAt(_time);
    if (frame < 0 || frame == _frame)
        return;
    _frame = frame;
    image->SetSprite(_clip->FrameSprite(frame));
}

} // namespace Engine::Video
