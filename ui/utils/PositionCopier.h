#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

namespace UI::Utils {

// Follows another object every frame at an offset scaled by the copier's own scale; optionally from the world
// onto the screen through the main camera.
class PositionCopier : public Engine::Component {
public:
    // Editor values.
    void SetTransform(Engine::Transform* followed) { _transform = followed; }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    void SetFromWorldToUI(bool fromWorldToUI) { _fromWorldToUI = fromWorldToUI; }

    HALVO_FIELDS(PositionCopier, HALVO_FIELD(_transform, "_transform"), HALVO_FIELD(_offset, "_offset"),
                 HALVO_FIELD(_fromWorldToUI, "_fromWorldToUI"), HALVO_FIELD(_camera, "_camera"))

protected:
    void Start() override;
    void Update() override;

private:
    Engine::ObjectRef<Engine::Transform> _transform;
    Engine::Vector3 _offset;
    bool _fromWorldToUI = false;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
};

} // namespace UI::Utils
