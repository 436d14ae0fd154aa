/*
 * Pushes one info value into three widgets, each skipped on its own when its reference is empty,
 * so a view without an image still updates the rest.
 */
#include "game/presentation/SuperAttackInfoView.h"

#include "platform/runtime/Format.h"

namespace UI {

void SuperAttackInfoView::Refresh(const Game::Player::SuperAttackInfo& info) {
    const bool ready = info.ReadyAttack && info.Count > 0;
    if (Engine::UI::Button* button = _superAttackButton.Get())
        button->SetInteractable(ready);
    if (Engine::UI::Image* image = _superAttackImage.Get())
        image->SetRaycastTarget(ready);
    if (Engine::UI::Text* text = _text.Get())
        text->SetText(Runtime::Format(_format, info.Count));
}

} // namespace UI
