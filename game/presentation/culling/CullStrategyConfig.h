#pragma once

#include "game/presentation/culling/BoundsStrategyBase.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace FrustumCulling::Strategy {

// What culling measures and switches, by type name: the bounds strategies, searched in order, and the types of the
// components to switch (a type or any of its bases).
class CullStrategyConfig : public Engine::DataAsset {
public:
    std::vector<Engine::ObjectRef<BoundsStrategyBase>> bounds;
    // The skeleton, the animation state machine and every renderer unless the asset says otherwise.
    std::vector<std::string> cullTypeNames{"SkeletonAnimation", "Animator", "Renderer"};

    HALVO_FIELDS(CullStrategyConfig, HALVO_FIELD(bounds, "bounds"), HALVO_FIELD(cullTypeNames, "cullTypeNames"))
};

} // namespace FrustumCulling::Strategy
