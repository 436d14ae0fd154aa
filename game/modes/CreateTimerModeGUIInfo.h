/*
 * Adds a registration function to the common HUD data of a mode, for goals that run on a clock.
 * The mode supplies the function, and the HUD calls it with the callback that later receives the
 * time left.
 */
#pragma once

#include "game/modes/CreateModeGUIInfo.h"

#include <functional>
#include <utility>

namespace Game::GameModes {

// A goal against the clock: the HUD hands the mode its refresh callback (whole seconds left) once.
class CreateTimerModeGUIInfo : public CreateModeGUIInfo {
public:
    using RefreshTimerAction = std::function<void(int)>;
    using Registrator = std::function<void(RefreshTimerAction)>;

    CreateTimerModeGUIInfo(GUITournamentControllerType type,
                           Metagame::MetagameTablesData::GameTournament::GameModeType gameModeType, std::int32_t param,
                           std::string modeDescription, std::optional<std::string> modifiersDescription,
                           MissionFailInfoFunc getMissionFailInfoFunc, Registrator refreshRegistrator)
        : CreateModeGUIInfo(type, gameModeType, param, std::move(modeDescription), std::move(modifiersDescription),
                            std::move(getMissionFailInfoFunc))
        , RefreshRegistrator(std::move(refreshRegistrator)) {}

    // Takes a single callback: unlike the counted goal's registrator, it has no separate one for a
    // failure.
    Registrator RefreshRegistrator;
};

} // namespace Game::GameModes
