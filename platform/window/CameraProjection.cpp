/*
 * Maps world points to screen points through an orthographic camera and tests whether a world box
 * can show. For() is the only way in from outside, and a projection keeps a pointer to its camera,
 * so the camera must outlive it.
 */
#include "platform/window/CameraProjection.h"

#include <algorithm>
#include <array>

namespace Engine::Window {

using Engine::Vector2;
using Engine::Vector3;

std::optional<CameraProjection> CameraProjection::For(const Engine::Render::Camera& camera) {
    if (!camera.orthographic())
        return std::nullopt;
    return CameraProjection(camera);
}

// The orthographic size is half the view's height in world units: 720 pixels at size 5 give 72 per
// unit.
CameraProjection::CameraProjection(const Engine::Render::Camera& camera)
    : _camera(&camera)
    , _pixelsPerUnit(static_cast<float>(camera.pixelHeight()) / (2.0f * camera.orthographicSize())) {}

Vector2 CameraProjection::ToScreen(Vector3 world) const {
    const Vector3 screen = _camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool CameraProjection::Sees(const Engine::Bounds& bounds) const {
    const Vector3 c = bounds.center();
    const Vector3 e = bounds.extents();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // Bits 0, 1 and 2 of i choose the signs of x, y and z, so 5 is the corner (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        const Vector2 p =
            ToScreen({c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y), c.z + ((i & 4) ? e.z : -e.z)});
        minX = first ? p.x : std::min(minX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxX = first ? p.x : std::max(maxX, p.x);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return maxX >= 0.0f && maxY >= 0.0f && minX <= static_cast<float>(_camera->pixelWidth()) &&
           minY <= static_cast<float>(_camera->pixelHeight());
}

} // namespace Engine::Window
