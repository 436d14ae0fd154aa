/*
 * Puts a message's translated title and text on the labels, then shows the dialog on the same
 * object and hands back its promise. The public entry points all end in Show and differ in the
 * argument list they pass: null means plain text, while a list, even an empty one, makes the text
 * a format.
 */
#include "ui/dialogs/DialogText.h"

#include "ui/dialogs/BaseDialog.h"

#include "core/asyncs/TaskExtension.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"

#include <stdexcept>
#include <utility>

namespace UI::Dialogs {

namespace {

using Engine::Localization::LocalizationManager;

// An empty term is no text.
std::string Translation(const std::string& term) {
    return term.empty() ? std::string() : LocalizationManager::GetTranslation(term);
}

} // namespace

void DialogText::SetLabels(Engine::UI::Text* title, Engine::UI::Text* text) {
    _title = title;
    _text = text;
}

Halvo::Core::Asyncs::Promise<DialogText::DialogResult> DialogText::ShowDialog(const DialogMessage& message) {
    return Show(message.title(), message.text(), nullptr);
}

Halvo::Core::Asyncs::Promise<DialogText::DialogResult> DialogText::ShowDialogFormat(const DialogMessage& message,
                                                                                    std::vector<std::string> textArgs) {
    // The pointer to the parameter is needed only during this call: Show is not a coroutine and
    // formats the text before it returns.
    return Show(message.title(), message.text(), &textArgs);
}

Engine::Task<DialogText::DialogResult> DialogText::ShowDialog(const Halvo::Support::DialogMessage& message,
                                                              std::vector<std::string> arguments) {
    // An empty list becomes null here, so braces in the translated text stay as they are.
    return Halvo::Core::Asyncs::TaskExtension::ToTask(
        Show(message.title, message.text, arguments.empty() ? nullptr : &arguments));
}

Halvo::Core::Asyncs::Promise<DialogText::DialogResult>
DialogText::Show(const std::string& titleTerm, const std::string& textTerm, const std::vector<std::string>* textArgs) {
    // The lookup is by the base type, so either question dialog serves. It comes first, so that a
    // missing dialog throws before a label changes.
    auto* dialog = sceneObject().GetComponent<BaseDialog<DialogResult>>();
    if (!dialog)
        throw std::logic_error("DialogText on " + sceneObject().name() +
                               ": put a DialogOkClose or DialogYesNoClose on the same object");
    if (auto* title = _title.Get())
        title->SetText(Translation(titleTerm));
    if (auto* body = _text.Get()) {
        std::string text = Translation(textTerm);
        // With the text "Buy {0}?" and the argument "gold", the label reads "Buy gold?".
        body->SetText(textArgs ? Runtime::FormatDataText(text, *textArgs, "DialogText \"" + textTerm + "\"")
                               : std::move(text));
    }
    return dialog->ShowDialog();
}

} // namespace UI::Dialogs
