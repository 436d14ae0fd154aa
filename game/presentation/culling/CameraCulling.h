#pragma once

#include "game/presentation/culling/CameraFrustum.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"

#include <memory>

namespace GameCamera {

// The main camera's own view test, for code that asks about one box now rather than each frame.
class CameraCulling : public Engine::Component {
public:
    // Recomputes the view and tests the box; false before the component woke or without a camera.
    bool CheckVisible(const Engine::Bounds& bounds);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    std::unique_ptr<FrustumCulling::Internal::CameraFrustum> _frustum;
};

} // namespace GameCamera
