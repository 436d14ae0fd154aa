/*
 * Moves the button between two states, cooling down with its text visible and clicks refused, or
 * ready with its text at zero alpha, after the base class has done its own part.
 */
#include "game/presentation/CooldownButton.h"

#include "platform/runtime/Format.h"

namespace UI::Elements {

void CooldownButton::SetTextAlpha(float alpha) {
    if (Engine::UI::Text* text = _text.Get())
        text->SetColor(text->color().WithAlpha(alpha));
}

void CooldownButton::StartCooldown() {
    BaseCooldownButton::StartCooldown();
    SetTextAlpha(1.0f);
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(false);
}

void CooldownButton::ResetCooldown() {
    BaseCooldownButton::ResetCooldown();
    SetTextAlpha(0.0f);
    if (Engine::UI::Button* button = _button.Get())
        button->SetInteractable(true);
}

// Keeps one decimal, so 3 shows as 3.0.
void CooldownButton::Refresh(float time) {
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(Runtime::Format("{0:0.0}", time));
}

} // namespace UI::Elements
