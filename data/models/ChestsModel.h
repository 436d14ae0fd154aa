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
    static constexpr std::int32_t MAX_CHEST_SLOTS = 4;

    // None until the chest slots are created.
    std::optional<std::vector<ChestSlotModel>> Chests;
    // The fast-chests perk is applied to the running timers.
    bool FastChestBuff = false;
    std::int32_t AdsSpeedUpLevel = 0;
    // Advert speed-ups used in the current period.
    std::int32_t CurrentSpeedUpCount = 0;
    // Advert speed-ups since the subscription hint was last reset.
    std::int32_t HintSpeedUpCount = 0;
    // Device-clock ticks at which the advert speed-up count resets.
    std::int64_t SpeedUpRefreshTimeTicks = 0;
    OtherSavedKeys otherSavedKeys;

    // Empties every slot, marks the positions unused and forgets the speed-up state.
    void Clear() {
        if (Chests) {
            for (ChestSlotModel& slot : *Chests) {
                slot.ItemID.clear();
                slot.UnlockedTicks = 0;
                slot.Position = -1;
            }
        }
        AdsSpeedUpLevel = 0;
        CurrentSpeedUpCount = 0;
        HintSpeedUpCount = 0;
        FastChestBuff = false;
    }

    bool operator==(const ChestsModel&) const = default;

    HALVO_FIELDS(ChestsModel, HALVO_FIELD(Chests, "Chests"), HALVO_FIELD(FastChestBuff, "FastChestBuff"),
                 HALVO_FIELD(AdsSpeedUpLevel, "AdsSpeedUpLevel"),
                 HALVO_FIELD(CurrentSpeedUpCount, "CurrentSpeedUpCount"),
                 HALVO_FIELD(HintSpeedUpCount, "HintSpeedUpCount"),
                 HALVO_FIELD(SpeedUpRefreshTimeTicks, "SpeedUpRefreshTimeTicks"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(ChestsModel)

} // namespace Metagame
