#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

namespace Game::Utilites {

// Moves the sorting order of an object's renderers together, keeping their offsets to a base renderer.
class BaseOrderInstaller : public Engine::Component {
public:
    // Renderers are not read from level files, so the object's builder sets the base.
    void SetBaseRenderer(Engine::Render::Renderer* baseRenderer) { _baseRenderer = baseRenderer; }

    // Every renderer of this object and its descendants, inactive ones included, gets newValue + its offset to
    // the base renderer; the base renderer gets newValue. Without a base renderer nothing changes (logged).
    void SetBaseOrder(int newValue);

    // Every renderer of `parent` and its descendants on active objects takes the base renderer's sorting layer and
    // adds its sorting order to its own; nothing without a base renderer or a parent.
    static void SetSortingOrderFromObject(const Engine::Render::Renderer* baseRenderer, Engine::Transform* parent);

    HALVO_FIELDS(BaseOrderInstaller, HALVO_FIELD(_baseRenderer, "_baseRenderer"))

private:
    Engine::ObjectRef<Engine::Render::Renderer> _baseRenderer;
};

} // namespace Game::Utilites
