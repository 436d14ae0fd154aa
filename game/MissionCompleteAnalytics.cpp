/*
 * Reports the end of a mission as a series of analytics events. Send gathers the values that the
 * first two events share, then runs four senders over one bundle of source pointers. The mission
 * and the statistics are checked once in Send and the senders dereference them without a test,
 * while the optional sources are tested where they are read. The values are read at the time of
 * the call, so rewards, bonus gold and the finished story mission have to be settled before it.
 */
#include "game/MissionCompleteAnalytics.h"

#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/ItemType.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Enum.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Game {

namespace {

using Analytics = Data::TarvexAnalytics;
using Metagame::MissionType;
using Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

std::string Text(std::string_view value) {
    return std::string(value);
}

std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

Halvo::Analytics::IAnalyticsEvent& Report(std::string_view name) {
    // The facade keeps the event until it dispatches it.
    return *Halvo::Analytics::HalvoAnalytics::facade().Report(Text(name));
}

// Filled once per Send, so both events carry identical values although they are built one after
// the other.
struct Common {
    std::string completeType;
    std::string missionID;
    std::string missionType;
    std::int32_t playerLevel = 0;
    std::int32_t payingPlayerType = 0;
};

// The two mission-complete events open with the same five values.
Halvo::Analytics::IAnalyticsEvent& ReportWithCommon(std::string_view name, const Common& common) {
    return Report(name)
        .AddParam(Analytics::MissionCompleteTypeParam, common.completeType)
        .AddParam(Analytics::MissionIDParam, common.missionID)
        .AddParam(Analytics::MissionTypeParam, common.missionType)
        .AddParam(Analytics::PlayerLevelParam, common.playerLevel)
        .AddParam(Analytics::PayingPlyerTypeParam, common.payingPlayerType);
}

// Looks the tournament mission up in its table by ID. The result is 0 outside a tournament and
// also for an ID without a row, so a reported 0 does not tell the two apart.
std::int32_t TournamentDifficulty(const MissionCompleteAnalytics::Sources& sources) {
    if (!sources.tournament || !sources.tables || !sources.mission)
        return 0;
    const auto& rows = sources.tables->GameTournamentMissions;
    const std::string& id = sources.mission->MissionTournamentModel.MissionID;
    const auto row = std::find_if(rows.begin(), rows.end(), [&id](const auto& r) { return r.Id() == id; });
    return row == rows.end() ? 0 : row->Difficulty();
}

// When several helpers are equipped, the inventory's order decides and the first one is reported.
// "None" stands for no equipped helper as well as for no inventory.
std::string FirstEquippedHelper(const Metagame::Inventory::Inventory* inventory) {
    if (inventory) {
        for (const auto* item : inventory->GetItemsByType(Metagame::MetagameTablesData::ItemType::PlayerHelperItem))
            if (item && item->Equiped())
                return item->ID();
    }
    return "None";
}

// The two gold figures come from different places: the collected one adds the three reward
// counters and the bonus, the maximum is worked out from the record's reward info.
void SendMissionComplete(const Common& common, const MissionCompleteAnalytics::Sources& sources) {
    const MissionProgressModel& mission = *sources.mission;
    const Statistics::PlayerStatistics& stats = *sources.statistics;
    const MissionRewardInfo& reward = mission.MissionRewardModel;
    const RewardInfo* rewardInfo = reward.RewardInfo.get();
    // TotalGold is a callable that may be unset, so it is tested before the call; without it the
    // maximum is 0.
    const std::int32_t total = rewardInfo && rewardInfo->TotalGold ? rewardInfo->TotalGold() : 0;
    // The advertisement share is rounded up on its own and then added: a total of 101 with a
    // multiplier of 0.5 gives 50.5, rounded to 51, and a maximum of 152.
    const auto goldMax =
        total + static_cast<std::int32_t>(std::ceil(sources.multiplierGoldAdsReward * static_cast<float>(total)));
    // Measured up to this call and not up to the moment the mission was decided, so time spent in
    // a window before the report counts too.
    const float playTime =
        static_cast<float>((Halvo::Core::TimeUtils::GameDateTime::Now() - stats.StartDateTime).TotalSeconds());
    const float heroPower = sources.inventory ? sources.inventory->GetHeroPower(mission.HeroType) : 0.0f;
    ReportWithCommon(Analytics::MissionCompleteEvent, common)
        .AddParam(Analytics::GoldParam, reward.GoldBag + reward.GoldEnemy + reward.GoldDestructible + stats.BonusGold)
        .AddParam(Analytics::GoldMaxParam, goldMax)
        .AddParam(Analytics::GoldBagParam, reward.GoldBag)
        .AddParam(Analytics::GoldEnemyParam, reward.GoldEnemy)
        .AddParam(Analytics::GoldDestructibleParam, reward.GoldDestructible)
        .AddParam(Analytics::BonusGoldParam, stats.BonusGold)
        .AddParam(Analytics::RevertItemsParam, Flag(stats.RevertItems))
        .AddParam(Analytics::ChestCountParam, reward.ChestCount)
        .AddParam(Analytics::MissionWhitChestCountParam, rewardInfo ? rewardInfo->GetChestCount() : 0)
        .AddParam(Analytics::MissionWhitChestItemIDParam, rewardInfo ? rewardInfo->GetChestID() : std::string())
        .AddParam(Analytics::UseBombCountParam, stats.UseBombCount)
        .AddParam(Analytics::UseHealCountParam, stats.UseHealCount)
        .AddParam(Analytics::UseReviveCountParam, stats.UseReviveCount)
        .AddParam(Analytics::PlayTimeParam, playTime)
        .AddParam(Analytics::UseAutoAttackParam, Flag(stats.UseAutoAttack))
        .AddParam(Analytics::HeroPowerParam, heroPower)
        .AddParam(Analytics::HeroIndexParam, static_cast<std::int32_t>(mission.HeroType))
        .AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
}

void SendMissionComplete2(const Common& common, const MissionCompleteAnalytics::Sources& sources) {
    const Statistics::PlayerStatistics& stats = *sources.statistics;
    // The endless flag and the modifiers are sent for other mission types as well and then show
    // whatever the record holds; the difficulty alone is tied to a tournament.
    const MissionTournamentInfo& tournament = sources.mission->MissionTournamentModel;
    ReportWithCommon(Analytics::MissionComplete2Event, common)
        .AddParam(Analytics::TotalSuperAttackCountParam, sources.totalSuperAttackAltars)
        .AddParam(Analytics::PickSuperAttackCountParam, stats.PickSuperAttackCount)
        .AddParam(Analytics::UseSuperAttackCountParam, stats.UseSuperAttackCount)
        .AddParam(Analytics::UsePlayerHelperCountParam, stats.UsePlayerHelperCount)
        .AddParam(Analytics::PickRollCountParam, stats.PickRollCount)
        .AddParam(Analytics::UseRollCountParam, stats.UseRollCount)
        .AddParam(Analytics::EnemyDamageParam, stats.EnemyDamage)
        .AddParam(Analytics::FallDamageParam, stats.FallDamage)
        .AddParam(Analytics::TrapDamageParam, stats.TrapDamage)
        .AddParam(Analytics::HelperDamageParam, stats.HelperDamage)
        .AddParam(Analytics::TournamentMissionEndlessParam, Flag(tournament.MissionEndless))
        .AddParam(Analytics::DifficultyParam, TournamentDifficulty(sources))
        .AddParam(Analytics::ModifiersIDParam, tournament.ModeModifiersID)
        .AddParam(Analytics::UsePlayerHelperParam, FirstEquippedHelper(sources.inventory))
        .AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
}

// The event goes out even without storyline statistics, then with 0 gems and no purchase.
void SendSpendResources(const Common& common, const MissionCompleteAnalytics::Sources& sources) {
    std::int32_t gems = 0;
    bool iap = false;
    if (const Metagame::StorylineStatisticsModel* storyline = sources.storylineStatistics) {
        const auto& stats = storyline->ChangeStats;
        // The first entry with this reason supplies the gems value through its Count; a list
        // without one gives 0.
        const auto chest = std::find_if(stats.begin(), stats.end(), [](const auto& entry) {
            return entry.Reason == ChangeAmountReason::BuyChestInStore;
        });
        gems = chest == stats.end() ? 0 : chest->Count;
        iap = std::any_of(stats.begin(), stats.end(),
                          [](const auto& entry) { return entry.Reason == ChangeAmountReason::BuyIAPInStore; });
    }
    Report(Analytics::SpendResourcesBeforeMissionEvent)
        .AddParam(Analytics::MissionIDParam, sources.mission->MissionID)
        .AddParam(Analytics::MissionTypeParam, common.missionType)
        .AddParam(Analytics::ReasonParam, Runtime::EnumName(ChangeAmountReason::BuyChestInStore))
        .AddParam(Analytics::GemsParam, gems)
        .AddParam(Analytics::HasIAPPurchaseParam, Flag(iap))
        .AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
    // Clearing waits until the values have been taken, so the next report covers just what was
    // recorded since this one.
    if (sources.storylineStatistics)
        sources.storylineStatistics->Clear();
}

// Expects a won story mission to be in the finished list already, since the thresholds below
// compare the count after the win.
void SendTutorialSteps(Data::MissionCompleteType type, const MissionCompleteAnalytics::Sources& sources) {
    if (!sources.gameProgress)
        return;
    const auto finished = static_cast<std::int32_t>(sources.gameProgress->StorylineFinishedMissions.size());
    const bool story = sources.mission->MissionType == MissionType::Story;
    // The step is sent for any kind of ending, also a failed or abandoned mission. After the tenth
    // win the count is 10 and the step still goes out; from 11 on it stops.
    if (finished <= 10 && story) {
        Report(Analytics::TutorialEndStepEvent)
            .AddParam(Analytics::ItemCountParam, std::string())
            .AddParam(Analytics::ItemIDParam, "Step_end_mission_" + sources.mission->MissionID)
            .AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
    }
    // Every story win adds one finished mission, so only that win reaches the count: later ends at the same count
    // must not report the tutorial again.
    if (!story || type != Data::MissionCompleteType::Success)
        return;
    // The win that brings the count to 5 sends the lite event, the one that brings it to 10 the
    // full one. Failing the next mission after five wins also reads 5, but the return above has
    // already ended the method.
    if (finished == 5)
        Report(Analytics::TutorialCompleteLiteEvent).AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
    if (finished == 10)
        Report(Analytics::TutorialCompleteEvent).AddParam(Analytics::VersionParam, Analytics::AnalyticsVersion);
}

} // namespace

void MissionCompleteAnalytics::Send(Data::MissionCompleteType type, const Sources& sources) {
    if (!sources.mission || !sources.statistics)
        return;
    const MissionProgressModel& mission = *sources.mission;
    Common common;
    // The names of the enumerators go out as text, so renaming one changes the reported value.
    common.completeType = Runtime::EnumName(type);
    // A tournament mission is reported under the ID in its tournament record, the same one the
    // difficulty lookup uses.
    common.missionID = sources.tournament ? mission.MissionTournamentModel.MissionID : mission.MissionID;
    common.missionType = Runtime::EnumName(mission.MissionType);
    common.playerLevel =
        sources.inventory ? sources.inventory->GetCarrencyCount(Metagame::CurrencyType::PlayerLevel, 0) : 0;
    common.payingPlayerType =
        sources.storeStatistics ? static_cast<std::int32_t>(sources.storeStatistics->GetPayingPlayerType()) : 0;
    SendMissionComplete(common, sources);
    SendMissionComplete2(common, sources);
    SendSpendResources(common, sources);
    SendTutorialSteps(type, sources);
}

} // namespace Game
