/*
 * Adds a single count text to the base window, which supplies all the opening and closing.
 */
#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/DailyGiftType.h"

#include "data/models/Price.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

namespace UI::Metagame::Windows {

// The daily gift popup: the count of the gift's first currency.
class DailyGiftPopup : public MainWindow::BaseWindow {
public:
    // Only fills in the text, so the caller opens the popup separately. The type has no effect on
    // the result.
    void SetInfo(DailyGiftType type, const ::Metagame::Price& price);

    void SetCountText(Engine::UI::Text* countText) { _countText = countText; }

    HALVO_FIELDS_DERIVED(DailyGiftPopup, MainWindow::BaseWindow, HALVO_FIELD(_countText, "_countText"))

private:
    Engine::ObjectRef<Engine::UI::Text> _countText;
};

} // namespace UI::Metagame::Windows
