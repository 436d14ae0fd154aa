/*
 * Playback here is plain state, with no sound device involved. Play, Stop, Pause and PlayOneShot
 * change flags, clocks and counters, and Update then moves the clocks through Advance unless this
 * source or the listener is paused. The constructor and destructor also keep one shared list of
 * sources, in which each source knows its own slot through _index.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

namespace {
// Frame times are sums of doubles: reaching the end within this counts as reaching it.
constexpr double kTimeEpsilon = 1e-9;

std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
} // namespace

AudioSource::AudioSource() {
    _index = Sources().size();
    Sources().push_back(this);
}

AudioSource::~AudioSource() {
    // Removes without a search: the last entry moves into this slot and takes over its index, so
    // the list's order changes. With [A, B, C], destroying A leaves [C, B] with C at 0. When this
    // is the last entry, it is merely assigned to itself before the pop.
    auto& sources = Sources();
    sources[_index] = sources.back();
    sources[_index]->_index = _index;
    sources.pop_back();
}

const std::vector<AudioSource*>& AudioSource::all() {
    return Sources();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, _clip ? _clip->length() : 0.0);
}

void AudioSource::Play() {
    if (!_clip)
        return;
    if (_playing)
        _time = 0.0;
    _playing = true;
    _paused = false;
    ++_playCount;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

// Leaves _paused as it is, so a one-shot added to a paused source waits for UnPause or Play.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip)
        return;
    // Read before the next line moves the pointer away.
    const double length = clip->length();
    _oneShots.push_back(OneShot{std::move(clip), volumeScale, length});
    ++_oneShotCount;
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
    _clip = other._clip;
    _group = other._group;
    _volume = other._volume;
    _pitch = other._pitch;
    _loop = other._loop;
    _mute = other._mute;
    _playOnAwake = other._playOnAwake;
    _ignoreListenerPause = other._ignoreListenerPause;
    _spatialBlend = other._spatialBlend;
    _minDistance = other._minDistance;
    _maxDistance = other._maxDistance;
    _rolloff = other._rolloff;
}

void AudioSource::Awake() {
    SetVolume(_volume);
    SetSpatialBlend(_spatialBlend);
}

void AudioSource::OnEnable() {
    if (_playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (_paused || (AudioListener::pause() && !_ignoreListenerPause))
        return;
    Advance(Engine::Time::unscaledDeltaTime() * std::fabs(_pitch));
}

void AudioSource::Advance(double dt) {
    if (_playing && _clip) {
        const double length = _clip->length();
        _time += dt;
        if (_time >= length - kTimeEpsilon) {
            if (_loop) {
                // Keeps the overshoot, so loops stay in step: length 2.0 and time 2.2 give 0.2. A
                // time just short of the end passes through fmod unchanged, so the next check
                // snaps it to 0.
                _time = std::fmod(_time, length);
                if (_time < kTimeEpsilon || length - _time < kTimeEpsilon)
                    _time = 0.0;
            } else {
                _playing = false;
                _time = 0.0;
            }
        }
    }
    // The same dt applies, so pitch shortens one-shots too: 1 s at pitch 2 ends after 0.5 s.
    for (OneShot& shot : _oneShots)
        shot.remaining -= dt;
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.remaining <= kTimeEpsilon; });
}

} // namespace Engine::Audio
