/*
 * Drives a player-helper button that shows a count, a cooldown and, while an activation can be
 * withdrawn, a cancel icon. InitPlayerHelper installs the use and cancel actions, a press runs
 * whichever is current, and Activate with a state decides which one that is and whether the
 * cooldown starts. The count governs whether the button can be pressed and how its icon and number
 * look.
 */
#include "ui/utils/CooldownImageCountView.h"

#include <string>

namespace UI::Utils {

namespace {

void Show(Engine::UI::Image* image, bool show) {
    if (image)
        image->sceneObject().SetActive(show);
}

} // namespace

void CooldownImageCountView::Init() {
    CooldownImageView::Init();
    // Made once from the effect time, so a later change of that time does not reach
    // PlayCountEffect until Init runs again.
    _waiter = Engine::WaitForSeconds{_countEffectTime};
    RefreshCount();
    ShowCancelIcon(false);
}

void CooldownImageCountView::SetCount(std::int32_t count) {
    _count = count;
    RefreshCount();
}

void CooldownImageCountView::RefreshCount() {
    auto* text = _countText.Get();
    if (text)
        text->SetText(std::to_string(_count));
    SetInteractable(_count > 0);
    auto* pressed = _button.Get();
    // The icon follows the button's real state after SetInteractable, while the number's colour
    // follows the count alone: with a count of 2 and a button that is still disabled or missing,
    // the icon is dim but the number keeps its base colour.
    RefreshStateIcon(_count >= 1 && pressed && pressed->interactable());
    RefreshCountColor(_count > 0);
}

// Puts the progress fill back to its start value and derives the look from the count alone,
// without asking the button as RefreshCount does. The number itself is not rewritten.
void CooldownImageCountView::Reinit() {
    if (auto* image = progressImage())
        image->SetFillAmount(_startValue);
    SetInteractable(_count > 0);
    RefreshStateIcon(_count >= 1);
    RefreshCountColor(_count > 0);
}

void CooldownImageCountView::OnPushButton() {
    if (_currentPushButtonAction)
        _currentPushButtonAction();
}

// The base starts the cooldown first, so the apply action runs with it already under way.
void CooldownImageCountView::Activate() {
    CooldownImageView::Activate();
    if (_applyAction)
        _applyAction();
}

void CooldownImageCountView::InitPlayerHelper(const ::Game::PlayerHelperViewInfo& info) {
    SetIcon(info.Icon);
    // The wrappers copy the callbacks out of the info, which need not outlive this call, and pass
    // this view to them. An unset callback makes the press do nothing.
    _onPushButtonAction = [this, use = info.UseAction] {
        if (use)
            use(*this);
    };
    _onCancelAction = [this, cancel = info.CancelAction] {
        if (cancel)
            cancel(*this);
    };
    _currentPushButtonAction = _onPushButtonAction;
    SetDuration(info.CooldownTime);
}

// Only the common and single states start the cooldown. ActivateWithCancelState just shows the
// cancel icon and makes the next press cancel; CancelActiveState, or SingleActivateState once the
// helper is used, gives the press back to the use action. CommonActivateState leaves the press
// action as it was.
void CooldownImageCountView::Activate(PlayerHelperViewState cooldownActivateType) {
    _cooldownActivateType = cooldownActivateType;
    switch (cooldownActivateType) {
    case PlayerHelperViewState::CommonActivateState:
        Activation();
        // An earlier count effect has to end before the new one starts, or its wait would run out
        // midway and hide the new effect.
        StopAllCoroutines();
        StartCoroutine(PlayCountEffect());
        break;
    case PlayerHelperViewState::SingleActivateState:
        Activation();
        _currentPushButtonAction = _onPushButtonAction;
        break;
    case PlayerHelperViewState::ActivateWithCancelState:
        ShowCancelIcon(true);
        _currentPushButtonAction = _onCancelAction;
        break;
    case PlayerHelperViewState::CancelActiveState:
        ShowCancelIcon(false);
        _currentPushButtonAction = _onPushButtonAction;
        break;
    }
}

void CooldownImageCountView::Activation() {
    _activateEvent.Invoke();
    ShowCancelIcon(false);
    Activate();
    // The cooldown has just disabled the button, so the icon dims.
    auto* pressed = _button.Get();
    RefreshStateIcon(pressed && pressed->interactable());
}

Engine::Routine CooldownImageCountView::PlayCountEffect() {
    if (auto* effect = _countEffect.Get()) {
        effect->sceneObject().SetActive(true);
        effect->Play();
    }
    co_await _waiter;
    // Looked up again because the effect may have been destroyed during the wait. The frame
    // switched on next stays until Finish hides it.
    if (auto* effect = _countEffect.Get())
        effect->sceneObject().SetActive(false);
    if (auto* frame = _frameEffect.Get())
        frame->SetActive(true);
}

// Only a missing target produces a warning; other reasons are ignored, and neither the cooldown
// nor the press action changes here.
void CooldownImageCountView::CancelActivate(CooldownActivatorCancelType cancelType) {
    if (cancelType != CooldownActivatorCancelType::NoTarget)
        return;
    if (auto* warnings = _warningManager.Get())
        warnings->ShowWarning(WarningType::NoEnemy);
}

void CooldownImageCountView::Finish() {
    if (auto* frame = _frameEffect.Get())
        frame->SetActive(false);
}

void CooldownImageCountView::SetIcon(Engine::UI::SpriteRef sprite) {
    if (auto* icon = _playerHelperIcon.Get())
        icon->SetSprite(std::move(sprite));
}

// Changes the alpha only; whether the button takes presses is set separately through
// SetInteractable.
void CooldownImageCountView::RefreshStateIcon(bool enable) {
    if (auto* group = _iconGroup.Get())
        group->SetAlpha(enable ? 1.0f : _disableAlpha);
}

void CooldownImageCountView::RefreshStateCount(bool enable) {
    RefreshCountColor(enable);
}

void CooldownImageCountView::RefreshCountColor(bool enable) {
    if (auto* text = _countText.Get())
        text->SetColor(enable ? _baseCountTextColor : _disableCountTextColor);
}

// The helper icon and the cancel icon swap places, so with both assigned exactly one is active
// after each call.
void CooldownImageCountView::ShowCancelIcon(bool cancel) {
    Show(_playerHelperIcon.Get(), !cancel);
    Show(_cancelIcon.Get(), cancel);
}

} // namespace UI::Utils
