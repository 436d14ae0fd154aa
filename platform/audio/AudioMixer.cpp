/*
 * Builds a tree of mixer groups and lets named parameters drive their volumes. The groups lie in
 * one list with the master first, and each points up to its parent, so gain() only ever walks
 * upwards. A parameter keeps its current value beside its default, and SetFloat and ClearFloat
 * push the new value to the linked group through Apply. AddGroup and ExposeVolume check Owns
 * first, because they store plain pointers that hold only while this mixer keeps the group.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Audio {

namespace {
constexpr float SilentDecibels = -80.0f;

float Linear(float decibels) {
    // Each 20 dB is a factor of ten: -20 dB gives 0.1 and -6 dB about 0.5. The cap at 1 means a
    // group can't amplify.
    return decibels <= SilentDecibels ? 0.0f : std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}
} // namespace

float AudioMixerGroup::gain() const {
    float factor = 1.0f;
    // A group at -6 dB under a master at -6 dB gives about 0.25. Each factor is capped by itself,
    // so a parent above 0 dB doesn't make up for a quiet child.
    for (const AudioMixerGroup* group = this; group; group = group->_parent)
        factor *= Linear(group->_volume);
    return factor;
}

AudioMixer::AudioMixer(std::string name)
    : _name(std::move(name)) {
    // The group's constructor is private and open to this class as a friend, which make_shared
    // could not use.
    _groups.push_back(std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", "Master", nullptr)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    if (!parent)
        parent = master().get();
    if (!Owns(parent))
        throw std::logic_error("AudioMixer::AddGroup: the parent of '" + name + "' is not a group of mixer '" + _name +
                               "'; pass one of its own groups");
    std::string path = parent->path() + "/" + name;
    _groups.push_back(std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), std::move(path), parent)));
    return _groups.back();
}

bool AudioMixer::Owns(const AudioMixerGroup* group) const {
    return std::any_of(_groups.begin(), _groups.end(), [&](const auto& g) { return g.get() == group; });
}

void AudioMixer::Apply(const Parameter& parameter) {
    if (parameter.group)
        parameter.group->SetVolume(parameter.value);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : _groups)
        if (group->path().find(subPath) != std::string::npos)
            found.push_back(group);
    return found;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
    // Exposing a name again replaces its value, its default and its link to a group; a group
    // unlinked this way keeps the volume it had.
    _parameters.insert_or_assign(std::move(name), Parameter{defaultValue, defaultValue});
}

void AudioMixer::ExposeVolume(std::string name, const std::shared_ptr<AudioMixerGroup>& group, float defaultDecibels) {
    if (!group || !Owns(group.get()))
        throw std::logic_error("AudioMixer::ExposeVolume: the group of '" + name + "' is not a group of mixer '" +
                               _name + "'; pass one of its own groups");
    auto it =
        _parameters.insert_or_assign(std::move(name), Parameter{defaultDecibels, defaultDecibels, group.get()}).first;
    // Puts the default on the group now, so the two agree before anyone calls SetFloat.
    Apply(it->second);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = _parameters.find(name);
    if (it == _parameters.end())
        return false;
    it->second.value = value;
    Apply(it->second);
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
    Apply(it->second);
    return true;
}

} // namespace Engine::Audio
