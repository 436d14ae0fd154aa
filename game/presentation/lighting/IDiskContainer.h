#pragma once

#include "platform/engine/Vector.h"
#include "platform/render/Material.h"

namespace HalvoLighting::Core {

// A light with a centre and four ring radii, innermost first, as the editor's handles move them.
class IDiskContainer {
public:
    virtual ~IDiskContainer() = default;
    virtual Engine::Vector3 sphereCenter() const = 0;
    virtual Engine::Render::Vector4 sphereRadius() const = 0;
    virtual void SetSphereRadius(Engine::Render::Vector4 radii) = 0;
};

} // namespace HalvoLighting::Core
