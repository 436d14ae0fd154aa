#pragma once

#include "ui/metagame/LocalizedString.h"

namespace UI::Metagame::Windows::MainWindow {

// The map's not-enough-money popup. Implemented by the popups' ShortMoneyPopupOnMap.
class IShortMoneyPopup {
public:
    virtual ~IShortMoneyPopup() = default;
    virtual void Open(const LocalizedString& text) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
