#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/utils/IWarningManager.h"

#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

namespace UI::GameElements {

// One warning of the battle HUD: fades in when shown and out again after `_showTime` seconds of real time, so a
// paused game still loses it.
class WarningView : public Metagame::Windows::MainWindow::BaseWindow {
public:
    Utils::WarningType GetWarningType() const { return _warningType; }
    void Show();
    void Hide();

    HALVO_FIELDS_DERIVED(WarningView, BaseWindow, HALVO_FIELD(_warningType, "_warningType"),
                         HALVO_FIELD(_showTime, "_showTime"), HALVO_FIELD(_fadeTime, "_fadeTime"))

private:
    Engine::Routine HideLater();

    Utils::WarningType _warningType = Utils::WarningType::NoEnergy;
    float _showTime = 1.0f;
    float _fadeTime = 0.1f;
};

} // namespace UI::GameElements
