#pragma once

#include "core/adapters/SoundModel.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Sound {

// One kind of ambient one-shot: its sound and how often it comes (seconds).
struct EnvironmentSoundInfo {
    std::shared_ptr<const SoundModel> soundModel;
    // Kept with the data; the waits are drawn from [0, maxFrequency).
    float minFrequency = 0.0f;
    float maxFrequency = 0.0f;

    HALVO_FIELDS(EnvironmentSoundInfo, HALVO_FIELD(soundModel, "soundModel"), HALVO_FIELD(minFrequency, "minFrequency"),
                 HALVO_FIELD(maxFrequency, "maxFrequency"))
};

// A level's ambience (data asset "EnvironmentSoundModel"): a looping bed and randomly spaced one-shots.
class EnvironmentSoundModel : public Engine::DataAsset {
public:
    std::shared_ptr<const SoundModel> AmbientSoundModel;
    std::vector<EnvironmentSoundInfo> SoundInfos;

    HALVO_FIELDS(EnvironmentSoundModel, HALVO_FIELD(AmbientSoundModel, "AmbientSoundModel"),
                 HALVO_FIELD(SoundInfos, "SoundInfos"))
};

} // namespace Sound
