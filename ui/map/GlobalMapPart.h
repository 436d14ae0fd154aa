#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace UI::Map {

// The root of one map part template (its UI half or its world half): where the next part of its kind attaches.
class GlobalMapPart : public Engine::Component {
public:
    Engine::Transform* GetNextParent() const { return _nextParent.Get(); }
    void SetNextParent(Engine::Transform* nextParent) { _nextParent = nextParent; }

    HALVO_FIELDS(GlobalMapPart, HALVO_FIELD(_nextParent, "_nextParent"))

private:
    Engine::ObjectRef<Engine::Transform> _nextParent;
};

} // namespace UI::Map
