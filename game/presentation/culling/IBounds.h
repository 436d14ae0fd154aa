#pragma once

#include "platform/engine/Bounds.h"

#include <memory>

namespace FrustumCulling::Core {

// The world box that stands for one culled object.
class IBounds {
public:
    virtual ~IBounds() = default;
    // Measures again; called once a frame before the box is tested.
    virtual void UpdateBounds() = 0;
    // The box as last measured.
    virtual const Engine::Bounds& bounds() const = 0;
};

// Makes the bounds of one object; a strategy chooses it once, when the object is added.
class IBoundsFactory {
public:
    virtual ~IBoundsFactory() = default;
    virtual std::unique_ptr<IBounds> Create() = 0;
};

} // namespace FrustumCulling::Core
