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

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, std::string path)
        : _name(std::move(name))
        , _path(std::move(path)) {}

    std::string _name;
    std::string _path;
};

} // namespace Engine::Audio
