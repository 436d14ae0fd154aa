/*
 * Switches one object's components by whether its box is in view. Each UpdateCull refreshes the
 * box, tests it against the frustum and, only on a change, switches the wraps and then tells the
 * listeners. The frustum must be updated beforehand, since an entry only queries it.
 */
#include "game/presentation/culling/FrustumCulled.h"

#include "platform/engine/Bounds.h"

#include <stdexcept>

namespace FrustumCulling::Internal {

FrustumCulled::FrustumCulled(std::vector<std::unique_ptr<Core::IEnableWrap>> enableWraps,
                             std::shared_ptr<Core::IFrustum> frustum, std::unique_ptr<Core::IBounds> boundsContainer)
    : _enableWraps(std::move(enableWraps))
    , _frustum(std::move(frustum))
    , _boundsContainer(std::move(boundsContainer)) {
    // Matches _visible starting as false. Without this, an object that begins outside the view
    // would stay enabled, because its first check finds no change.
    for (const auto& wrap : _enableWraps)
        wrap->SetEnable(false);
}

void FrustumCulled::UpdateCull() {
    _boundsContainer->UpdateBounds();
    const bool visible = _frustum->CheckVisible(_boundsContainer->bounds());
    if (visible == _visible)
        return;
    // Stored before the wraps and listeners run, so code they call already reads the new state.
    _visible = visible;
    for (const auto& wrap : _enableWraps)
        wrap->SetEnable(visible);
    // By index: a listener may replace the list while it is told.
    for (std::size_t i = 0; i < _listeners.size(); ++i)
        if (Core::IFrustumCullListener* listener = _listeners[i].Get())
            listener->OnEnableChanged(visible);
}

void FrustumCulled::SetListeners(std::vector<Core::IFrustumCullListener*> listeners) {
    // Kept as object references, so a listener destroyed later reads as null and is skipped. New
    // listeners are not told the current state, only the next change.
    _listeners.assign(listeners.begin(), listeners.end());
}

FrustumCulledFactory::FrustumCulledFactory(std::shared_ptr<Core::IFrustum> frustum,
                                           std::vector<std::unique_ptr<Core::IEnableWrap>> enableWraps,
                                           std::unique_ptr<Core::IBoundsFactory> boundsFactory)
    : _frustum(std::move(frustum))
    , _enableWraps(std::move(enableWraps))
    , _boundsFactory(std::move(boundsFactory)) {}

std::shared_ptr<Core::IFrustumCulled> FrustumCulledFactory::Create() {
    if (!_boundsFactory)
        throw std::logic_error("FrustumCulledFactory: an entry was made already; make one factory per entry");
    auto entry = std::make_shared<FrustumCulled>(std::move(_enableWraps), _frustum, _boundsFactory->Create());
    // The emptied pointer is what the check above recognises as an entry already made.
    _boundsFactory.reset();
    return entry;
}

} // namespace FrustumCulling::Internal
