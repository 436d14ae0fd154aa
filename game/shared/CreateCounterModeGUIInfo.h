#pragma once

#include "game/shared/CreateModeGUIInfo.h"

#include "game/shared/TournamentFailType.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Game::GameModes {

// A goal counted up to its target. The HUD calls the registrator once with its refresh (current, target) and its
// fail (why the goal can no longer be reached) callbacks.
class CreateCounterModeGUIInfo : public CreateModeGUIInfo {
public:
    using RefreshAction = Runtime::Delegate<void(std::int32_t, std::int32_t)>;
    using FailFinishAction = Runtime::Delegate<void(UI::GameElements::GameTournament::TournamentFailType)>;
    using Registrator = Runtime::Delegate<void(RefreshAction, FailFinishAction)>;

    CreateCounterModeGUIInfo(Metagame::MetagameTablesData::GameTournament::GameModeType gameModeType,
                             std::int32_t param, std::string modeDescription,
                             std::optional<std::string> modifiersDescription,
                             MissionFailInfoFunc getMissionFailInfoFunc, Registrator refreshRegistrator)
        : CreateModeGUIInfo(GUITournamentControllerType::Counter, gameModeType, param, std::move(modeDescription),
                            std::move(modifiersDescription), std::move(getMissionFailInfoFunc))
        , RefreshRegistrator(std::move(refreshRegistrator)) {}

    Registrator RefreshRegistrator;
};

} // namespace Game::GameModes
