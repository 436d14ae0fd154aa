/*
 * Writes the given count into the text as a plain number, when there is a text.
 */
#include "game/presentation/HeavyAttackCountView.h"

#include <string>

namespace UI::GameElements {

void HeavyAttackCountView::Refresh(std::int32_t count) {
    if (Engine::UI::Text* text = _count.Get())
        text->SetText(std::to_string(count));
}

} // namespace UI::GameElements
