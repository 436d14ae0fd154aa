/*
 * Compares whole names, case included; an empty list answers for no component.
 */
#include "game/presentation/culling/BoundsStrategyBase.h"

#include <algorithm>

namespace FrustumCulling::Strategy {

bool BoundsStrategyBase::AnswersFor(std::string_view typeName) const {
    return std::find(typeNames.begin(), typeNames.end(), typeName) != typeNames.end();
}

} // namespace FrustumCulling::Strategy
