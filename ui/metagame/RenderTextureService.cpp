/*
 * Switches a camera and the models under this object on and off together. Start records the direct
 * children and hides them, so SetEnabled does not reach children added later.
 */
#include "ui/metagame/RenderTextureService.h"

namespace UI::Metagame::View {

void RenderTextureService::SetCamera(Engine::Render::Camera* camera, Engine::Transform* cameraPosition) {
    _camera = camera;
    _cameraPosition = cameraPosition;
}

void RenderTextureService::Start() {
    auto& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        auto* child = self.GetChild(i);
        _children.emplace_back(child);
        child->sceneObject().SetActive(false);
    }
}

void RenderTextureService::SetEnabled(bool value) {
    auto* camera = _camera.Get();
    if (value && camera)
        if (auto* position = _cameraPosition.Get()) {
            // Zeroing the local position puts the camera exactly on its anchor; its rotation is
            // not set here.
            camera->transform().SetParent(position, false);
            camera->transform().SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});
        }
    for (const auto& child : _children)
        if (auto* live = child.Get())
            live->sceneObject().SetActive(value);
    if (camera)
        camera->SetEnabled(value);
}

} // namespace UI::Metagame::View
