#pragma once

#include "game/presentation/culling/IBoundsStrategy.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace FrustumCulling::Strategy {

// A bounds strategy authored as an asset: the culling configuration asks it for objects carrying a component whose
// short type name is among typeNames.
class BoundsStrategyBase : public Engine::DataAsset, public IBoundsStrategy {
public:
    std::vector<std::string> typeNames;

    bool AnswersFor(std::string_view typeName) const;

    HALVO_FIELDS(BoundsStrategyBase, HALVO_FIELD(typeNames, "typeNames"))
};

} // namespace FrustumCulling::Strategy
