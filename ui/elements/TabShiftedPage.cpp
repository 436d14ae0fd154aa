/*
 * Ties a page to the tab's selection: the base class changes the tab first, then the page opens or
 * closes.
 */
#include "ui/elements/TabShiftedPage.h"

namespace UI::Elements {

TabShiftedPage::TabShiftedPage() {
    _shift = 100.0f;
    _shiftTime = 0.2f;
}

void TabShiftedPage::SetSelect(bool select) {
    TabShifted::SetSelect(select);
    if (auto* page = _page.Get()) {
        if (select)
            page->Open();
        else
            page->Close();
    }
}

void TabShiftedPage::Select(bool select) {
    // Tested here as well as in the base, because the base call updates _selected and a later test
    // could not detect a repeat.
    if (select == _selected)
        return;
    TabShifted::Select(select);
    if (auto* page = _page.Get()) {
        if (select)
            page->OpenWithFade(_fadeTime);
        else
            page->CloseWithFade(_fadeTime);
    }
}

} // namespace UI::Elements
