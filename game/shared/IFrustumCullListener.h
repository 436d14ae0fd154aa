#pragma once

namespace FrustumCulling::Core {

// Told by the culling system (a later issue) when its object comes into or goes out of the camera's view, after
// the object's switched components have been enabled or disabled.
class IFrustumCullListener {
public:
    virtual ~IFrustumCullListener() = default;
    virtual void OnEnableChanged(bool value) = 0;
};

} // namespace FrustumCulling::Core
