#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <vector>

namespace Metagame {

// How many more endless battles may pay a reward currency.
struct RewardCurrencyCounter {
    // No limit.
    static constexpr std::int32_t Unlimited = -1;

    Metagame::CurrencyType CurrencyType = Metagame::CurrencyType::Gold;
    std::int32_t Count = 0;

    bool operator==(const RewardCurrencyCounter&) const = default;

    HALVO_FIELDS(RewardCurrencyCounter, HALVO_FIELD(CurrencyType, "CurrencyType"), HALVO_FIELD(Count, "Count"))
};

// The saved weekly tournament; the tournament feature keeps the week's data among the other saved keys.
struct GameTournamentModel {
    // Tick count of the last weekly generation.
    std::int64_t LastWeeklyGeneratedTicks = 0;
    // One counter per reward currency; a won endless battle lowers each of its currencies' counters.
    std::vector<RewardCurrencyCounter> FinishedEndlessMissionCount;
    // Set by a won endless battle so the tournament screen offers a new one.
    bool NeedEndlessMissionRefresh = false;
    // The numbers of the won single battles, paid by the tournament screen.
    std::vector<std::int32_t> FinishedSingleMissionIDs;
    OtherSavedKeys otherSavedKeys;

    bool operator==(const GameTournamentModel&) const = default;

    HALVO_FIELDS(GameTournamentModel, HALVO_FIELD(LastWeeklyGeneratedTicks, "LastWeeklyGeneratedTicks"),
                 HALVO_FIELD(FinishedEndlessMissionCount, "FinishedEndlessMissionCount"),
                 HALVO_FIELD(NeedEndlessMissionRefresh, "NeedEndlessMissionRefresh"),
                 HALVO_FIELD(FinishedSingleMissionIDs, "FinishedSingleMissionIDs"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(GameTournamentModel)

} // namespace Metagame
