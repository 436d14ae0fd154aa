#pragma once

#include "platform/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

// A mixer asset: a tree of groups under "Master" and named exposed parameters (volumes in dB and the like).
// Headless, the parameters are state that settings write and tests read; nothing is mixed.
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
    // False (nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the default; false when not exposed.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        float defaultValue;
        float value;
    };

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, Parameter, std::less<>> _parameters;
};

} // namespace Engine::Audio
