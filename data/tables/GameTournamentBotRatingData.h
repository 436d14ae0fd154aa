#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {

// One point of a bot's rating curve: from this time since the week's start on, the bot's rating is its endless
// rating plus its multiplier's share of the week's reference total.
class GameTournamentTimeRatingData {
public:
    // 100-nanosecond ticks since the week's start.
    std::int64_t Ticks() const { return _ticks; }
    std::int32_t EndlessRating() const { return _endlessRating; }
    float RatingMultiplier() const { return _ratingMultiplier; }

    HALVO_FIELDS(GameTournamentTimeRatingData, HALVO_FIELD(_ticks, "_ticks"),
                 HALVO_FIELD(_endlessRating, "_endlessRating"), HALVO_FIELD(_ratingMultiplier, "_ratingMultiplier"))

private:
    std::int64_t _ticks = 0;
    std::int32_t _endlessRating = 0;
    float _ratingMultiplier = 0.0f;
};

// The rating curve of one bot over the week, in ascending time.
class GameTournamentBotRatingData {
public:
    // The bot row it belongs to.
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    std::int32_t Power() const { return _power; }
    void SetPower(std::int32_t value) { _power = value; }
    const std::vector<GameTournamentTimeRatingData>& TimeRatingData() const { return _timeRatingData; }

    HALVO_FIELDS(GameTournamentBotRatingData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_power, "_power"),
                 HALVO_FIELD(_timeRatingData, "_timeRatingData"))

private:
    std::string _id;
    std::int32_t _power = 0;
    std::vector<GameTournamentTimeRatingData> _timeRatingData;
};

} // namespace Metagame::MetagameTablesData::GameTournament
