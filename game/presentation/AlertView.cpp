/*
 * Keeps a label on screen over its alert's world position, following it after each frame's
 * updates.
 */
#include "game/presentation/AlertView.h"

#include "game/level/AlertInfo.h"

namespace UI::Elements {

void AlertView::SetAlertInfo(Game::Level::AlertInfo* alertInfo) {
    _alertInfo = alertInfo;
    if (_alertInfo) {
        if (Engine::UI::LocalizedText* text = _locTextAlert.Get())
            text->SetTerm(_alertInfo->GetAlertText());
        if (Engine::UI::Text* text = _textAlert.Get())
            text->SetColor(_alertInfo->GetAlertColor());
    }
    // Places at once, so a new alert does not start at the last one's position.
    Place();
}

void AlertView::LateUpdate() {
    if (_alertInfo)
        Place();
}

void AlertView::Place() {
    if (!_alertInfo)
        return;
    // A camera set in the scene wins over the main one.
    Engine::Render::Camera* camera = _camera.Get();
    if (!camera)
        camera = Engine::Render::Camera::main();
    if (!camera)
        return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(_alertInfo->GetAlertPosition());
    // Screen depth is dropped, so the label stays at zero depth.
    transform().SetPosition({screen.x, screen.y, 0.0f});
    transform().SetRotation(Engine::Quaternion::identity());
}

} // namespace UI::Elements
