#pragma once

#include "game/shared/CreateModeGUIInfo.h"

#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Game::GameModes {

// A goal raced against a clock. The HUD calls the registrator once with its refresh callback, which then gets the
// seconds left.
class CreateTimerModeGUIInfo : public CreateModeGUIInfo {
public:
    using RefreshAction = Runtime::Delegate<void(std::int32_t)>;
    using Registrator = Runtime::Delegate<void(RefreshAction)>;

    CreateTimerModeGUIInfo(Metagame::MetagameTablesData::GameTournament::GameModeType gameModeType, std::int32_t param,
                           std::string modeDescription, std::optional<std::string> modifiersDescription,
                           MissionFailInfoFunc getMissionFailInfoFunc, Registrator refreshRegistrator)
        : CreateModeGUIInfo(GUITournamentControllerType::Timer, gameModeType, param, std::move(modeDescription),
                            std::move(modifiersDescription), std::move(getMissionFailInfoFunc))
        , RefreshRegistrator(std::move(refreshRegistrator)) {}

    Registrator RefreshRegistrator;
};

} // namespace Game::GameModes
