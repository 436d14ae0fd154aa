#pragma once

#include "data/views/DialogResult.h"
#include "services/support/IMessageDialog.h"

#include "platform/engine/Task.h"

#include <string>
#include <vector>

namespace Data {

// The question dialog whose text is formatted with arguments. The dialogs' DialogText implements it.
class IDialogText {
public:
    virtual ~IDialogText() = default;
    // Completes with the button that closed it.
    virtual Engine::Task<UI::Metagame::Windows::MainWindow::DialogResult>
    ShowDialog(const Halvo::Support::DialogMessage& message, std::vector<std::string> arguments) = 0;
};

} // namespace Data
