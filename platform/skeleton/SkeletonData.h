#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/Skin.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Skeleton {

// A bone's setup pose, relative to its parent bone (a root bone: to the skeleton's object).
struct BoneData {
    std::string name;
    std::string parent; // empty for a root bone; else a bone listed earlier
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; // degrees
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    HALVO_FIELDS(BoneData, HALVO_FIELD(name, "name"), HALVO_FIELD(parent, "parent"), HALVO_FIELD(x, "x"),
                 HALVO_FIELD(y, "y"), HALVO_FIELD(rotation, "rotation"), HALVO_FIELD(scaleX, "scaleX"),
                 HALVO_FIELD(scaleY, "scaleY"))
};

// A slot hangs on a bone and shows one attachment, by name, looked up in the skin.
struct SlotData {
    std::string name;
    std::string bone;
    std::string attachment; // setup pose; empty: nothing

    HALVO_FIELDS(SlotData, HALVO_FIELD(name, "name"), HALVO_FIELD(bone, "bone"), HALVO_FIELD(attachment, "attachment"))
};

struct AnimationData {
    std::string name;
    float duration = 0.0f; // seconds

    HALVO_FIELDS(AnimationData, HALVO_FIELD(name, "name"), HALVO_FIELD(duration, "duration"))
};

// A texture atlas and the names of its materials (the game matches equipment materials by name).
struct AtlasData {
    std::string name;
    std::vector<std::string> materials;

    HALVO_FIELDS(AtlasData, HALVO_FIELD(name, "name"), HALVO_FIELD(materials, "materials"))
};

// The authored skeleton, shared by every SkeletonAnimation showing it: a data asset
// ("<path>.asset.json", Resources::Load<SkeletonData>) or read with FromJson:
//
// { "bones": [ {"name": "root"}, {"name": "hand_R", "parent": "root", "x": 0.4, "y": 1.1, "rotation": 15} ],
//   "slots": [ {"name": "body", "bone": "root", "attachment": "body"} ],
//   "skins": [ {"name": "default", "attachments": [ {"slot": "body", "name": "body", "path": "hero/body"} ]} ],
//   "animations": [ {"name": "idle", "duration": 1.2} ],
//   "atlases": [ {"name": "hero", "materials": ["hero_Material"]} ] }
//
// Keys left out take the defaults above; as for every data asset, unknown keys are ignored.
class SkeletonData : public Engine::DataAsset {
public:
    // Slots whose skin lacks an attachment fall back to this skin's.
    static constexpr std::string_view DefaultSkinName = "default";

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<AnimationData> animations;
    std::vector<AtlasData> atlases;

    HALVO_FIELDS(SkeletonData, HALVO_FIELD(bones, "bones"), HALVO_FIELD(slots, "slots"), HALVO_FIELD(skins, "skins"),
                 HALVO_FIELD(animations, "animations"), HALVO_FIELD(atlases, "atlases"))

    // Empty when a skeleton can be built from it; otherwise the first problem, naming where it is
    // ("bones[2].parent: no bone \"hip\" before it").
    std::string Validate() const;
    // A validated data asset from its text; nullptr with the reason. Doesn't log.
    static std::unique_ptr<SkeletonData> FromJson(std::string_view text, std::string& error);

    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
};

} // namespace Engine::Skeleton
