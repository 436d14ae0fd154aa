#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {
class Random;
}

namespace Sound {

// The kind of a sound; its name is the name of the mixer group it plays through.
enum class SoundType { Environment = 0, UI = 1, Battle = 2, Music = 3 };

// "Environment", "UI", "Battle" or "Music"; empty for a value outside the enumeration.
std::string_view SoundTypeName(SoundType type);

// One sound of the game: its clip variants and how it plays. A data asset ("<path>.asset.json" of type
// "SoundModel") or, in settings assets that carry their own sounds, a description written inline.
class SoundModel : public Engine::DataAsset {
public:
    // One of the clips, never the one picked last when there are two or more; the pick is remembered in the model
    // itself, so every user of it shares the alternation. Null when there are no clips.
    std::shared_ptr<Engine::Audio::AudioClip> GetRandomClip() const;
    // The same from a given generator (tests).
    std::shared_ptr<Engine::Audio::AudioClip> GetRandomClip(Runtime::Random& random) const;

    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> AudioClips;
    Sound::SoundType SoundType = Sound::SoundType::Environment;
    float Value = 1.0f;
    // For callers that play a model with its own looping; the sound pool takes looping from its caller only.
    bool Loop = false;
    // Positional (spatial blend 1) or flat (0).
    bool ByDistance = false;
    float MinDistance = 80.0f;
    float MaxDistance = 120.0f;

    HALVO_FIELDS(SoundModel, HALVO_FIELD(AudioClips, "AudioClips"), HALVO_FIELD(SoundType, "SoundType"),
                 HALVO_FIELD(Value, "Value"), HALVO_FIELD(Loop, "Loop"), HALVO_FIELD(ByDistance, "ByDistance"),
                 HALVO_FIELD(MinDistance, "MinDistance"), HALVO_FIELD(MaxDistance, "MaxDistance"),
                 HALVO_FIELD(_lastClip, "_lastClip"))

private:
    // Run-time state of the asset: the index picked last, -1 before the first pick.
    mutable int _lastClip = -1;
};

// A sound field of a settings asset: null for none, an asset reference {"asset": "Sounds/Jump"} to a SoundModel
// asset (one that can't be found is logged and read as none), or the description's fields written inline.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const SoundModel>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const SoundModel>& value);

} // namespace Sound
