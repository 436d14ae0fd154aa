#pragma once

#include "ui/dialogs/DialogMessage.h"

#include "data/startup/IDialogText.h"
#include "data/views/DialogResult.h"
#include "services/support/IMessageDialog.h"

#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace UI::Dialogs {

// Fills the title and text labels of the question dialog on its object (a BaseDialog of DialogResult) with the
// translations of a message, then shows it and answers the button that closed it. The text may be a format
// ("{0}", "{1}" …) filled with arguments; the title never is.
class DialogText : public Engine::Component, public Data::IDialogText {
public:
    using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

    Halvo::Core::Asyncs::Promise<DialogResult> ShowDialog(const DialogMessage& message);
    Halvo::Core::Asyncs::Promise<DialogResult> ShowDialogFormat(const DialogMessage& message,
                                                                std::vector<std::string> textArgs);
    // Without arguments the text is shown as it is translated.
    Engine::Task<DialogResult> ShowDialog(const Halvo::Support::DialogMessage& message,
                                          std::vector<std::string> arguments) override;

    void SetLabels(Engine::UI::Text* title, Engine::UI::Text* text);

    HALVO_FIELDS(DialogText, HALVO_FIELD(_title, "_title"), HALVO_FIELD(_text, "_text"))

private:
    // Without arguments the text is not a format.
    Halvo::Core::Asyncs::Promise<DialogResult> Show(const std::string& titleTerm, const std::string& textTerm,
                                                    const std::vector<std::string>* textArgs);

    Engine::ObjectRef<Engine::UI::Text> _title;
    Engine::ObjectRef<Engine::UI::Text> _text;
};

} // namespace UI::Dialogs
