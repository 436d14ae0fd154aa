#include "platform/physics2d/PlatformEffector2D.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Physics2D {

void PlatformEffector2D::SetSurfaceArc(float degrees) {
    _surfaceArc = std::clamp(degrees, 0.0f, 360.0f);
}

void PlatformEffector2D::Awake() {
    SetSurfaceArc(_surfaceArc); // a file writes the field directly, past SetSurfaceArc
}

bool PlatformEffector2D::AcceptsContact(float normalX, float normalY) const {
    if (!_useOneWay || !isActiveAndEnabled())
        return true;
    Engine::Vector3 up = transform().rotation() * Engine::Vector3{0.0f, 1.0f, 0.0f};
    float halfArc = _surfaceArc * 0.5f * std::numbers::pi_v<float> / 180.0f;
    // A contact exactly on the arc's edge (a side face with the default 180 degrees) passes through.
    constexpr float kEdgeMargin = 1e-3f;
    return normalX * up.x + normalY * up.y > std::cos(halfArc) + kEdgeMargin;
}

} // namespace Engine::Physics2D
