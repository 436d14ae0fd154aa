#pragma once

namespace FrustumCulling::Core {

// One switched component of a culled object.
class IEnableWrap {
public:
    virtual ~IEnableWrap() = default;
    virtual void SetEnable(bool value) = 0;
};

} // namespace FrustumCulling::Core
