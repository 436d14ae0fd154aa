#pragma once

#include "game/shared/CreateTimerModeGUIInfo.h"
#include "game/modes/GameTournementsModeController.h"

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Game::GameModes {

// Races the level finish against a clock of ModeParam seconds; the HUD fails the battle when it runs out.
class RacingModeController final : public GameTournementsModeController {
public:
    explicit RacingModeController(CreateModeInfo info);

    // Reports the time at once, then after a second counts down one a second, down to 0.
    Engine::Routine TimerRefresh(std::int32_t time);
    void RegisterRefresh(CreateTimerModeGUIInfo::RefreshAction refresh) { _refreshAction = std::move(refresh); }
    std::optional<MissionFailInfo> GetMissionFailInfo();

private:
    void Refresh(std::int32_t time) const;

    CreateTimerModeGUIInfo::RefreshAction _refreshAction;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::GameModes
