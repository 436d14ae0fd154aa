/*
 * Wires the settings button's click to the settings window.
 */
#include "game/presentation/GameSettingsUIController.h"

namespace UI::GameElements {

void GameSettingsUIController::Awake() {
    if (auto* button = _settingsButton.Get())
        button->onClick().AddListener([this] { SettingsButtonOnClick(); });
}

void GameSettingsUIController::SettingsButtonOnClick() {
    // OpenWithFade takes the pause level itself, so none is taken here.
    if (auto* window = _settingsWindow.Get())
        window->OpenWithFade();
}

} // namespace UI::GameElements
