#pragma once

#include <memory>

namespace Engine {
class Bounds;
}

namespace FrustumCulling::Core {

// The view boxes are tested against.
class IFrustum {
public:
    virtual ~IFrustum() = default;
    // Recomputes the view once a frame, before the boxes are tested.
    virtual void UpdateFrustum() = 0;
    // True when the box meets the view as last computed.
    virtual bool CheckVisible(const Engine::Bounds& bounds) = 0;
};

class IFrustumFactory {
public:
    virtual ~IFrustumFactory() = default;
    virtual std::shared_ptr<IFrustum> Create() = 0;
};

} // namespace FrustumCulling::Core
