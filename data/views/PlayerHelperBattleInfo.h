#pragma once

#include "data/tables/LoaderWrapper.h"

#include <cstdint>
#include <memory>

namespace Metagame {

// The player-helper line of a mission's view: whether a helper goes along, its icon and its charges.
struct PlayerHelperBattleInfo {
    bool HasPlayerHelper = false;
    std::shared_ptr<MetagameTablesData::SpriteLoaderWrapper> PlayerHelperIcon;
    std::int32_t PlayerHelperChargeCount = 0;
};

} // namespace Metagame
