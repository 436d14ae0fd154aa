/*
 * Picks clip variants for a sound and converts sound descriptions to and from JSON. Both
 * GetRandomClip overloads end in the one that takes a generator, which keeps its last pick in the
 * model. Reading tests for null, then for an asset reference, and takes anything else as inline
 * fields; writing tries the reference first and falls back to the fields.
 */
#include "core/adapters/SoundModel.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Random.h"

namespace Sound {

std::string_view SoundTypeName(SoundType type) {
    switch (type) {
    case SoundType::Environment:
        return "Environment";
    case SoundType::UI:
        return "UI";
    case SoundType::Battle:
        return "Battle";
    case SoundType::Music:
        return "Music";
    }
    return {};
}

std::shared_ptr<Engine::Audio::AudioClip> SoundModel::GetRandomClip() const {
    return GetRandomClip(Runtime::Random::Shared());
}

std::shared_ptr<Engine::Audio::AudioClip> SoundModel::GetRandomClip(Runtime::Random& random) const {
    const int count = static_cast<int>(AudioClips.size());
    if (count == 0)
        return nullptr;
    int index;
    // A stale index (the list was edited) counts as no previous pick.
    if (count < 2 || _lastClip < 0 || _lastClip >= count) {
        index = random.Range(0, count);
    } else {
        // Draws from one slot fewer and steps over the previous pick, so the other clips stay
        // equally likely: with 4 clips and a last pick of 1, the draws 0, 1 and 2 become 0, 2 and
        // 3.
        index = random.Range(0, count - 1);
        if (index >= _lastClip)
            ++index;
    }
    _lastClip = index;
    return AudioClips[static_cast<std::size_t>(index)];
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const SoundModel>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (in.is_object() && in.contains("asset")) {
        // Assets live as long as their owner (the resources or their package): the value does not own it.
        auto share = [](SoundModel& asset, std::string&) {
            return std::shared_ptr<const SoundModel>(&asset, [](const SoundModel*) {});
        };
        return Engine::Detail::ReadSharedAsset<SoundModel>(in, Engine::AssetTypeOf<SoundModel>(), "sound model", share,
                                                           value, error);
    }
    auto model = std::make_shared<SoundModel>();
    if (!Runtime::ReadValue(in, *model, error))
        return false;
    value = std::move(model);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const SoundModel>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    Engine::Detail::WriteSharedAssetReference(out, value.get());
    // A null left in `out` means that no reference was written, so the description goes inline.
    if (!out.is_null())
        return;
    Runtime::WriteValue(out, *value);
}

} // namespace Sound
