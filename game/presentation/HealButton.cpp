/*
 * Keeps the heal button's potion count, countdown text and interactable state in step.
 * RefreshHealButton takes the count and either starts a cooldown or works out again whether the
 * button is live. StartCooldown turns the button off and shows the timer, and ResetCooldown undoes
 * both if a potion is left. Heal relies on that interactable state alone.
 */
#include "game/presentation/HealButton.h"

#include "platform/runtime/Format.h"

namespace UI::Elements {

void HealButton::Awake() {
    _button = GetComponent<Engine::UI::Button>();
    ShowTimer(false);
}

void HealButton::ShowTimer(bool shown) {
    if (Engine::UI::Text* timer = _timerText.Get())
        timer->SetEnabled(shown);
}

void HealButton::SetPressable(bool pressable) {
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(pressable);
}

void HealButton::SetInfo(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) {
    if (!iconSetter)
        return;
    // The callback holds the image's reference, so a sprite that arrives after the image is gone
    // is dropped.
    iconSetter->SpriteSetter([icon = _icon](std::shared_ptr<const Engine::Render::Sprite> sprite) {
        if (Engine::UI::Image* image = icon.Get())
            image->SetSprite(std::move(sprite));
    });
}

void HealButton::Heal() {
    const Engine::UI::Button* button = _button.Get();
    if (_heal && button && button->interactable())
        _heal();
}

void HealButton::RefreshHealButton(const CooldownHealRefresher& refresher) {
    _pointCount = refresher.PointCount;
    if (Engine::UI::Text* count = _countText.Get())
        count->SetText(std::to_string(refresher.PointCount));
    if (refresher.WithCooldown) {
        // The length is set before the start because StartCooldown writes cooldownTime() into the
        // timer.
        SetCooldownTime(refresher.PointCooldown);
        StartCooldown();
        return;
    }
    // Without a potion there is nothing to press; when potions come back the button is live again unless it
    // still cools down.
    SetPressable(_pointCount != 0 && !cooldownRunning());
}

void HealButton::StartCooldown() {
    BaseCooldownButton::StartCooldown();
    SetPressable(false);
    ShowTimer(true);
    if (Engine::UI::Text* timer = _timerText.Get())
        timer->SetText(Runtime::Format("{0:0.0}", cooldownTime()));
}

void HealButton::Refresh(float time) {
    // The argument is the time already passed: 1.5 into a 5 second cooldown shows 3.5.
    if (Engine::UI::Text* timer = _timerText.Get())
        timer->SetText(Runtime::Format("{0:0.0}", cooldownTime() - time));
}

void HealButton::ResetCooldown() {
    BaseCooldownButton::ResetCooldown();
    // With a count of 0 the button stays off after the cooldown, until a refresh brings potions.
    SetPressable(_pointCount != 0);
    ShowTimer(false);
}

} // namespace UI::Elements
