/*
 * Places this object each frame at the followed position plus the scaled offset, or at that
 * point's screen projection. Without a followed object, or without a camera when projecting, it
 * stays where it is.
 */
#include "ui/utils/PositionCopier.h"

namespace UI::Utils {

void PositionCopier::Start() {
    _camera = Engine::Render::Camera::main();
}

void PositionCopier::Update() {
    auto* followed = _transform.Get();
    if (!followed)
        return;
    const Engine::Vector3 scale = Engine::Vector3::Scale(transform().localScale(), transform().lossyScale());
    Engine::Vector3 position = followed->position() + Engine::Vector3::Scale(_offset, scale);
    if (_fromWorldToUI) {
        auto* camera = _camera.Get();
        if (!camera)
            return;
        // The offset is already included, so it counts in world units, not pixels.
        position = camera->WorldToScreenPoint(position);
    }
    transform().SetPosition(position);
}

} // namespace UI::Utils
