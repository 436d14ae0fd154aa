/*
 * Builds and refreshes one enclosing box from several parts. The factory makes the parts, and the
 * constructor measures them at once, so the box is ready before the first outside update.
 */
#include "game/presentation/culling/ComplexBounds.h"

namespace FrustumCulling::Internal {

ComplexBounds::ComplexBounds(std::vector<std::unique_ptr<Core::IBounds>> bounds)
    : _bounds(std::move(bounds)) {
    UpdateBounds();
}

void ComplexBounds::UpdateBounds() {
    for (std::size_t i = 0; i < _bounds.size(); ++i) {
        _bounds[i]->UpdateBounds();
        // The first part replaces the old box instead of growing it, so the result can shrink
        // again. On one axis, parts spanning 0 to 2 and 5 to 6 give 0 to 6.
        if (i == 0)
            _bnds = _bounds[i]->bounds();
        else
            _bnds.Encapsulate(_bounds[i]->bounds());
    }
}

} // namespace FrustumCulling::Internal

namespace FrustumCulling {

std::unique_ptr<Core::IBounds> ComplexBoundsFactory::Create() {
    std::vector<std::unique_ptr<Core::IBounds>> parts;
    parts.reserve(_factories.size());
    for (const auto& factory : _factories)
        parts.push_back(factory->Create());
    return std::make_unique<Internal::ComplexBounds>(std::move(parts));
}

} // namespace FrustumCulling
