/*
 * Builds a tree of bone objects from the data asset, then a skeleton instance and an animation
 * state over it. Awake builds when an asset is set, and Update passes the frame time to the state;
 * without a successful build both pointers stay null and Update does nothing.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <vector>

namespace Engine::Skeleton {

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::Initialize(SkeletonData& data) {
    if (std::string problem = data.Validate(); !problem.empty()) {
        Runtime::Log::Error("SkeletonAnimation '" + name() + "': skeleton data '" + data.name() + "': " + problem);
        return false;
    }
    // The earlier build's root bones take the other bones with them.
    if (_skeleton)
        for (const auto& bone : _skeleton->bones())
            if (Engine::Transform* transform = bone.Get(); transform && transform->parent() == &this->transform())
                Engine::Object::DestroyImmediate(&transform->sceneObject());

    std::vector<Engine::Transform*> bones;
    for (const BoneData& bone : data.bones) {
        // A root bone hangs on this object. For others, bones[index] matches data.bones[index],
        // and Validate ensured the parent comes earlier: for root then hand_R, the second pass
        // finds root at index 0.
        Engine::SceneObject* parent = &sceneObject();
        if (!bone.parent.empty())
            for (std::size_t index = 0; index < bones.size(); ++index)
                if (data.bones[index].name == bone.parent)
                    parent = &bones[index]->sceneObject();
        bones.push_back(&Engine::SceneObject::Create(bone.name, parent)->transform());
    }
    _skeletonDataAsset = &data;
    _skeleton = std::make_unique<SkeletonInstance>(data, std::move(bones));
    // The old state goes with its tracks, so TrackEntry pointers taken from it are no longer
    // valid.
    _state = std::make_unique<AnimationState>(data);
    return true;
}

Engine::Transform* SkeletonAnimation::FindBone(std::string_view name) const {
    return _skeleton ? _skeleton->FindBone(name) : nullptr;
}

void SkeletonAnimation::Awake() {
    if (SkeletonData* data = _skeletonDataAsset.Get())
        Initialize(*data);
}

void SkeletonAnimation::Update() {
    if (_state)
        _state->Update(static_cast<float>(Engine::Time::deltaTime()));
}

} // namespace Engine::Skeleton
