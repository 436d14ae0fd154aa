#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame {

// What a helper's next step is: a plain upgrade, waiting for the player's level, an evolution, or none.
enum class PlayerHelperUpgradeState : std::int32_t {
    Upgradable = 0,
    Requirement = 1,
    Evaluation = 2,
    Max = 3,
};

HALVO_ENUM(PlayerHelperUpgradeState, Upgradable, Requirement, Evaluation, Max)

// The badge a helper shows.
enum class NewsIndicatorType : std::int32_t {
    OpenedPlayerHelperNewsIndicator = 0,
    UpgradeAbilityNewsIndicator = 1,
    UpgradePlayerHelperNewsIndicator = 2,
    None = 3,
};

HALVO_ENUM(NewsIndicatorType, OpenedPlayerHelperNewsIndicator, UpgradeAbilityNewsIndicator,
           UpgradePlayerHelperNewsIndicator, None)

} // namespace Metagame
