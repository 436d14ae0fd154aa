#pragma once

#include "metagame/offers/HeroRenderTextureViewBase.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::Skeleton {
class SkeletonAnimation;
}

namespace Metagame::Offers {

// The week's player helper: its skeletal model, loaded from a content package and placed under the parent.
class PlayerHelperRenderTextureView : public HeroRenderTextureViewBase {
public:
    // Loads the package, then places a copy of the model template under `_parent` (an earlier one stays). The task
    // gives the placed model, or none when the package (logged), the template, its skeletal model or the parent is
    // missing.
    Engine::Task<Engine::Skeleton::SkeletonAnimation*> SetPlayerHelper(std::string bundleName, std::string protoName);

    void SetParent(Engine::Transform* parent);

    HALVO_FIELDS_DERIVED(PlayerHelperRenderTextureView, HeroRenderTextureViewBase, HALVO_FIELD(_parent, "_parent"))

private:
    Engine::ObjectRef<Engine::Transform> _parent;
};

} // namespace Metagame::Offers
