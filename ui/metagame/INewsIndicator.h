#pragma once

namespace UI::Metagame::Windows::MainWindow::View {

// Something on a tab or a button that knows whether news waits there.
class INewsIndicator {
public:
    virtual ~INewsIndicator() = default;
    virtual bool HasNews() const = 0;
};

} // namespace UI::Metagame::Windows::MainWindow::View
