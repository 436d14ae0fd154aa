#pragma once

#include "game/shared/StateRefresher.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "platform/runtime/Delegate.h"

#include <memory>

namespace UI::Elements {

// The HUD's heal-potion button as the facade binds it. Implemented by HealButton (HUD buttons, issue P3).
class IHealButton {
public:
    virtual ~IHealButton() = default;
    // What a press runs while the button is interactable: the hero's heal.
    virtual void SetHealAction(Runtime::Delegate<void()> heal) = 0;
    // Loads the potion's icon into the button's icon image.
    virtual void SetInfo(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) = 0;
    virtual void RefreshHealButton(const CooldownHealRefresher& refresher) = 0;
};

} // namespace UI::Elements
