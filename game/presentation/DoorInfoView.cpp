/*
 * Each LateUpdate places the label at the screen position of its source and, when the state
 * changes, sets the text and fades it in or out.
 */
#include "game/presentation/DoorInfoView.h"

#include "game/presentation/GraphicFade.h"
#include "game/presentation/ScreenPlacement.h"
#include "platform/localization/LocalizationManager.h"

namespace UI {

using Game::Traps::DoorInfoState;

void DoorInfoView::SetController(Game::Traps::IDoorInfo* info) {
    // Null is ignored and the earlier source stays.
    if (info)
        _info = info;
}

void DoorInfoView::Fade(float alpha) {
    // Ends a running fade so that two do not drive the same text.
    _fade.Kill();
    if (auto* text = _text.Get())
        _fade = FadeGraphic(*text, alpha, _fadeTime);
}

void DoorInfoView::LateUpdate() {
    if (!_info)
        return;
    ScreenPlacement::Place(transform(), _camera.Get(), _info->GetPosition());
    const DoorInfoState state = _info->GetState();
    if ((state == DoorInfoState::LeftText || state == DoorInfoState::RightText) && state != _lastState) {
        if (auto* text = _text.Get())
            text->SetText(Engine::Localization::LocalizationManager::GetTranslation(
                state == DoorInfoState::RightText ? _textRight : _textLeft));
        Fade(1.0f);
    } else if (state == DoorInfoState::Hide && _lastState != DoorInfoState::Hide) {
        // The old wording stays while it fades out.
        Fade(0.0f);
    }
    _lastState = state;
}

} // namespace UI
