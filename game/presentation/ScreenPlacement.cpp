/*
 * Projects a world point through the given camera, or else the main one, and moves the widget
 * there; with neither, the widget stays where it was.
 */
#include "game/presentation/ScreenPlacement.h"

namespace UI {

Engine::Render::Camera* ScreenPlacement::CameraOr(Engine::Render::Camera* camera) {
    return camera ? camera : Engine::Render::Camera::main();
}

void ScreenPlacement::Place(Engine::Transform& widget, Engine::Render::Camera* camera, Engine::Vector3 world) {
    Engine::Render::Camera* used = CameraOr(camera);
    if (!used)
        return;
    const Engine::Vector3 screen = used->WorldToScreenPoint(world);
    widget.SetPosition({screen.x, screen.y, widget.position().z});
}

} // namespace UI
