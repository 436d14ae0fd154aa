#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Audio {

AudioMixer::AudioMixer(std::string name)
    : _name(std::move(name)) {
    _groups.push_back(std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", "Master")));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    if (!parent)
        parent = master().get();
    const bool ours = std::any_of(_groups.begin(), _groups.end(), [&](const auto& g) { return g.get() == parent; });
    if (!ours)
        throw std::logic_error("AudioMixer::AddGroup: the parent of '" + name + "' is not a group of mixer '" + _name +
                               "'; pass one of its own groups");
    std::string path = parent->path() + "/" + name;
    _groups.push_back(std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), std::move(path))));
    return _groups.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : _groups)
        if (group->path().find(subPath) != std::string::npos)
            found.push_back(group);
    return found;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
    _parameters.insert_or_assign(std::move(name), Parameter{defaultValue, defaultValue});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end())
        return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end())
        return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = _parameters.find(name);
    if (it == _parameters.end())
        return false;
    it->second.value = it->second.defaultValue;
    return true;
}

} // namespace Engine::Audio
