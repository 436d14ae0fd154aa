#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace Gfx {

// Keeps its object at the position of another transform, after every frame's updates.
class TransformSync : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Transform> _listenTransform;

    HALVO_FIELDS(TransformSync, HALVO_FIELD(_listenTransform, "_listenTransform"))

protected:
    void Awake() override { _thisTransform = &transform(); }
    void LateUpdate() override;

private:
    Engine::ObjectRef<Engine::Transform> _thisTransform;
};

} // namespace Gfx
