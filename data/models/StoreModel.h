#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame {

// The store's saved state, driven by the store.
struct StoreModel {
    // Tick count of the time the free chest is ready again; 0 when none is pending.
    std::int64_t FreeChestUnlockedTicks = 0;
    // Ids of the store products bought.
    std::vector<std::string> BoughtProductIDs;

    bool operator==(const StoreModel&) const = default;

    HALVO_FIELDS(StoreModel, HALVO_FIELD(FreeChestUnlockedTicks, "FreeChestUnlockedTicks"),
                 HALVO_FIELD(BoughtProductIDs, "BoughtProductIDs"))
};

} // namespace Metagame
