#pragma once

#include <memory>
#include <vector>

namespace FrustumCulling::Core {

class IFrustumCullListener;

// The culling entry of one registered object.
class IFrustumCulled {
public:
    virtual ~IFrustumCulled() = default;
    // Measures the object, tests it and switches its components when its visibility changed.
    virtual void UpdateCull() = 0;
    // Replaces the listeners told of each change, after the components were switched.
    virtual void SetListeners(std::vector<IFrustumCullListener*> listeners) = 0;
};

class IFrustumCulledFactory {
public:
    virtual ~IFrustumCulledFactory() = default;
    virtual std::shared_ptr<IFrustumCulled> Create() = 0;
};

} // namespace FrustumCulling::Core
