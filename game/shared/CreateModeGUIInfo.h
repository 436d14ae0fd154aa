#pragma once

#include "game/shared/GUITournamentControllerType.h"

#include "data/models/GameModeType.h"
#include "data/views/BaseRefreshInfo.h"
#include "game/shared/MissionFailInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Game::GameModes {

// What a tournament goal mode tells the HUD of its goal.
class CreateModeGUIInfo : public Metagame::BaseRefreshInfo {
public:
    using MissionFailInfoFunc = std::function<std::optional<MissionFailInfo>()>;

    CreateModeGUIInfo(GUITournamentControllerType type,
                      Metagame::MetagameTablesData::GameTournament::GameModeType gameModeType, std::int32_t param,
                      std::string modeDescription, std::optional<std::string> modifiersDescription,
                      MissionFailInfoFunc getMissionFailInfoFunc)
        : Type(type)
        , GameModeType(gameModeType)
        , Param(param)
        , ModeDescription(std::move(modeDescription))
        , ModifiersDescription(std::move(modifiersDescription))
        , GetMissionFailInfoFunc(std::move(getMissionFailInfoFunc)) {}

    GUITournamentControllerType Type;
    Metagame::MetagameTablesData::GameTournament::GameModeType GameModeType;
    // The goal count, or seconds.
    std::int32_t Param;
    // Translated texts; no modifiers description without a special modifier row.
    std::string ModeDescription;
    std::optional<std::string> ModifiersDescription;
    // None for modes without a fail of their own.
    MissionFailInfoFunc GetMissionFailInfoFunc;
};

} // namespace Game::GameModes
