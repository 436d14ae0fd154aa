#pragma once

#include "game/presentation/culling/IFrustum.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"

namespace FrustumCulling::Internal {

// The view of one camera as six planes, refilled in place each frame. Until the planes were first computed, and
// while there is no camera, nothing is in view.
class CameraFrustum final : public Core::IFrustum {
public:
    explicit CameraFrustum(Engine::Render::Camera* camera)
        : _camera(camera) {}
    // Keeps the planes of the last live camera when it is gone.
    void UpdateFrustum() override;
    bool CheckVisible(const Engine::Bounds& bounds) override;

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::Render::FrustumPlanes _planes;
    bool _computed = false;
};

// Makes a CameraFrustum of the main camera as it is when asked.
class MainCameraFrustumFactory final : public Core::IFrustumFactory {
public:
    std::shared_ptr<Core::IFrustum> Create() override;
};

class FrustumFactory {
public:
    // The factory the culling manager takes its view from.
    static Core::IFrustumFactory& defaultFactory();
};

} // namespace FrustumCulling::Internal
