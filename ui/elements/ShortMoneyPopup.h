#pragma once

#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace UI::Elements {

// A note in battle that money is missing. It closes itself after the delay of real time, so also while the game is
// paused, and then runs the action of the last open; a close by hand cancels that. Opening again restarts the wait.
class ShortMoneyPopup : public UI::Metagame::Windows::MainWindow::BaseWindow {
public:
    using BaseWindow::Open;

    // The translated format with the missing amount in place of its placeholder.
    void Open(int shortmoney, std::function<void()> action);
    // The text as it stands.
    void Open(const std::string& text, std::function<void()> action);
    void Close() override;

    // Editor values.
    void SetText(Engine::UI::Text* text) { _text = text; }
    // A localisation term with one placeholder, argument 0.
    void SetFormat(std::string format) { _format = std::move(format); }
    void SetDelayClose(float delayClose) { _delayClose = delayClose; }

    HALVO_FIELDS_DERIVED(ShortMoneyPopup, BaseWindow, HALVO_FIELD(_text, "_text"), HALVO_FIELD(_format, "_format"),
                         HALVO_FIELD(_delayClose, "_delayClose"))

private:
    void Show(const std::string& text, std::function<void()> action);
    Engine::Routine CloseAfterDelay(std::uint64_t serial);

    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _format;
    float _delayClose = 3.0f;
    std::function<void()> _action;
    // Tells the wait of the latest open from one that an action, opening again, replaced.
    std::uint64_t _openSerial = 0;
};

} // namespace UI::Elements
