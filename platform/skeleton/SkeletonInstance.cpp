/*
 * Ties skeleton data to a list of bone transforms and works out what each slot shows. Bones and
 * slots are matched to the data by index, so _bones and _slotAttachments run parallel to the
 * data's lists. The constructor checks the bone count, fills the slots and poses the bones; after
 * that, a change of facing poses them again at once, while a change of skin takes effect at the
 * next GetAttachment.
 */
#include "platform/skeleton/SkeletonInstance.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Engine::Skeleton {

SkeletonInstance::SkeletonInstance(SkeletonData& data, std::vector<Engine::Transform*> bones)
    : _data(&data) {
    // PoseBones and FindBone use the data's bone index on _bones without another check, so the
    // counts must agree here.
    if (bones.size() != data.bones.size())
        throw std::invalid_argument("SkeletonInstance: give one transform per bone of the data, in its order");
    for (Engine::Transform* bone : bones)
        _bones.emplace_back(bone);
    SetSlotsToSetupPose();
    PoseBones();
}

bool SkeletonInstance::SetSkin(std::string_view name) {
    const Skin* skin = data().FindSkin(name);
    if (!skin) {
        Runtime::Log::Warning("Skeleton: no skin '" + std::string(name) + "'; the skin is left as it was");
        return false;
    }
    // Stored as a copy, and the slots keep their attachment names, which are looked up in the new
    // skin from now on.
    _skin = *skin;
    return true;
}

void SkeletonInstance::SetSkin(Skin skin) {
    _skin = std::move(skin);
}

void SkeletonInstance::SetSlotsToSetupPose() {
    // Without clearing, a second call would append behind the old names, and GetAttachment would
    // go on reading the old ones.
    _slotAttachments.clear();
    for (const SlotData& slot : data().slots)
        _slotAttachments.push_back(slot.attachment);
}

const Attachment* SkeletonInstance::GetAttachment(std::string_view slot) const {
    const auto& slots = data().slots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].name != slot)
            continue;
        const std::string& name = _slotAttachments[index];
        // An empty name means the slot shows nothing, so the default skin must not be asked
        // either.
        if (name.empty())
            return nullptr;
        if (const Attachment* own = _skin ? _skin->GetAttachment(slot, name) : nullptr)
            return own;
        const Skin* fallback = data().FindSkin(SkeletonData::DefaultSkinName);
        return fallback ? fallback->GetAttachment(slot, name) : nullptr;
    }
    return nullptr;
}

void SkeletonInstance::SetScaleX(float scaleX) {
    _scaleX = scaleX;
    PoseBones();
}

Engine::Transform* SkeletonInstance::FindBone(std::string_view name) const {
    const auto& bones = data().bones;
    for (std::size_t index = 0; index < bones.size(); ++index)
        if (bones[index].name == name)
            return _bones[index].Get();
    return nullptr;
}

// Setup pose; the facing mirrors the root bones, and through them every bone: x and the horizontal scale take
// its sign, and the rotation turns the other way, which is the mirror image of the unmirrored pose.
void SkeletonInstance::PoseBones() {
    const auto& bones = data().bones;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Engine::Transform* transform = _bones[index].Get();
        // A bone whose object is gone is passed over, and the rest are still posed.
        if (!transform)
            continue;
        const BoneData& bone = bones[index];
        const bool root = bone.parent.empty();
        // Child transforms inherit the facing from their root, so applying it to them too would
        // mirror them twice. With _scaleX -2, a root at x 3 turned by 30 degrees with scale 1 gets
        // x -6, -30 degrees and scale -2.
        const float facing = root ? _scaleX : 1.0f;
        const float turn = root && _scaleX < 0.0f ? -1.0f : 1.0f;
        transform->SetLocalPosition({bone.x * facing, bone.y, 0.0f});
        transform->SetLocalEulerAngles({0.0f, 0.0f, bone.rotation * turn});
        transform->SetLocalScale({bone.scaleX * facing, bone.scaleY, 1.0f});
    }
}

} // namespace Engine::Skeleton
