/*
 * Finds a world point by crossing the camera's ray through a screen point with a plane that faces
 * along the camera's view.
 */
#include "core/extensions/CameraExtenstion.h"

#include "core/extensions/TransformExtension.h"
#include "platform/render/Plane.h"

namespace Halvo::Core::CameraExtenstion {

Engine::Vector3 ScreenToWorld(const Engine::Render::Camera& camera, Engine::Vector3 screenPoint) {
    const Engine::Vector3 forward = TransformExtension::Forward(camera.transform());
    // The plane doesn't move with the camera: for forward (0, 0, 1) and screenPoint.z 10 it is
    // world z = 10, wherever the camera stands.
    const Engine::Render::Plane plane(forward, forward * screenPoint.z);
    const Engine::Render::Ray ray = camera.ScreenPointToRay(screenPoint);
    float enter = 0.0f;
    plane.Raycast(ray, enter); // the point is taken whichever side the plane lies
    return ray.GetPoint(enter);
}

} // namespace Halvo::Core::CameraExtenstion
