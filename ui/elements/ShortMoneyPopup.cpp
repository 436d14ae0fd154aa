/*
 * Both ways to open end in Show, which opens the window, stores the action and replaces the
 * running wait with a new one. When the wait ends, the action runs first and the window closes
 * after it, unless the action opened it again.
 */
#include "ui/elements/ShortMoneyPopup.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <utility>

namespace UI::Elements {

void ShortMoneyPopup::Open(int shortmoney, std::function<void()> action) {
    const std::string format = Engine::Localization::LocalizationManager::GetTranslation(_format);
    std::string text;
    try {
        text = Runtime::Format(format, std::to_string(shortmoney));
    } catch (const std::invalid_argument& error) {
        // A translation is data: a bad one shows as it stands rather than losing the note.
        Runtime::Log::Error("ShortMoneyPopup '" + name() + "': the translation of '" + _format +
                            "' is not a format with one placeholder (" + error.what() + "); shown unformatted");
        text = format;
    }
    Show(text, std::move(action));
}

void ShortMoneyPopup::Open(const std::string& text, std::function<void()> action) {
    Show(text, std::move(action));
}

void ShortMoneyPopup::Show(const std::string& text, std::function<void()> action) {
    if (!action)
        Runtime::Log::Error("ShortMoneyPopup '" + name() +
                            "': opened without an action; it closes on time and runs nothing. Pass the action "
                            "that goes on after the note");
    BaseWindow::Open();
    if (auto* label = _text.Get())
        label->SetText(text);
    _action = std::move(action);
    StopAllCoroutines();
    // Each open takes a new number. If wait 1 runs an action that opens the popup again, the
    // member becomes 2, so wait 1 no longer matches and leaves the window to wait 2.
    StartCoroutine(CloseAfterDelay(++_openSerial));
}

Engine::Routine ShortMoneyPopup::CloseAfterDelay(std::uint64_t serial) {
    co_await Engine::WaitForSecondsRealtime{_delayClose};
    // Runs a copy, because an action that opens the popup again replaces _action while it is still
    // running.
    if (auto action = _action)
        action();
    // The action may have opened the popup again; that open owns it now.
    if (serial == _openSerial)
        Close();
}

void ShortMoneyPopup::Close() {
    BaseWindow::Close();
    StopAllCoroutines();
}

} // namespace UI::Elements
