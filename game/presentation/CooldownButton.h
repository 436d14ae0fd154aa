/*
 * Adds a button and a text to the base cooldown by overriding its start, reset and time display.
 */
#pragma once

#include "game/presentation/BaseCooldownButton.h"

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace UI::Elements {

// A button that is off for its cooldown, showing the seconds elapsed.
class CooldownButton : public BaseCooldownButton {
public:
    void Refresh(float time) override;
    void StartCooldown() override;
    void ResetCooldown() override;

    HALVO_FIELDS_DERIVED(CooldownButton, BaseCooldownButton, HALVO_FIELD(_button, "_button"),
                         HALVO_FIELD(_text, "_text"))

protected:
    // Begins in the ready state, so the text is hidden and the button clickable before the first
    // cooldown.
    void Start() override { ResetCooldown(); }

private:
    void SetTextAlpha(float alpha);

    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::Text> _text;
};

} // namespace UI::Elements
