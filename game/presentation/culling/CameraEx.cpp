/*
 * Tests one renderer's box against planes computed afresh for the call; for many tests in one
 * frame, a CameraFrustum saves work by keeping its planes.
 */
#include "game/presentation/culling/CameraEx.h"

#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Renderer.h"

namespace GameCamera::CameraEx {

bool IsObjectVisible(const Engine::Render::Camera& camera, const Engine::Render::Renderer& renderer) {
    return Engine::Render::GeometryUtility::TestPlanesAABB(
        Engine::Render::GeometryUtility::CalculateFrustumPlanes(camera), renderer.bounds());
}

} // namespace GameCamera::CameraEx
