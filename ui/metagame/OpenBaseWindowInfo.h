#pragma once

namespace UI::Metagame::Windows::MainWindow {

// The base of the records a window is opened with (Open) and asked about (IsWindowOpened). A window tests the
// record's class and ignores records it does not know.
class OpenBaseWindowInfo {
public:
    virtual ~OpenBaseWindowInfo() = default;
};

} // namespace UI::Metagame::Windows::MainWindow
