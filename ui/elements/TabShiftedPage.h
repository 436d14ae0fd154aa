#pragma once

#include "ui/elements/TabShifted.h"
#include "ui/metagame/BaseWindow.h"

namespace UI::Elements {

// A shifted tab that opens its page while selected: at once with SetSelect (always, so it can repair the page),
// with a fade on an animated change.
class TabShiftedPage : public TabShifted {
public:
    using TabShifted::Select;

    TabShiftedPage();

    void SetSelect(bool select) override;
    void Select(bool select) override;
    UI::Metagame::Windows::MainWindow::BaseWindow* GetPage() const { return _page.Get(); }

    // Editor values.
    void SetPage(UI::Metagame::Windows::MainWindow::BaseWindow* page) { _page = page; }
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }

    HALVO_FIELDS_DERIVED(TabShiftedPage, TabShifted, HALVO_FIELD(_page, "_page"), HALVO_FIELD(_fadeTime, "_fadeTime"))

private:
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _page;
    float _fadeTime = 0.5f;
};

} // namespace UI::Elements
