#pragma once

#include "data/models/GameTournamentRewardType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {

// One reward of a tournament mission. Count limits, for the endless mission only, how many runs of the week still
// pay it (0: no limit).
struct GameTournamentRewardData {
    GameTournamentRewardType RewardType = GameTournamentRewardType::Gold;
    std::int32_t Amount = 0;
    std::int32_t Count = 0;

    GameTournamentRewardData() = default;
    GameTournamentRewardData(GameTournamentRewardType rewardType, std::int32_t amount, std::int32_t count)
        : RewardType(rewardType)
        , Amount(amount)
        , Count(count) {}

    bool operator==(const GameTournamentRewardData&) const = default;

    HALVO_FIELDS(GameTournamentRewardData, HALVO_FIELD(RewardType, "RewardType"), HALVO_FIELD(Amount, "Amount"),
                 HALVO_FIELD(Count, "Count"))
};

// One mission of one tournament week. Mission 0 is the week's endless mission; single missions count from 1 and
// each needs the one before it, the endless one needs mission 1.
class GameTournamentMissionGenerationData {
public:
    GameTournamentMissionGenerationData() = default;

    // 1 to 5.
    std::int32_t WeekGames() const { return _weekGames; }
    void SetWeekGames(std::int32_t value) { _weekGames = value; }
    std::int32_t MissionID() const { return _missionID; }
    // Also sets the requirement from the id.
    void SetMissionID(std::int32_t value);
    const std::string& MissionName() const { return _missionName; }
    std::int32_t Difficulty() const { return _difficulty; }
    void SetDifficulty(std::int32_t value) { _difficulty = value; }
    bool RequirementUsePlayerHelper() const { return _requirementPlayerHelper; }
    // Imported as a number: non-zero means the mission is played with the chosen helper.
    void SetRequirementPlayerHelper(std::int32_t value) { _requirementPlayerHelper = value != 0; }
    const std::vector<GameTournamentRewardData>& RewardDatas() const { return _rewardDatas; }
    // The reward cell: "kind:amount[:count]" lines; lines naming no kind or without an integer amount are skipped
    // and logged.
    void SetRewards(std::string_view text) { ParseReward(text); }
    void ParseReward(std::string_view text);
    // The single mission to finish first; below 1 means none.
    std::int32_t MissionRequirementID() const { return _requirementMissionID; }
    // Sets the requirement that mission id has, leaving the id alone.
    void ParseRequirementMissionID(std::int32_t missionID);

    HALVO_FIELDS(GameTournamentMissionGenerationData, HALVO_FIELD(_weekGames, "_weekGames"),
                 HALVO_FIELD(_missionID, "_missionID"), HALVO_FIELD(_missionName, "_missionName"),
                 HALVO_FIELD(_difficulty, "_difficulty"),
                 HALVO_FIELD(_requirementPlayerHelper, "_requirementPlayerHelper"),
                 HALVO_FIELD(_rewardDatas, "_rewardDatas"), HALVO_FIELD(_requirementMissionID, "_requirementMissionID"))

private:
    std::int32_t _weekGames = 0;
    std::int32_t _missionID = 0;
    std::string _missionName;
    std::int32_t _difficulty = 0;
    bool _requirementPlayerHelper = false;
    std::vector<GameTournamentRewardData> _rewardDatas;
    std::int32_t _requirementMissionID = 0;
};

} // namespace Metagame::MetagameTablesData::GameTournament
