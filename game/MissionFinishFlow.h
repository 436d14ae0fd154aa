#pragma once

#include "core/asyncs/Promise.h"
#include "data/global/RecomendationType.h"
#include "data/views/DialogResult.h"
#include "game/shared/MissionCompleteType.h"
#include "game/shared/NavigationMapType.h"

#include <cstdint>
#include <optional>

namespace UI {
class IMissionFinishHud;
}

namespace Game {

class GameController;
struct MissionFinishedInfo;

// The end of a mission for its GameController: the win step that settles the rewards and opens the win window, the
// exits the result windows' buttons are bound to, the scene change they end with, the adaptive difficulty and the
// mission's analytics. It works on the controller's state, which it is a part of.
class MissionFinishFlow {
public:
    using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

    explicit MissionFinishFlow(GameController& controller)
        : _controller(controller) {}
    MissionFinishFlow(const MissionFinishFlow&) = delete;
    MissionFinishFlow& operator=(const MissionFinishFlow&) = delete;

    void PreMissionFinish();
    void RefreshChests();
    void FillPlayerStatistics();

    void MissionFinishToMapScreen();
    void MissionFinishToTown();
    void MissionFinishTournamentToMap();
    void MissionFinishToStore();
    void MissionFail();
    void MissionExit();
    void MissionFinish();
    Halvo::Core::Asyncs::Promise<DialogResult> ShowMissionExitDialog();

    void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount);
    void SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType);
    void ChangeScene(NavigationMapType navigationMapType);

private:
    UI::IMissionFinishHud* finishHud();
    void CloseMissionFinishWindow();
    void SettleWinRewards(MissionFinishedInfo& info);
    void FillExperience(MissionFinishedInfo& info);
    // The mission row's difficulty id of the types that adapt; none for the others.
    std::optional<std::int32_t> AdaptiveDifficultyID() const;

    GameController& _controller;
    bool _missionFinishWindowOpen = false;
};

} // namespace Game
