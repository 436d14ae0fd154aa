#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Record.h"

namespace Engine {

enum class TimelineState { Stopped, Playing, Paused };

// What happens when the time reaches the duration.
enum class TimelineWrapMode {
    None, // stop (raising stopped) and rewind
    Hold, // stay on the last frame, still playing
    Loop  // start over
};

enum class TimelineUpdateMode { GameTime, UnscaledGameTime };

// Plays a timeline of a given duration on the frame clock: the cut-scenes and scripted sequences that game
// code starts and waits for. While enabled and active it advances once per frame, after the components'
// Update (PlayerLoop's onUpdate). Disabling it stops it, so nothing waits on a player that can't finish; enabling
// it plays it when playOnAwake (off unless set).
class TimelinePlayer : public Component {
public:
    double duration() const { return _duration; }
    void SetDuration(double seconds); // throws when negative
    double time() const { return _time; }
    // Moves the playhead (clamped to 0..duration) without changing the state.
    void SetTime(double seconds);
    TimelineState state() const { return _state; }
    TimelineWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TimelineWrapMode mode) { _wrapMode = mode; }
    TimelineUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(TimelineUpdateMode mode) { _updateMode = mode; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // From Stopped: plays from the current time; from Paused: resumes; playing: nothing.
    void Play();
    // Playing: holds the time; otherwise nothing.
    void Pause();
    // Playing or paused: rewinds to 0 and raises stopped; stopped: nothing.
    void Stop();

    // Raised by Stop and by the end of a playback with wrap mode None, on the frame thread.
    Signal<TimelinePlayer&>& stopped() { return _stopped; }

    HALVO_FIELDS(TimelinePlayer, HALVO_FIELD(_duration, "duration"), HALVO_FIELD(_wrapMode, "wrapMode"),
                 HALVO_FIELD(_updateMode, "updateMode"), HALVO_FIELD(_playOnAwake, "playOnAwake"))

protected:
    // Refuses a negative duration from a file, as SetDuration does.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(double delta);

    double _duration = 0.0;
    double _time = 0.0;
    TimelineState _state = TimelineState::Stopped;
    TimelineWrapMode _wrapMode = TimelineWrapMode::None;
    TimelineUpdateMode _updateMode = TimelineUpdateMode::GameTime;
    bool _playOnAwake = false;
    Signal<TimelinePlayer&> _stopped;
    Subscription _frame;
};

} // namespace Engine
