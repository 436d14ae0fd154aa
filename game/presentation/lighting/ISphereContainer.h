#pragma once

#include "platform/engine/Vector.h"

namespace HalvoLighting::Core {

// A light with a centre and one radius, as the editor's handles move them.
class ISphereContainer {
public:
    virtual ~ISphereContainer() = default;
    virtual Engine::Vector3 sphereCenter() const = 0;
    virtual float sphereRadius() const = 0;
    virtual void SetSphereRadius(float radius) = 0;
};

} // namespace HalvoLighting::Core
