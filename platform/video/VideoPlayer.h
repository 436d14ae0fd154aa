#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoClip.h"

#include <cstdint>
#include <memory>

namespace Engine::Video {

// The clock a player runs on (stored by number): the game's scaled time or real time.
enum class VideoTimeUpdateMode : std::int32_t { GameTime = 1, UnscaledGameTime = 2 };
HALVO_ENUM(VideoTimeUpdateMode, GameTime, UnscaledGameTime)

// Plays a video clip as a state machine on the frame loop. Preparing takes one frame: Prepare() (or Play() on an
// unprepared player) is answered by prepareCompleted in the next frame, and a requested play starts then; from the
// frame after, time advances by the frame time of the player's clock (real time unless set to game time). Reaching
// the end raises loopPointReached; a looping player goes on from the start, another one stops at time 0 (still
// prepared). Without a clip nothing happens. With playOnAwake it plays when enabled; disabling stops it.
// With a target image, the image shows the clip's current frame from the moment the player is prepared; after the
// end of a clip that does not loop it keeps the last one. Headless the frames are only named, never decoded.
class VideoPlayer : public Engine::Component {
public:
    const std::shared_ptr<VideoClip>& clip() const { return _clip; }
    // Stops the player first.
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool loop) { _looping = loop; }
    VideoTimeUpdateMode timeUpdateMode() const { return _timeUpdateMode; }
    void SetTimeUpdateMode(VideoTimeUpdateMode mode) { _timeUpdateMode = mode; }
    UI::Image* targetImage() const { return _targetImage.Get(); }
    void SetTargetImage(UI::Image* image) { _targetImage = image; }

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
    // The frame the target image shows; -1 before one is shown.
    int frame() const { return _frame; }

    Engine::Signal<VideoPlayer&>& prepareCompleted() { return _prepareCompleted; }
    Engine::Signal<VideoPlayer&>& loopPointReached() { return _loopPointReached; }

    HALVO_FIELDS(VideoPlayer, HALVO_FIELD(_clip, "clip"), HALVO_FIELD(_playOnAwake, "playOnAwake"),
                 HALVO_FIELD(_looping, "isLooping"), HALVO_FIELD(_timeUpdateMode, "timeUpdateMode"),
                 HALVO_FIELD(_targetImage, "targetImage"))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused };

    void Advance(double dt);
    void ShowFrame();

    std::shared_ptr<VideoClip> _clip;
    bool _playOnAwake = true;
    bool _looping = false;
    VideoTimeUpdateMode _timeUpdateMode = VideoTimeUpdateMode::UnscaledGameTime;
    Engine::ObjectRef<UI::Image> _targetImage;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    double _time = 0.0;
    int _frame = -1;
    Engine::Signal<VideoPlayer&> _prepareCompleted;
    Engine::Signal<VideoPlayer&> _loopPointReached;
};

} // namespace Engine::Video
