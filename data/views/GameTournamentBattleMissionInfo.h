#pragma once

#include "data/models/Price.h"
#include "data/views/BaseMissionInfo.h"

#include "platform/localization/LocalizationParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Render {
class Sprite;
}

namespace Metagame {

// The record of a tournament mission handed to the battle window. It is made from the mission's hero and level;
// the tournament controller fills the rest.
class GameTournamentBattleMissionInfo : public BaseMissionInfo {
public:
    using StartAction = std::function<void(const std::shared_ptr<GameTournamentBattleMissionInfo>&)>;

    using BaseMissionInfo::BaseMissionInfo;

    // A term, shown with the mission number.
    std::string MissionName;
    // 0 for the endless mission.
    std::int32_t MissionNumber = 0;
    std::string MissionID;
    // A term, shown with the mode's goal.
    std::string MissionModeDescription;
    // The day's modifier text, ready to show.
    Engine::Localization::LocalizationParams MissionModifiersDescription;
    std::int32_t Difficulty = 0;
    std::string ModeModifiersID;
    bool MissionEndless = false;
    // The goal: a count, or seconds for racing.
    std::int32_t ModeParam = 0;
    // The mission asks for one helper, named below.
    bool UsePlayerHelper = false;
    std::shared_ptr<Engine::Render::Sprite> PlayerHelperSprite;
    // A term.
    std::string PlayerHelperName;
    std::string PlayerHelperID;
    StartAction BattleStart;
    // What the endless mission gives; empty for numbered ones.
    Metagame::Price Reward;
    std::int32_t PlayerHelperChargeCount = 0;
    // May be empty: no content to check before the start.
    std::function<bool()> NeedCheckDownloadContent;
};

} // namespace Metagame
