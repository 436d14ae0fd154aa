#pragma once

#include "game/presentation/GameSettingsWindow.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::GameElements {

// The HUD's settings button: pauses the battle and opens the settings window.
class GameSettingsUIController : public Engine::Component {
public:
    HALVO_FIELDS(GameSettingsUIController, HALVO_FIELD(_settingsButton, "_settingsButton"),
                 HALVO_FIELD(_settingsWindow, "_settingsWindow"))

protected:
    void Awake() override;

private:
    void SettingsButtonOnClick();

    Engine::ObjectRef<Engine::UI::Button> _settingsButton;
    Engine::ObjectRef<GameSettingsWindow> _settingsWindow;
};

} // namespace UI::GameElements
