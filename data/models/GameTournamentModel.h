#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/GameModeType.h"
#include "data/models/GameTournamentRewardType.h"
#include "data/models/HeroType.h"
#include "data/models/OptionalJson.h"
#include "data/models/OtherSavedKeys.h"
#include "data/models/RequirementViewCounterModel.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// One face-down reward of a day's mission.
struct GameTournamentRewardModel {
    using RewardKind = MetagameTablesData::GameTournament::GameTournamentRewardType;

    bool Taken = false;
    // The slot among the face-down choices.
    std::int32_t Position = 0;
    RewardKind RewardType = RewardKind::Gold;

    bool operator==(const GameTournamentRewardModel&) const = default;

    HALVO_FIELDS(GameTournamentRewardModel, HALVO_FIELD(Taken, "Taken"), HALVO_FIELD(Position, "Position"),
                 HALVO_FIELD(RewardType, "RewardType"))
};

// One mission of the day: the generation row's number (0 for the endless one), the mission row drawn for it and
// its rewards.
struct GeneratedMissionModel {
    std::int32_t MissionID = 0;
    std::string GeneratedMissionID;
    Metagame::HeroType HeroType = Metagame::HeroType::Alesha;
    std::vector<GameTournamentRewardModel> Rewards;
    // The first reward needs no advert.
    bool CanTakeReward = false;

    bool operator==(const GeneratedMissionModel&) const = default;

    HALVO_FIELDS(GeneratedMissionModel, HALVO_FIELD(MissionID, "MissionID"),
                 HALVO_FIELD(GeneratedMissionID, "GeneratedMissionID"), HALVO_FIELD(HeroType, "HeroType"),
                 HALVO_FIELD(Rewards, "Rewards"), HALVO_FIELD(CanTakeReward, "CanTakeReward"))
};

// The player's tournament profile and places (0-based, -1 before the first list).
struct GameTournamentPlayerModel {
    static constexpr const char* DefaultName = "Player";
    static constexpr const char* DefaultIcon = "Icon_23";
    static constexpr const char* DefaultFrame = "Frame_12";

    std::string PlayerName = DefaultName;
    std::string IconID = DefaultIcon;
    std::string FrameID = DefaultFrame;
    std::int32_t Place = -1;
    std::int32_t LastPlace = -1;

    void Clear() { *this = GameTournamentPlayerModel(); }

    bool operator==(const GameTournamentPlayerModel&) const = default;

    HALVO_FIELDS(GameTournamentPlayerModel, HALVO_FIELD(PlayerName, "PlayerName"), HALVO_FIELD(IconID, "IconID"),
                 HALVO_FIELD(FrameID, "FrameID"), HALVO_FIELD(Place, "Place"), HALVO_FIELD(LastPlace, "LastPlace"))
};

// A generated opponent of the week; Index is its row in the bot rating table.
struct BotModel {
    std::string Name;
    std::string Icon;
    std::string Frame;
    std::int32_t Index = 0;
    std::int32_t Place = -1;
    std::int32_t LastPlace = -1;

    bool operator==(const BotModel&) const = default;

    HALVO_FIELDS(BotModel, HALVO_FIELD(Name, "Name"), HALVO_FIELD(Icon, "Icon"), HALVO_FIELD(Frame, "Frame"),
                 HALVO_FIELD(Index, "Index"), HALVO_FIELD(Place, "Place"), HALVO_FIELD(LastPlace, "LastPlace"))
};

// The saved weekly tournament. Ticks are date ticks of the game clock's local time.
struct GameTournamentModel {
    using ModeType = MetagameTablesData::GameTournament::GameModeType;

    // 1 to 5; 0 before the first week.
    std::int32_t WeekIndex = 0;
    ModeType Mode = ModeType::Unknown;
    // Fallback goal parameter of the day's missions.
    std::int32_t ModeParam = 0;
    std::string SpecialModifierID;
    std::vector<GeneratedMissionModel> GeneratedMissions;
    std::string EndlessMissionIDs;
    // Local midnight of the last daily generation; 0 for none.
    std::int64_t LastDailyGeneratedTicks = 0;
    // Monday 00:00 of the current week; 0 for no week yet.
    std::int64_t LastWeeklyGeneratedTicks = 0;
    // Inventory id of the week's helper.
    std::string PlayerHelperID;
    // The numbers of the won single battles, paid by the tournament screen.
    std::vector<std::int32_t> FinishedSingleMissionIDs;
    // One counter per reward currency; a won endless battle lowers each of its currencies' counters.
    std::vector<RewardCurrencyCounter> FinishedEndlessMissionCount;
    std::vector<BotModel> Bots;
    // The power around which the week's bots were chosen.
    std::int32_t CurrentPower = 0;
    GameTournamentPlayerModel TournamentPlayerModel;
    // The profile's unlock counters, absent until the controller creates the list. Boxed: the statistics hub's
    // hooks hold each counter's address, so a counter must not move when the list grows.
    std::optional<std::vector<std::shared_ptr<RequirementViewCounterModel>>> RequirementViewCounters;
    std::int32_t DebugMissionIndex = 0;
    // Set by a won endless battle so the tournament screen offers a new one.
    bool NeedEndlessMissionRefresh = false;
    OtherSavedKeys otherSavedKeys;

    // Back to a new model's values, every list emptied.
    void Clear() {
        WeekIndex = 0;
        Mode = ModeType::Unknown;
        ModeParam = 0;
        SpecialModifierID.clear();
        GeneratedMissions.clear();
        EndlessMissionIDs.clear();
        LastDailyGeneratedTicks = 0;
        LastWeeklyGeneratedTicks = 0;
        PlayerHelperID.clear();
        FinishedSingleMissionIDs.clear();
        FinishedEndlessMissionCount.clear();
        Bots.clear();
        CurrentPower = 0;
        TournamentPlayerModel.Clear();
        if (RequirementViewCounters)
            RequirementViewCounters->clear();
        DebugMissionIndex = 0;
        NeedEndlessMissionRefresh = false;
    }

    // The counters compare by their saved values.
    bool operator==(const GameTournamentModel&) const = default;

    HALVO_FIELDS(GameTournamentModel, HALVO_FIELD(WeekIndex, "WeekIndex"), HALVO_FIELD(Mode, "Mode"),
                 HALVO_FIELD(ModeParam, "ModeParam"), HALVO_FIELD(SpecialModifierID, "SpecialModifierID"),
                 HALVO_FIELD(GeneratedMissions, "GeneratedMissions"),
                 HALVO_FIELD(EndlessMissionIDs, "EndlessMissionIDs"),
                 HALVO_FIELD(LastDailyGeneratedTicks, "LastDailyGeneratedTicks"),
                 HALVO_FIELD(LastWeeklyGeneratedTicks, "LastWeeklyGeneratedTicks"),
                 HALVO_FIELD(PlayerHelperID, "PlayerHelperID"),
                 HALVO_FIELD(FinishedSingleMissionIDs, "FinishedSingleMissionIDs"),
                 HALVO_FIELD(FinishedEndlessMissionCount, "FinishedEndlessMissionCount"), HALVO_FIELD(Bots, "Bots"),
                 HALVO_FIELD(CurrentPower, "CurrentPower"), HALVO_FIELD(TournamentPlayerModel, "TournamentPlayerModel"),
                 HALVO_FIELD(RequirementViewCounters, "RequirementViewCounters"),
                 HALVO_FIELD(DebugMissionIndex, "DebugMissionIndex"),
                 HALVO_FIELD(NeedEndlessMissionRefresh, "NeedEndlessMissionRefresh"))
};

HALVO_KEEP_OTHER_SAVED_KEYS(GameTournamentModel)

} // namespace Metagame
