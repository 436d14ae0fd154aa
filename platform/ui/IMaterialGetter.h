#pragma once

#include <memory>

namespace Engine::Render {
class Material;
}

namespace Engine::UI {

// What a graphic that draws with a changing material offers to those animating it: the material it draws with now.
class IMaterialGetter {
public:
    virtual ~IMaterialGetter() = default;
    virtual std::shared_ptr<Engine::Render::Material> GetMaterial() = 0;
};

} // namespace Engine::UI
