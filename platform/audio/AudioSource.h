#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// A clip started by PlayOneShot, playing on beside the source's own clip until its time runs out.
struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    double remaining = 0.0; // seconds of the clip left
};

// Plays a clip, headless: playback is state advanced each frame by the real (unscaled) frame time times
// |pitch|, since sound ignores the game's time scale; nothing advances while AudioListener::pause() holds,
// unless ignoreListenerPause. A clip that is not looping stops once its length has played (in the frame
// that reaches it); a looping one wraps. One-shots play on their own clock beside it and count for
// isPlaying. Disabling the component stops it; enabling it plays the clip when playOnAwake.
class AudioSource : public Engine::Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Every source that exists, in no order: what the audio output walks each frame.
    static const std::vector<AudioSource*>& all();
    // How many times Play started the clip, and PlayOneShot a one-shot: the audio output starts a voice when
    // one of them moves.
    std::uint64_t playCount() const { return _playCount; }
    std::uint64_t oneShotCount() const { return _oneShotCount; }
    // Whether the clip (not a one-shot) is playing, paused or not.
    bool clipPlaying() const { return _playing; }

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Stops the clip that was playing (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0..1 (clamped).
    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

    // 0 flat, 1 fully positional (clamped).
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    AudioRolloffMode rolloffMode() const { return _rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloff = mode; }

    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }

    // The clip or a one-shot is playing and the source is not paused.
    bool isPlaying() const { return !_paused && (_playing || !_oneShots.empty()); }
    bool isPaused() const { return _paused; }
    // Seconds into the clip.
    double time() const { return _time; }
    // Clamped to the clip.
    void SetTime(double seconds);

    // Starts the clip: over from 0 when it is playing, else from time(). Without a clip nothing happens.
    void Play();
    // Ends the clip and every one-shot; time back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once more, overlapping whatever plays; a null clip is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    const std::vector<OneShot>& oneShots() const { return _oneShots; }

    // Takes every setting of `other` (not its playback): what a pool does to clone a template source.
    void CopySettingsFrom(const AudioSource& other);

    // The output group is made by its mixer at run time, so files carry none.
    HALVO_FIELDS(AudioSource, HALVO_FIELD(_clip, "clip"), HALVO_FIELD(_volume, "volume"), HALVO_FIELD(_pitch, "pitch"),
                 HALVO_FIELD(_loop, "loop"), HALVO_FIELD(_mute, "mute"), HALVO_FIELD(_playOnAwake, "playOnAwake"),
                 HALVO_FIELD(_ignoreListenerPause, "ignoreListenerPause"), HALVO_FIELD(_spatialBlend, "spatialBlend"),
                 HALVO_FIELD(_minDistance, "minDistance"), HALVO_FIELD(_maxDistance, "maxDistance"),
                 HALVO_FIELD(_rolloff, "rolloffMode"))

protected:
    // Clamps what a file set as the setters do.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(double dt);

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    float _spatialBlend = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AudioRolloffMode _rolloff = AudioRolloffMode::Logarithmic;

    bool _playing = false;
    bool _paused = false;
    std::uint64_t _playCount = 0;
    std::uint64_t _oneShotCount = 0;
    std::size_t _index = 0; // in all()
    double _time = 0.0;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine::Audio
