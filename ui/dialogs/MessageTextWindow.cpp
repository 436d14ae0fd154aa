/*
 * Sets a message's terms on the labels, shows the MessageWindow on the same object and completes
 * when it closes. Both public overloads go through the coroutine Show, which drops the number the
 * window answers.
 */
#include "ui/dialogs/MessageTextWindow.h"

#include "ui/dialogs/MessageWindow.h"

#include "core/asyncs/TaskExtension.h"

#include <stdexcept>

namespace UI::Dialogs {

void MessageTextWindow::SetLabels(Engine::UI::LocalizedText* title, Engine::UI::LocalizedText* text) {
    _title = title;
    _text = text;
}

Halvo::Core::Asyncs::Promise<> MessageTextWindow::ShowDialog(const DialogMessage& message) {
    return Show(message.title(), message.text());
}

Engine::Task<> MessageTextWindow::ShowDialog(const Halvo::Support::DialogMessage& message) {
    return Halvo::Core::Asyncs::TaskExtension::ToTask(Show(message.title, message.text));
}

Halvo::Core::Asyncs::Promise<> MessageTextWindow::Show(const std::string& titleTerm, const std::string& textTerm) {
    auto* window = sceneObject().GetComponent<MessageWindow>();
    if (!window)
        throw std::logic_error("MessageTextWindow on " + sceneObject().name() +
                               ": put a MessageWindow on the same object");
    // The terms are references, so both are read before the co_await; the caller's message may be
    // gone by the time the window closes.
    if (auto* title = _title.Get())
        title->SetTerm(titleTerm);
    if (auto* text = _text.Get())
        text->SetTerm(textTerm);
    co_await window->ShowDialog();
}

} // namespace UI::Dialogs
