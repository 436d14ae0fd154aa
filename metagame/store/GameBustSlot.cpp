/*
 * Shows a localized term with its arguments on the label, if one is attached.
 */
#include "metagame/store/GameBustSlot.h"

namespace Metagame::Store {

void GameBustSlot::SetText(const LocalizedParam& text) {
    auto* label = _text.Get();
    if (label == nullptr)
        return;
    label->SetFormatArguments(text.arguments);
    label->SetTerm(text.term);
}

} // namespace Metagame::Store
