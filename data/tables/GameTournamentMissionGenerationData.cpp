#include "data/tables/GameTournamentMissionGenerationData.h"

#include "data/tables/IniParser.h"
#include "data/tables/TableCell.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace Metagame::MetagameTablesData::GameTournament {

void GameTournamentMissionGenerationData::SetMissionID(std::int32_t value) {
    _missionID = value;
    ParseRequirementMissionID(value);
}

void GameTournamentMissionGenerationData::ParseRequirementMissionID(std::int32_t missionID) {
    // The endless mission (0) opens after single mission 1; mission k after mission k - 1 (so mission 1 needs none).
    // Below 1 means none, so the lowest id needn't go lower.
    _requirementMissionID = missionID == 0 ? 1 : std::max(missionID, std::numeric_limits<std::int32_t>::min() + 1) - 1;
}

void GameTournamentMissionGenerationData::ParseReward(std::string_view text) {
    _rewardDatas.clear();
    std::string problems;
    const auto note = [&](const IniTriple& triple, std::string_view what) {
        problems += (problems.empty() ? "" : "; ") + triple.key + ":" + triple.value + ":" + triple.value2 + " " +
                    std::string(what);
    };
    for (const IniTriple& triple : IniParserTriple::Parse(text)) {
        const auto rewardType = TableCell::ParseMember<GameTournamentRewardType>(triple.key);
        const auto amount = TableCell::ParseInt(triple.value);
        if (!rewardType || !amount) {
            note(triple, "skipped: no reward kind or no integer amount");
            continue;
        }
        // A missing count means no limit; an unreadable one is taken as no limit too.
        std::optional<std::int32_t> count = 0;
        if (!triple.value2.empty() && !(count = TableCell::ParseInt(triple.value2))) {
            note(triple, "kept without a limit: the count is no integer");
        }
        _rewardDatas.emplace_back(*rewardType, *amount, count.value_or(0));
    }
    if (!problems.empty()) {
        Runtime::Log::Error("GameTournamentMissionGenerationData week " + std::to_string(_weekGames) + " mission " +
                            std::to_string(_missionID) + ", reward cell: " + problems);
    }
}

} // namespace Metagame::MetagameTablesData::GameTournament
