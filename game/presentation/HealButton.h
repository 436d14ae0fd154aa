#pragma once

#include "game/presentation/BaseCooldownButton.h"
#include "game/presentation/IHealButton.h"

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace UI::Elements {

// The heal-potion button: the potions left, and while the heal cools down a countdown in game time. It can be
// pressed only with a potion left and no cooldown running.
class HealButton : public BaseCooldownButton, public IHealButton {
public:
    void SetHealAction(Runtime::Delegate<void()> heal) override { _heal = std::move(heal); }
    void SetInfo(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) override;
    void RefreshHealButton(const CooldownHealRefresher& refresher) override;
    // The press: the hero's heal, while the button is interactable.
    void Heal();

    void Refresh(float time) override;
    void StartCooldown() override;
    void ResetCooldown() override;

    HALVO_FIELDS_DERIVED(HealButton, BaseCooldownButton, HALVO_FIELD(_countText, "_countText"),
                         HALVO_FIELD(_timerText, "_timerText"), HALVO_FIELD(_icon, "_icon"))

protected:
    void Awake() override;

private:
    void SetPressable(bool pressable);
    void ShowTimer(bool shown);

    Engine::ObjectRef<Engine::UI::Text> _countText;
    Engine::ObjectRef<Engine::UI::Text> _timerText;
    Engine::ObjectRef<Engine::UI::Image> _icon;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Runtime::Delegate<void()> _heal;
    // Unknown until the hero first tells it.
    std::int32_t _pointCount = -1;
};

} // namespace UI::Elements
