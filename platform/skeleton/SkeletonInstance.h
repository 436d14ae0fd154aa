#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Skeleton {

// One skeleton showing a SkeletonData: its skin, what each slot shows, its facing, and its bones as
// transforms (objects made by SkeletonAnimation). Bones stay in their setup pose; animations only keep time.
class SkeletonInstance {
public:
    // `bones` are the bones' transforms in the data's bone order, children of their parent bone's.
    SkeletonInstance(SkeletonData& data, std::vector<Engine::Transform*> bones);

    // Throws once the data asset was destroyed.
    SkeletonData& data() const { return *_data; }

    // The skin shown; nullptr for none (slots then show the data's default skin).
    const Skin* skin() const { return _skin ? &*_skin : nullptr; }
    // Shows the data's skin of that name; an unknown name logs a warning, returns false and changes nothing.
    bool SetSkin(std::string_view name);
    // Shows a skin of the caller's, such as one composed with Skin::AddSkin; the skeleton keeps a copy.
    void SetSkin(Skin skin);
    void ClearSkin() { _skin.reset(); }
    // Every slot back to its setup attachment.
    void SetSlotsToSetupPose();
    // What the slot shows: its attachment name looked up in the skin, else in the data's default skin; nullptr
    // for an unknown slot, an empty slot, or a name neither skin has.
    const Attachment* GetAttachment(std::string_view slot) const;

    // Horizontal facing: -1 mirrors the skeleton (its bones included) about its object's origin; 1 by default.
    float scaleX() const { return _scaleX; }
    void SetScaleX(float scaleX);

    // The transform of the named bone; nullptr when the data has no such bone or its object was destroyed.
    Engine::Transform* FindBone(std::string_view name) const;
    const std::vector<Engine::ObjectRef<Engine::Transform>>& bones() const { return _bones; }

private:
    void PoseBones();

    Engine::ObjectRef<SkeletonData> _data;
    std::vector<Engine::ObjectRef<Engine::Transform>> _bones;
    std::optional<Skin> _skin;
    std::vector<std::string> _slotAttachments;
    float _scaleX = 1.0f;
};

} // namespace Engine::Skeleton
