#pragma once

#include "platform/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

// A mixer: a tree of groups under "Master" and named exposed parameters (volumes in dB and the like). A parameter
// may drive a group's volume, which scales every source that sends to the group (or to a group below it) when the
// audio output plays; headless it is state that settings write and tests read.
class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    const std::string& name() const { return _name; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return _groups.front(); }
    // A new group under `parent` (the master when null). Throws when `parent` is not a group of this mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    // Groups whose path contains `subPath`, in the order they were added ("Master" matches every group).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Declares a parameter with its value when no one has set it.
    void ExposeParameter(std::string name, float defaultValue);
    // The same for a parameter that is `group`'s volume in dB. Throws when `group` is not a group of this mixer.
    void ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group, float defaultDecibels = 0.0f);
    // False (nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the default; false when not exposed.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        float defaultValue;
        float value;
        AudioMixerGroup* group = nullptr; // whose volume it is, if any
    };

    bool Owns(const AudioMixerGroup* group) const;
    void Apply(const Parameter& parameter);

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, Parameter, std::less<>> _parameters;
};

} // namespace Engine::Audio
