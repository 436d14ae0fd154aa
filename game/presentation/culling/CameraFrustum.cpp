/*
 * Holds one camera's view planes between calls: UpdateFrustum refills them and CheckVisible only
 * reads them, so a test sees the camera as of the last update. The default factory is one static
 * object shared by its callers, yet each Create makes a new frustum.
 */
#include "game/presentation/culling/CameraFrustum.h"

namespace FrustumCulling::Internal {

void CameraFrustum::UpdateFrustum() {
    if (const Engine::Render::Camera* camera = _camera.Get()) {
        Engine::Render::GeometryUtility::CalculateFrustumPlanes(*camera, _planes);
        _computed = true;
    }
}

bool CameraFrustum::CheckVisible(const Engine::Bounds& bounds) {
    return _computed && Engine::Render::GeometryUtility::TestPlanesAABB(_planes, bounds);
}

std::shared_ptr<Core::IFrustum> MainCameraFrustumFactory::Create() {
    return std::make_shared<CameraFrustum>(Engine::Render::Camera::main());
}

Core::IFrustumFactory& FrustumFactory::defaultFactory() {
    static MainCameraFrustumFactory factory;
    return factory;
}

} // namespace FrustumCulling::Internal
