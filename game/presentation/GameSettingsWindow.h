#pragma once

#include "game/shared/IMissionExitController.h"
#include "ui/metagame/BaseWindow.h"

#include "core/asyncs/Promise.h"
#include "data/global/MissionProgressModel.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace UI::GameElements {

// The battle's pause window: a close button and, except in the first story mission, a way out of the mission
// asked through the mission controller's exit question. While it is open, or while the question is up, it holds
// one level of the game pause.
class GameSettingsWindow : public UI::Metagame::Windows::MainWindow::BaseWindow {
public:
    // Takes one pause level and fades in.
    void OpenWithFade();
    using BaseWindow::OpenWithFade;

    float openTime() const { return _openTime; }

    HALVO_FIELDS_DERIVED(GameSettingsWindow, BaseWindow, HALVO_FIELD(_closeButton, "_closeButton"),
                         HALVO_FIELD(_exitButton, "_exitButton"), HALVO_FIELD(_exitBlock, "_exitBlock"),
                         HALVO_FIELD(_openTime, "_openTime"), HALVO_FIELD(_closeTime, "_closeTime"),
                         HALVO_FIELD(_metagameData, "_metagameData"), HALVO_FIELD(_missionProgress, "_missionProgress"),
                         HALVO_FIELD(_gameController, "_gameController"))

public:
    // The window's timed close stays reachable beside this one.
    using UI::Metagame::Windows::MainWindow::BaseWindow::CloseWithFade;

protected:
    void Init() override;
    void OnDestroy() override;
    // Closes at once keeping the pause, asks the exit question, and leaves on yes or opens again otherwise.
    virtual Halvo::Core::Asyncs::Promise<> OnExitMissionClick();

private:
    void ExitButtonOnClick();
    void CloseButtonOnClick();
    void CloseWithFade();

    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    Engine::ObjectRef<Engine::UI::Button> _exitButton;
    Engine::ObjectRef<Engine::Transform> _exitBlock;
    float _openTime = 0.3f;
    float _closeTime = 0.3f;
    Engine::ObjectRef<::Metagame::MetagameTablesData::MetagameData> _metagameData;
    Engine::ObjectRef<::Game::MissionProgressModel> _missionProgress;
    Engine::ObjectRef<::Game::IMissionExitController> _gameController;
    Halvo::Core::Asyncs::Promise<> _exitRoutine;
};

} // namespace UI::GameElements
