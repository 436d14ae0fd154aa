#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace UI::Tutorial {

// An authored switch of one object on or off; kept for the panels that list them, no code reads it.
struct ElementSwitcher {
    Engine::ObjectRef<Engine::Transform> Transform;
    bool Enable = false;

    HALVO_FIELDS(ElementSwitcher, HALVO_FIELD(Transform, "Transform"), HALVO_FIELD(Enable, "Enable"))
};

} // namespace UI::Tutorial
