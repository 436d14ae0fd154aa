#pragma once

#include "data/models/OptionalJson.h"
#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Metagame {

// One chest slot of the map screen.
struct ChestSlotModel {
    std::int32_t Position = 0;
    // Empty for an empty slot.
    std::string ItemID;
    // Tick count at which the unlock completes; 0 while the chest waits.
    std::int64_t UnlockedTicks = 0;

    bool operator==(const ChestSlotModel&) const = default;

    HALVO_FIELDS(ChestSlotModel, HALVO_FIELD(Position, "Position"), HALVO_FIELD(ItemID, "ItemID"),
                 HALVO_FIELD(UnlockedTicks, "UnlockedTicks"))
};

// The saved chest slots; the chest feature fills the slots and keeps its other saved values here.
struct ChestsModel {
    // None until the chest slots are created.
    std::optional<std::vector<ChestSlotModel>> Chests;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const ChestsModel&) const = default;

    HALVO_FIELDS(ChestsModel, HALVO_FIELD(Chests, "Chests"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(ChestsModel)

} // namespace Metagame
