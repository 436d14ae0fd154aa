#pragma once

#include "platform/runtime/Record.h"

namespace Metagame::MetagameTablesData {

// The daily rewards of a promotion; authored in the asset only, no sheet fills it. Its columns come with the
// promotion that reads them.
struct PromoDailyRewardsConfig {
    HALVO_FIELDS(PromoDailyRewardsConfig)
};

} // namespace Metagame::MetagameTablesData
