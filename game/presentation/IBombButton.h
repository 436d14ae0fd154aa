#pragma once

#include "game/shared/StateRefresher.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "platform/runtime/Delegate.h"

#include <memory>

namespace UI::Elements {

// The HUD's bomb button as the facade binds it. Implemented by BombButton (HUD buttons, issue P3).
class IBombButton {
public:
    virtual ~IBombButton() = default;
    // What a press runs while the button is interactable: the hero's bomb.
    virtual void SetFireAction(Runtime::Delegate<void()> fire) = 0;
    // Loads the bomb's icon into the button's bomb image.
    virtual void SetIcon(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) = 0;
    virtual void RefreshBombButton(RefreshType refreshType, const BombButtonRecord& refresher) = 0;
};

} // namespace UI::Elements
