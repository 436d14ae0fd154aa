/*
 * Writes the amount of a price's first currency into the popup's text.
 */
#include "ui/metagame/DailyGiftPopup.h"

#include "platform/runtime/Log.h"

#include <string>

namespace UI::Metagame::Windows {

void DailyGiftPopup::SetInfo(DailyGiftType /*type*/, const ::Metagame::Price& price) {
    auto* text = _countText.Get();
    if (!text)
        return;
    // Checked first because front() on an empty list is undefined; the old text stays.
    if (price.Currencies().empty()) {
        Runtime::Log::Error("DailyGiftPopup: the gift's price has no currency; the count stays as it was");
        return;
    }
    text->SetText(std::to_string(price.Currencies().front().Count()));
}

} // namespace UI::Metagame::Windows
