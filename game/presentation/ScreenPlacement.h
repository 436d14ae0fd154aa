#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"

namespace UI {

// Puts HUD widgets over world points. Under a root canvas world positions are screen points, so a widget goes to
// the camera's screen point of the world point, keeping its depth and rotation.
class ScreenPlacement {
public:
    // The view's own camera when set, else the main camera; null without either.
    static Engine::Render::Camera* CameraOr(Engine::Render::Camera* camera);
    // Nothing without a camera.
    static void Place(Engine::Transform& widget, Engine::Render::Camera* camera, Engine::Vector3 world);
};

} // namespace UI
