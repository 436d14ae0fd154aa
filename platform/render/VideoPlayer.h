#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/render/VideoClip.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::Render {

// Plays a video clip as a state machine on the frame loop, in real time (unscaled). Preparing takes one frame:
// Prepare() (or Play() on an unprepared player) is answered by prepareCompleted in the next frame, and a
// requested play starts then; from the frame after, time advances by the real frame time. Reaching the end
// raises loopPointReached; a looping player goes on from the start, another one stops at time 0 (still
// prepared). Without a clip nothing happens. With playOnAwake it plays when enabled; disabling stops it.
class VideoPlayer : public Engine::Component {
public:
    const std::shared_ptr<VideoClip>& clip() const { return _clip; }
    // Stops the player first.
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool loop) { _looping = loop; }

    void Prepare();
    void Play();
    void Pause();
    // Back to time 0 and unprepared.
    void Stop();

    bool isPrepared() const { return _state != State::Idle && _state != State::Preparing; }
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    double time() const { return _time; }
    // Clamped to the clip.
    void SetTime(double seconds);
    // The clip's length; 0 without a clip.
    double length() const { return _clip ? _clip->length() : 0.0; }

    Engine::Signal<VideoPlayer&>& prepareCompleted() { return _prepareCompleted; }
    Engine::Signal<VideoPlayer&>& loopPointReached() { return _loopPointReached; }

    HALVO_FIELDS(VideoPlayer, HALVO_FIELD(_clip, "clip"), HALVO_FIELD(_playOnAwake, "playOnAwake"),
                 HALVO_FIELD(_looping, "isLooping"))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused };

    void Advance(double dt);

    std::shared_ptr<VideoClip> _clip;
    bool _playOnAwake = true;
    bool _looping = false;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    double _time = 0.0;
    Engine::Signal<VideoPlayer&> _prepareCompleted;
    Engine::Signal<VideoPlayer&> _loopPointReached;
};

} // namespace Engine::Render
