#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::PromoCode {

// The promo codes' saved state, kept in its own user file "PromoFeatureData".
struct PromoFeatureData {
    // Words given out in this player's own codes, shared by all columns.
    std::vector<std::string> UsedWords;
    // Every code this player was given.
    std::vector<std::string> GeneratedPromoCodes;
    // Codes this player entered with success.
    std::vector<std::string> UsedPromoCodes;
    // The library level reached through codes, from 0.
    std::int32_t BuildingLevel = 0;
    // This player's code of the day.
    std::string CurrentPromo;
    // Codes entered since the last day change.
    std::int32_t TodayPromocodeUsed = 0;
    // The next day change, a UTC midnight, in UTC ticks.
    std::int64_t RefreshTimeStamp = 0;
    // The library's introduction dialog was played.
    bool DialogShown = false;

    HALVO_FIELDS(PromoFeatureData, HALVO_FIELD(UsedWords, "UsedWords"),
                 HALVO_FIELD(GeneratedPromoCodes, "GeneratedPromoCodes"), HALVO_FIELD(UsedPromoCodes, "UsedPromoCodes"),
                 HALVO_FIELD(BuildingLevel, "BuildingLevel"), HALVO_FIELD(CurrentPromo, "CurrentPromo"),
                 HALVO_FIELD(TodayPromocodeUsed, "TodayPromocodeUsed"),
                 HALVO_FIELD(RefreshTimeStamp, "RefreshTimeStamp"), HALVO_FIELD(DialogShown, "DialogShown"))
};

} // namespace Metagame::PromoCode
