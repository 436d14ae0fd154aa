#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Audio {

// One group of a mixer asset: its name, the group it sits under (empty: the master) and the exposed parameter
// that is its volume in dB (empty: none).
struct AudioMixerGroupInfo {
    std::string name;
    std::string parent;
    std::string volumeParameter;

    HALVO_FIELDS(AudioMixerGroupInfo, HALVO_FIELD(name, "name"), HALVO_FIELD(parent, "parent"),
                 HALVO_FIELD(volumeParameter, "volumeParameter"))
};

// A mixer stored in a content package ("<path>.asset.json" of type "AudioMixer"), named after the asset:
//
// {"groups": [{"name": "Music", "volumeParameter": "MusicVolume"}, {"name": "UI"}]}
//
// A parent must be listed before its children; "Master" names the master group.
class AudioMixerAsset : public Engine::DataAsset {
public:
    // Built on first use and shared by every user; null, with the reason logged once, when a group names a parent
    // not listed before it or repeats a name.
    const std::shared_ptr<AudioMixer>& mixer();

    HALVO_FIELDS(AudioMixerAsset, HALVO_FIELD(_groups, "groups"))

private:
    std::vector<AudioMixerGroupInfo> _groups;
    std::shared_ptr<AudioMixer> _mixer;
    bool _failed = false;
};

// File form of mixer fields in HALVO_FIELDS: null, or a reference to an AudioMixer asset, {"asset": "Audio/Main"}.
// One that can't be found is logged and read as no mixer.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<AudioMixer>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<AudioMixer>& value);

} // namespace Engine::Audio
