#include "ui/metagame/SimpleNewsIndicatorView.h"

namespace UI::Metagame::Windows::MainWindow::View {

void SimpleNewsIndicatorView::Refresh(bool hasNews) {
    _refCount = hasNews ? _refCount + 1 : (_refCount > 0 ? _refCount - 1 : 0);
    _hasNews = _refCount > 0;
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(_hasNews);
}

void SimpleNewsIndicatorView::Start() {
    // A source that counted up before the start leaves the image on.
    if (_refCount == 0)
        if (auto* image = _newIndicator.Get())
            image->SetEnabled(false);
}

} // namespace UI::Metagame::Windows::MainWindow::View
