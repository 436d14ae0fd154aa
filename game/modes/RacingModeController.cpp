/*
 * Runs a countdown for a tournament battle and shows it on the HUD. The constructor hands the HUD
 * a record with texts, a fail-info callback and a registrator, then starts the countdown routine
 * on the mission controller. Each tick goes through Refresh to the action the HUD registered. The
 * `_alive` token lets the routine and the fail-info callback notice that the mode is gone.
 */
#include "game/modes/RacingModeController.h"

#include "game/modes/IModeGameController.h"
#include "game/modes/TournamentGoalTexts.h"
#include "game/shared/IGUIController.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

RacingModeController::RacingModeController(CreateModeInfo info)
    : GameTournementsModeController(info) {
    const std::int32_t seconds = TournamentModeParam(info);
    if (info.GUIController) {
        TournamentGoalTexts texts = TournamentGoalTexts::Find(info, GameModeType::FinishTime, seconds);
        info.GUIController->CreateTournamentController(std::make_shared<CreateTimerModeGUIInfo>(
            GameModeType::FinishTime, seconds, std::move(texts.ModeDescription), std::move(texts.ModifiersDescription),
            [alive = std::weak_ptr<bool>(_alive), this]() -> std::optional<MissionFailInfo> {
                return alive.expired() ? std::nullopt : GetMissionFailInfo();
            },
            CreateTimerModeGUIInfo::Registrator::Bind(this, &RacingModeController::RegisterRefresh)));
    }
    if (info.GameController)
        info.GameController->StartModeRoutine(TimerRefresh(seconds));
}

Engine::Routine RacingModeController::TimerRefresh(std::int32_t time) {
    // The routine runs on the mission controller and may outlive the mode.
    const std::weak_ptr<bool> alive = _alive;
    Refresh(time);
    // This extra second holds the first value longer: from 3, the reports come at 0 s (3), 2 s
    // (2), 3 s (1) and 4 s (0).
    co_await Engine::WaitForSeconds{1.0};
    while (time > 0 && !alive.expired()) {
        co_await Engine::WaitForSeconds{1.0};
        if (alive.expired())
            co_return;
        --time;
        Refresh(time);
    }
}

void RacingModeController::Refresh(std::int32_t time) const {
    // A tick that comes before an action is registered is dropped, not queued.
    if (_refreshAction)
        _refreshAction(time);
}

std::optional<MissionFailInfo> RacingModeController::GetMissionFailInfo() {
    return _initInfo.GameController ? _initInfo.GameController->GetMissionFailInfo() : std::nullopt;
}

} // namespace Game::GameModes
