/*
 * Tracks whether a control is pressed or hovered and shows the resulting state as a sprite on its
 * target image. Setters and pointer handlers store their change and then call ApplyTransition,
 * which works the state out afresh from the flags and the canvas groups, so no stored state can go
 * stale.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/EnumJson.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Engine::UI {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(Transition)

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    ApplyTransition();
}

void Selectable::SetSpriteState(SpriteState state) {
    _spriteState = std::move(state);
    ApplyTransition();
}

void Selectable::SetTargetGraphic(Image* image) {
    _targetGraphic = image;
    ApplyTransition();
}

// The order is the priority: disabled hides a press, and a press hides the hover.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pressed)
        return SelectionState::Pressed;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // A press on a blocked control is not recorded, so it does not show as pressed if it becomes
    // interactable later.
    if (IsActive() && IsInteractable())
        _pressed = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    _pressed = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    // Recorded even while the control is blocked, so one that is freed under a resting pointer
    // shows as highlighted.
    _hovered = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    _hovered = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Cleared so that a control enabled again does not start with an old press or hover.
    _pressed = false;
    _hovered = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Image* image = _targetGraphic.Get();
    if (!image || _transition != Transition::SpriteSwap)
        return;
    switch (currentSelectionState()) {
    case SelectionState::Highlighted:
        image->SetOverrideSprite(_spriteState.highlightedSprite);
        break;
    case SelectionState::Pressed:
        image->SetOverrideSprite(_spriteState.pressedSprite);
        break;
    case SelectionState::Selected:
        image->SetOverrideSprite(_spriteState.selectedSprite);
        break;
    case SelectionState::Disabled:
        image->SetOverrideSprite(_spriteState.disabledSprite);
        break;
    case SelectionState::Normal:
        // No override brings back the image's own sprite.
        image->SetOverrideSprite(nullptr);
        break;
    }
}

} // namespace Engine::UI
