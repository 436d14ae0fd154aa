/*
 * Builds a mixer from a list of group records in one pass and shares it with every field that
 * refers to the asset. The names made so far are kept in a map that serves both to find parents
 * and to catch repeats, which is why the order of the list matters. The first call settles the
 * outcome, good or bad, and later calls return it.
 */
#include "platform/audio/AudioMixerAsset.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/runtime/Log.h"

#include <map>

namespace Engine::Audio {

const std::shared_ptr<AudioMixer>& AudioMixerAsset::mixer() {
    if (_mixer || _failed)
        return _mixer;
    auto mixer = std::make_shared<AudioMixer>(name());
    // Holds the master from the start, so a record named "Master" counts as a repeat.
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups{{"Master", mixer->master()}};
    for (const AudioMixerGroupInfo& info : _groups) {
        const std::string parentName = info.parent.empty() ? "Master" : info.parent;
        auto parent = groups.find(parentName);
        if (info.name.empty() || groups.contains(info.name) || parent == groups.end()) {
            Runtime::Log::Error("audio mixer '" + name() + "': group '" + info.name +
                                "' has no name, repeats one, or names a parent not listed before it ('" + parentName +
                                "'); the mixer is not made");
            // Remembered so that later calls neither build nor log again. The half-built mixer is
            // local and goes with this return, so no user gets part of a tree.
            _failed = true;
            return _mixer;
        }
        auto group = mixer->AddGroup(info.name, parent->second.get());
        // Also sets the group to 0 dB, the default that ExposeVolume applies.
        if (!info.volumeParameter.empty())
            mixer->ExposeVolume(info.volumeParameter, group);
        groups.emplace(info.name, std::move(group));
    }
    _mixer = std::move(mixer);
    return _mixer;
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<AudioMixer>& value, std::string& error) {
    auto share = [](AudioMixerAsset& asset, std::string& reason) {
        reason = "its groups make no mixer";
        return asset.mixer();
    };
    return Detail::ReadSharedAsset<AudioMixerAsset>(in, AssetTypeOf<AudioMixerAsset>(), "audio mixer", share, value,
                                                    error);
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<AudioMixer>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine::Audio
