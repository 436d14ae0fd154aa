#pragma once

#include "data/models/HeroType.h"
#include "data/models/OptionalJson.h"
#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Metagame {

enum class RaidState : std::int32_t {
    // A pool is being drawn.
    Start = 0,
    // The pool is playable.
    Idle = 1,
    // The pool has expired and waits for the refill.
    Finish = 2,
};

HALVO_ENUM(RaidState, Start, Idle, Finish)

// One raid of the saved pool and the map site (0 to 7) it stands on.
struct RaidModelInfo {
    std::string RaidMissionID;
    Metagame::HeroType HeroType = Metagame::HeroType::Alesha;
    std::int32_t IndexPos = 0;

    RaidModelInfo() = default;
    explicit RaidModelInfo(std::string id)
        : RaidMissionID(std::move(id)) {}

    bool operator==(const RaidModelInfo&) const = default;

    HALVO_FIELDS(RaidModelInfo, HALVO_FIELD(RaidMissionID, "RaidMissionID"), HALVO_FIELD(HeroType, "HeroType"),
                 HALVO_FIELD(IndexPos, "IndexPos"))
};

// The saved raid pool, its refill time and state.
struct RaidsModel {
    // Tick count of the next refill on the game clock's local time; 0 when cleared.
    std::int64_t NextRaidRefillTime = 0;
    // None until the first pool is drawn.
    std::optional<std::vector<RaidModelInfo>> RaidMissions;
    RaidState State = RaidState::Start;
    // The fast-raids perk is applied to the refill time.
    bool FastRaidBuff = false;
    OtherSavedKeys otherSavedKeys;

    // Empties the pool and forgets the refill time, ready for a new draw.
    void Clear() {
        if (RaidMissions)
            RaidMissions->clear();
        else
            RaidMissions.emplace();
        NextRaidRefillTime = 0;
        State = RaidState::Start;
    }
    // Clear, and the perk is forgotten too.
    void ClearFull() {
        Clear();
        FastRaidBuff = false;
    }

    bool operator==(const RaidsModel&) const = default;

    HALVO_FIELDS(RaidsModel, HALVO_FIELD(NextRaidRefillTime, "NextRaidRefillTime"),
                 HALVO_FIELD(RaidMissions, "RaidMissions"), HALVO_FIELD(State, "State"),
                 HALVO_FIELD(FastRaidBuff, "FastRaidBuff"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(RaidsModel)

} // namespace Metagame
