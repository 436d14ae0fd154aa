#pragma once

#include "platform/engine/Bounds.h"
#include "platform/render/Plane.h"

#include <array>

namespace Engine::Render {

class Camera;

using FrustumPlanes = std::array<Plane, 6>;

// The camera-frustum plane test used for culling.
class GeometryUtility {
public:
    // The six planes of the camera's view, orthographic or perspective, normals pointing inward, in the order left,
    // right, bottom, top, near, far.
    static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
    // Refills `planes` (kept by callers that test every frame).
    static void CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& planes);
    // True when the box lies inside or crosses every plane's positive side.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

} // namespace Engine::Render
