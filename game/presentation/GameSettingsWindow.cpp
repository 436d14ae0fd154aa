#include "game/presentation/GameSettingsWindow.h"

#include "ui/framework/GamePause.h"

#include "core/asyncs/PromiseAwaiter.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <exception>

namespace UI::GameElements {

using UI::Metagame::Windows::MainWindow::DialogResult;

void GameSettingsWindow::Init() {
    BaseWindow::Init();
    if (auto* close = _closeButton.Get())
        close->onClick().AddListener([this] { CloseButtonOnClick(); });
    if (auto* exit = _exitButton.Get())
        exit->onClick().AddListener([this] { ExitButtonOnClick(); });
    if (auto* exitBlock = _exitBlock.Get()) {
        const auto* data = _metagameData.Get();
        const auto* progress = _missionProgress.Get();
        // The very first story mission cannot be left.
        exitBlock->sceneObject().SetActive(!(data && progress && data->IsFirstStorylineMissions(progress->LevelID)));
    }
}

void GameSettingsWindow::OnDestroy() {
    // A question still up when the scene goes must not resume into a destroyed window.
    if (!_exitRoutine.GetAwaiter()->IsCompleted())
        _exitRoutine.Terminate();
    BaseWindow::OnDestroy();
}

void GameSettingsWindow::OpenWithFade() {
    UI::GamePause::EnablePause(true);
    BaseWindow::OpenWithFade(_openTime);
}

void GameSettingsWindow::CloseButtonOnClick() {
    CloseWithFade();
}

void GameSettingsWindow::CloseWithFade() {
    UI::GamePause::EnablePause(false);
    BaseWindow::CloseWithFade(_closeTime);
}

void GameSettingsWindow::ExitButtonOnClick() {
    _exitRoutine = OnExitMissionClick();
}

Halvo::Core::Asyncs::Promise<> GameSettingsWindow::OnExitMissionClick() {
    // The pause level stays held through the question; whatever does not leave the mission gives the window back,
    // so the level always belongs to an open window.
    Close();
    auto* controller = _gameController.Get();
    if (!controller) {
        Runtime::Log::Error("GameSettingsWindow '" + name() +
                            "': no mission controller to leave through; set its _gameController");
        Open();
        co_return;
    }
    DialogResult result = DialogResult::None;
    try {
        result = co_await controller->ShowMissionExitDialog();
    } catch (const std::exception& error) {
        Runtime::Log::Error("GameSettingsWindow '" + name() + "': the exit question failed (" + error.what() +
                            "); the window opens again");
        Open();
        co_return;
    } catch (...) {
        Runtime::Log::Error("GameSettingsWindow '" + name() + "': the exit question failed; the window opens again");
        Open();
        co_return;
    }
    if (result == DialogResult::Ok)
        controller->MissionExit();
    else
        Open();
}

} // namespace UI::GameElements
