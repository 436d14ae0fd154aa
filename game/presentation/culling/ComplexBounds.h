#pragma once

#include "game/presentation/culling/IBounds.h"

#include <memory>
#include <vector>

namespace FrustumCulling::Internal {

// One box enclosing several parts: the first part's box grown by each further part's.
class ComplexBounds final : public Core::IBounds {
public:
    explicit ComplexBounds(std::vector<std::unique_ptr<Core::IBounds>> bounds);
    void UpdateBounds() override;
    const Engine::Bounds& bounds() const override { return _bnds; }

private:
    std::vector<std::unique_ptr<Core::IBounds>> _bounds;
    Engine::Bounds _bnds;
};

} // namespace FrustumCulling::Internal

namespace FrustumCulling {

// Makes one bounds per factory, in order, enclosed by one ComplexBounds.
class ComplexBoundsFactory final : public Core::IBoundsFactory {
public:
    explicit ComplexBoundsFactory(std::vector<std::unique_ptr<Core::IBoundsFactory>> factories)
        : _factories(std::move(factories)) {}
    std::unique_ptr<Core::IBounds> Create() override;

private:
    std::vector<std::unique_ptr<Core::IBoundsFactory>> _factories;
};

} // namespace FrustumCulling
