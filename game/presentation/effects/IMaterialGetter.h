#pragma once

#include "platform/render/Material.h"

#include <memory>

// What a component that draws with a changing material (a UI particle system) offers to those animating it: the
// material it draws with now.
class IMaterialGetter {
public:
    virtual ~IMaterialGetter() = default;
    virtual std::shared_ptr<Engine::Render::Material> GetMaterial() = 0;
};
