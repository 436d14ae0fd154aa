#pragma once

#include "platform/render/Camera.h"

namespace Halvo::Core::CameraExtenstion {

// Where the camera's ray through the screen point (pixels) meets the plane facing the camera's forward
// direction at screenPoint.z along it from the world origin. A plane behind the ray still gives its point; a
// ray parallel to it gives the ray's origin.
Engine::Vector3 ScreenToWorld(const Engine::Render::Camera& camera, Engine::Vector3 screenPoint);

} // namespace Halvo::Core::CameraExtenstion
