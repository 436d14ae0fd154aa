#pragma once

#include "data/tables/CategoryType.h"
#include "data/tables/LoaderWrapper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame {

class ChestFillingInfo;

// One line of the tournament's rating list, rebuilt on every request. Places are 0-based, -1 for none yet.
struct GamerRatingInfo {
    std::int32_t LastPlace = -1;
    std::int32_t Place = -1;
    MetagameTablesData::GameTournament::CategoryType CategoryType =
        MetagameTablesData::GameTournament::CategoryType::Leaders;
    bool IsPlayer = false;
    std::string Name;
    std::string IconID;
    std::string FrameID;
    std::int32_t Rating = 0;
    // Position in the week's bots; -1 for the player.
    std::int32_t BotModelIndex = -1;
    // The chest of the line's place; empty outside the reward rows.
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> ChestIcon;
    std::string ChestName;
    std::function<std::shared_ptr<ChestFillingInfo>()> GetChestFillingInfo;
};

} // namespace Metagame
