#pragma once

#include "game/presentation/culling/IBounds.h"
#include "game/presentation/culling/IEnableWrap.h"
#include "game/presentation/culling/IFrustum.h"
#include "game/presentation/culling/IFrustumCulled.h"
#include "game/shared/IFrustumCullListener.h"
#include "platform/engine/ObjectRef.h"

#include <memory>
#include <vector>

namespace FrustumCulling::Internal {

// The entry of one registered object. It starts hidden: every wrap is disabled when it is made, and only a frame
// that finds the box in view enables them. Afterwards it switches only on changes.
class FrustumCulled final : public Core::IFrustumCulled {
public:
    FrustumCulled(std::vector<std::unique_ptr<Core::IEnableWrap>> enableWraps, std::shared_ptr<Core::IFrustum> frustum,
                  std::unique_ptr<Core::IBounds> boundsContainer);

    void UpdateCull() override;
    void SetListeners(std::vector<Core::IFrustumCullListener*> listeners) override;

    bool visible() const { return _visible; }
    const Core::IBounds& boundsContainer() const { return *_boundsContainer; }

private:
    std::vector<std::unique_ptr<Core::IEnableWrap>> _enableWraps;
    std::shared_ptr<Core::IFrustum> _frustum;
    std::unique_ptr<Core::IBounds> _boundsContainer;
    std::vector<Engine::ObjectRef<Core::IFrustumCullListener>> _listeners;
    bool _visible = false;
};

// Makes the one entry of an object from what the strategies chose for it; the wraps move into that entry.
class FrustumCulledFactory final : public Core::IFrustumCulledFactory {
public:
    FrustumCulledFactory(std::shared_ptr<Core::IFrustum> frustum,
                         std::vector<std::unique_ptr<Core::IEnableWrap>> enableWraps,
                         std::unique_ptr<Core::IBoundsFactory> boundsFactory);
    // Throws when called a second time: the wraps are gone.
    std::shared_ptr<Core::IFrustumCulled> Create() override;

private:
    std::shared_ptr<Core::IFrustum> _frustum;
    std::vector<std::unique_ptr<Core::IEnableWrap>> _enableWraps;
    std::unique_ptr<Core::IBoundsFactory> _boundsFactory;
};

} // namespace FrustumCulling::Internal
