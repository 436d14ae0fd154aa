#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonInstance.h"

#include <memory>
#include <string_view>

namespace Engine::Skeleton {

// The skeletal view of an object: a skeleton built from its data asset, with one child object per bone
// (named after the bone, nested as the bones are), and an animation state that advances by the scaled frame
// time in Update while the component is enabled and active.
class SkeletonAnimation : public Engine::Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Builds the skeleton, its bone objects (replacing those of an earlier build) and a fresh animation state.
    // Data that fails SkeletonData::Validate logs one error naming this object, returns false and keeps what
    // was built before.
    bool Initialize(SkeletonData& data);

    // nullptr before a successful Initialize (Awake runs it when the data asset is set in the file).
    SkeletonData* skeletonDataAsset() const { return _skeletonDataAsset.Get(); }
    SkeletonInstance* skeleton() const { return _skeleton.get(); }
    AnimationState* state() const { return _state.get(); }
    // The named bone's transform; nullptr when there is none (or nothing was built).
    Engine::Transform* FindBone(std::string_view name) const;

    HALVO_FIELDS(SkeletonAnimation, HALVO_FIELD(_skeletonDataAsset, "skeletonDataAsset"))

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::ObjectRef<SkeletonData> _skeletonDataAsset;
    std::unique_ptr<SkeletonInstance> _skeleton;
    std::unique_ptr<AnimationState> _state;
};

} // namespace Engine::Skeleton
