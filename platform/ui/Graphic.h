#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIBehaviour.h"

#include <memory>

namespace Engine::Render {
class Material;
}

namespace Engine::UI {

class Canvas;

// Base of what draws on a canvas: a colour and whether pointers can hit it. A disabled graphic draws nothing.
class Graphic : public UIBehaviour {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The material it is drawn with; none for the default one. Set at run time only.
    const std::shared_ptr<Engine::Render::Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Engine::Render::Material> material) { _material = std::move(material); }
    // The nearest canvas on this object or above, or nullptr.
    Canvas* canvas() const;

    HALVO_FIELDS(Graphic, HALVO_FIELD(_color, "color"), HALVO_FIELD(_raycastTarget, "raycastTarget"))

protected:
    Graphic() = default;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    std::shared_ptr<Engine::Render::Material> _material;
};

} // namespace Engine::UI
