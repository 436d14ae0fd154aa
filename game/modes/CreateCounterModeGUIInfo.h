/*
 * Adds a registration function to the common HUD data of a mode, for goals that are counted. The
 * mode builds the record with a function of its own, the HUD calls that function with its
 * callbacks, and from then on the mode can report progress through them.
 */
#pragma once

#include "game/modes/CreateModeGUIInfo.h"

#include "game/shared/TournamentFailType.h"

#include <functional>
#include <utility>

namespace Game::GameModes {

// A goal counted up to its target: the HUD hands the mode its refresh (current, target) and fail callbacks once.
class CreateCounterModeGUIInfo : public CreateModeGUIInfo {
public:
    using RefreshAction = std::function<void(int, int)>;
    using FailAction = std::function<void(UI::GameElements::GameTournament::TournamentFailType)>;
    using Registrator = std::function<void(RefreshAction, FailAction)>;

    CreateCounterModeGUIInfo(GUITournamentControllerType type,
                             Metagame::MetagameTablesData::GameTournament::GameModeType gameModeType,
                             std::int32_t param, std::string modeDescription,
                             std::optional<std::string> modifiersDescription,
                             MissionFailInfoFunc getMissionFailInfoFunc, Registrator refreshRegistrator)
        : CreateModeGUIInfo(type, gameModeType, param, std::move(modeDescription), std::move(modifiersDescription),
                            std::move(getMissionFailInfoFunc))
        , RefreshRegistrator(std::move(refreshRegistrator)) {}

    // Calling an empty std::function throws, so check it first if it may be unset. A function
    // bound to a mode by plain pointer does not keep that mode alive.
    Registrator RefreshRegistrator;
};

} // namespace Game::GameModes
