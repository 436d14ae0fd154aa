/*
 * Checks authored skeleton data and finds its parts by name. FromJson parses the text, fills the
 * record and then runs Validate, so it hands out only data that passed. Validate goes through
 * bones, slots, skins and animations in that order and stops at the first problem. The Find
 * methods search linearly and return pointers into the vectors, which hold only until those
 * vectors change.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine::Skeleton {
namespace {

template <class T> const T* ByName(const std::vector<T>& items, std::string_view name) {
    auto found = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

// Separate from ByName because a skin's name is a method, not a field.
const Skin* SkinByName(const std::vector<Skin>& skins, std::string_view name) {
    auto found = std::find_if(skins.begin(), skins.end(), [name](const Skin& skin) { return skin.name() == name; });
    return found == skins.end() ? nullptr : &*found;
}

// Indices count from 0: the first slot's bone gives "slots[0].bone: ".
std::string At(const char* list, std::size_t index, const char* key) {
    return std::string(list) + "[" + std::to_string(index) + "]." + key + ": ";
}

} // namespace

std::string SkeletonData::Validate() const {
    // Holds views of the names in the data, so nothing is copied; it is cleared per list, as a
    // slot may share its name with a bone.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& bone = bones[i];
        if (bone.name.empty() || !seen.insert(bone.name).second)
            return At("bones", i, "name") + "empty or used twice";
        // Only names already passed are in the set, so parents must precede children. This also
        // rules out cycles between bones.
        if (!bone.parent.empty() && !seen.contains(bone.parent))
            return At("bones", i, "parent") + "no bone \"" + bone.parent + "\" before it";
        // The bone's own name was inserted just above, so the check before this one lets a
        // self-parent through.
        if (bone.parent == bone.name)
            return At("bones", i, "parent") + "a bone can't be its own parent";
    }
    seen.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name.empty() || !seen.insert(slots[i].name).second)
            return At("slots", i, "name") + "empty or used twice";
        if (!FindBone(slots[i].bone))
            return At("slots", i, "bone") + "no bone \"" + slots[i].bone + "\"";
    }
    seen.clear();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i].name().empty() || !seen.insert(skins[i].name()).second)
            return At("skins", i, "name") + "empty or used twice";
        for (const Attachment& attachment : skins[i].attachments())
            if (!FindSlot(attachment.slot))
                return At("skins", i, "attachments") + "no slot \"" + attachment.slot + "\"";
    }
    seen.clear();
    for (std::size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name.empty() || !seen.insert(animations[i].name).second)
            return At("animations", i, "name") + "empty or used twice";
        // The finite check is needed for NaN, which isn't less than 0 and would pass the second
        // test.
        if (!std::isfinite(animations[i].duration) || animations[i].duration < 0.0f)
            return At("animations", i, "duration") + "must be 0 or more seconds";
    }
    return {};
}

std::unique_ptr<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string& error) {
    Runtime::Json document;
    if (Runtime::Status<Runtime::JsonStatus> parsed = Runtime::ParseJson(text, document); !parsed.Ok()) {
        error = parsed.message().empty() ? "not valid JSON" : parsed.message();
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    if (!Runtime::ReadValue(document, *data, error))
        return nullptr;
    // On success this also empties the caller's error, whatever it held before.
    error = data->Validate();
    return error.empty() ? std::move(data) : nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    return ByName(bones, name);
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    return ByName(slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return SkinByName(skins, name);
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    return ByName(animations, name);
}

} // namespace Engine::Skeleton
