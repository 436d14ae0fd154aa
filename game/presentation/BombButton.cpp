/*
 * Turns bomb refreshes into what the button shows and whether it can be pressed. RefreshBombButton
 * unpacks the record and goes through SetState, which sets every image, the aiming frame and the
 * locks on other buttons from one state. A throw with a cooldown then starts the base class's
 * timer, which calls back into Refresh to fill the image and ResetCooldown to enable the button
 * again.
 */
#include "game/presentation/BombButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <string>

namespace UI::Elements {

namespace {
void Show(const Engine::ObjectRef<Engine::UI::Image>& image, bool shown) {
    if (Engine::UI::Image* live = image.Get())
        live->sceneObject().SetActive(shown);
}

// The copies take the per-frame time values, so the materials set in the scene are not written to.
std::shared_ptr<Engine::Render::Material> CopyOf(const std::shared_ptr<Engine::Render::Material>& material) {
    return material ? std::make_shared<Engine::Render::Material>(*material) : nullptr;
}
} // namespace

void BombButton::Awake() {
    _curMaterialLeft = CopyOf(_materialLeft);
    _curMaterialDown = CopyOf(_materialDown);
    for (const auto& entry : _bombEffectImages) {
        Engine::UI::Image* image = entry.Get();
        if (!image)
            continue;
        const std::string& name = image->sceneObject().name();
        // Images named with "Left" or "Right" share one copy and all others share the second, so a
        // single SetFloat moves a whole group.
        const bool side = name.find("Left") != std::string::npos || name.find("Right") != std::string::npos;
        image->SetMaterial(side ? _curMaterialLeft : _curMaterialDown);
    }
    if (auto* effect = _bombEffect.Get())
        effect->Close();
}

void BombButton::OnDestroy() {
    StopAllCoroutines();
}

void BombButton::Update() {
    // Outside aiming the time is not passed on, as the frame is closed then.
    if (_state != BombState::Aiming)
        return;
    const auto unscaled = static_cast<float>(Engine::Time::unscaledTime());
    if (_curMaterialLeft)
        _curMaterialLeft->SetFloat("_unscaledTimeY", unscaled);
    if (_curMaterialDown)
        _curMaterialDown->SetFloat("_unscaledTimeX", unscaled);
}

void BombButton::SetIcon(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) {
    if (!iconSetter)
        return;
    // Holds a reference to the image and not to this button, so a sprite that arrives after the
    // image is gone is dropped.
    iconSetter->SpriteSetter([image = _bombImage](std::shared_ptr<const Engine::Render::Sprite> sprite) {
        if (Engine::UI::Image* live = image.Get())
            live->SetSprite(std::move(sprite));
    });
}

void BombButton::Fire() {
    const Engine::UI::Button* button = _button.Get();
    if (_fire && button && button->interactable())
        _fire();
}

void BombButton::RefreshBombButton(RefreshType refreshType, const BombButtonRecord& refresher) {
    if (refreshType == RefreshType::State) {
        if (const auto* record = std::get_if<StateRefresher>(&refresher))
            SetState(record->State);
        return;
    }
    if (refreshType != RefreshType::Cooldown)
        return;
    const auto* record = std::get_if<CooldownBombRefresher>(&refresher);
    if (!record)
        return;
    // The last bomb thrown: empty, and no cooldown to wait for.
    if (record->PointCount < 1) {
        SetState(BombState::Empty);
        return;
    }
    // Must come before StartCooldown: this state turns the button on, and the cooldown then turns
    // it off until its end.
    SetState(BombState::ReadyToUse);
    if (Engine::UI::Text* count = _countText.Get())
        count->SetText(std::to_string(record->PointCount));
    if (record->WithCooldown) {
        SetCooldownTime(record->PointCooldown);
        StartCooldown();
    }
}

void BombButton::SetState(BombState state) {
    if (state == BombState::HavntEnemies) {
        // A cooldown step running ends with it.
        StopAllCoroutines();
        if (auto* warnings = _warningManager.Get())
            warnings->ShowWarning(Utils::WarningType::NoEnemy);
        state = BombState::ReadyToUse;
    }
    // HavntEnemies has become ReadyToUse by now, so _state never holds it.
    _state = state;
    const bool withBomb = state == BombState::ReadyToUse || state == BombState::Colldown;
    Show(_emptyImage, state == BombState::Empty);
    Show(_bombImage, withBomb);
    if (Engine::UI::Text* count = _countText.Get())
        count->sceneObject().SetActive(withBomb);
    Show(_cancelImage, state == BombState::Aiming);
    SetButtonInteractable(state == BombState::ReadyToUse || state == BombState::Aiming);
    const bool aiming = state == BombState::Aiming;
    if (auto* effect = _bombEffect.Get()) {
        if (aiming)
            effect->Open();
        else
            effect->Close();
    }
    // Each SetState sends this, but a helper ignores a repeat, so the other buttons' states are
    // saved only when aiming begins.
    for (const auto& entry : _blockedButtonHelpers)
        if (BlockButtonHelper* helper = entry.Get())
            helper->SetInteractable(!aiming);
}

void BombButton::SetButtonInteractable(bool interactable) {
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(interactable);
}

void BombButton::StartCooldown() {
    BaseCooldownButton::StartCooldown();
    SetButtonInteractable(false);
    if (Engine::UI::Image* image = _bombImage.Get())
        image->SetFillAmount(0.0f);
}

void BombButton::Refresh(float time) {
    // With a 2 second cooldown, 0.5 seconds elapsed fills a quarter. A cooldown of zero or less
    // shows a full image and avoids the division.
    if (Engine::UI::Image* image = _bombImage.Get())
        image->SetFillAmount(cooldownTime() > 0.0f ? time / cooldownTime() : 1.0f);
}

void BombButton::ResetCooldown() {
    BaseCooldownButton::ResetCooldown();
    SetButtonInteractable(true);
    if (Engine::UI::Image* image = _bombImage.Get())
        image->SetFillAmount(1.0f);
}

} // namespace UI::Elements
