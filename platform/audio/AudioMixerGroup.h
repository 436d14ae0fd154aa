#pragma once

#include <string>

namespace Engine::Audio {

class AudioMixer;

// A group of a mixer, where sources send their output. Made by its mixer; sources that send to it share it
// through std::shared_ptr.
class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    // From the root, "Master/Music".
    const std::string& path() const { return _path; }
    const AudioMixerGroup* parent() const { return _parent; }

    // The group's own attenuation in dB (0 at first); -80 dB and below is silence.
    float volume() const { return _volume; }
    void SetVolume(float decibels) { _volume = decibels; }
    // The linear factor a source sending here plays at: this group's attenuation and its parents', 0..1.
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, std::string path, const AudioMixerGroup* parent)
        : _name(std::move(name))
        , _path(std::move(path))
        , _parent(parent) {}

    std::string _name;
    std::string _path;
    // The mixer keeps its groups alive together, so a plain pointer to the parent holds.
    const AudioMixerGroup* _parent;
    float _volume = 0.0f;
};

} // namespace Engine::Audio
