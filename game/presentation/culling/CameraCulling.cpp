/*
 * Answers single visibility questions with a frustum made at Awake for the main camera of that
 * moment, which is not looked up again later.
 */
#include "game/presentation/culling/CameraCulling.h"

namespace GameCamera {

void CameraCulling::Awake() {
    _camera = Engine::Render::Camera::main();
    _frustum = std::make_unique<FrustumCulling::Internal::CameraFrustum>(_camera.Get());
}

bool CameraCulling::CheckVisible(const Engine::Bounds& bounds) {
    if (!_frustum)
        return false;
    // Nothing else refreshes this frustum, so without this call the test would use old planes.
    _frustum->UpdateFrustum();
    return _frustum->CheckVisible(bounds);
}

} // namespace GameCamera
