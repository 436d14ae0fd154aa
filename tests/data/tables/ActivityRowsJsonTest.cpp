/*
 * Reads JSON text into a table row, writes the row back and requires the identical text. Each
 * entry of the case table pairs a sample text with the round trip for its row type, and a single
 * test walks through them. Because the comparison is textual, it covers stored names, field order,
 * number format and nested lists together. A field added to, renamed in or moved within a row
 * needs the same change in its sample text.
 */
#include "data/tables/BigRacingEventData.h"
#include "data/tables/BigRacingRewardData.h"
#include "data/tables/SpecialModifierData.h"
#include "data/tables/GameEventDataInfo.h"
#include "data/tables/GameEventMissionData.h"
#include "data/tables/GameEventsData.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameTournamentBotData.h"
#include "data/tables/GameTournamentBotNameData.h"
#include "data/tables/GameTournamentBotRatingData.h"
#include "data/tables/GameTournamentIconData.h"
#include "data/tables/GameTournamentMissionData.h"
#include "data/tables/GameTournamentMissionGenerationData.h"
#include "data/tables/GameTournamentWeeklyRewardData.h"
#include "data/tables/GameTournamentWeeklyTotalRatingData.h"
#include "data/tables/PeriodicalQuestData.h"
#include "data/tables/QuestsData.h"
#include "data/tables/StoryQuestData.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Metagame::MetagameTablesData {
namespace {

// Instantiated once per row type. All instances share one signature, which lets the case table
// hold them as plain function pointers although the rows have no common base.
template <typename Row> std::string RoundTrip(std::string_view json) {
    // The result is tested before use because reading can fail. A misspelt name in the text is
    // caught either way: the read fails, or the row writes its own name back and the texts differ.
    const auto row = Runtime::FromJson<Row>(json);
    // The fallback is not valid JSON and equals none of the samples, so a failed read becomes an
    // ordinary mismatch that names the row, with no null access and no early end of the loop.
    return row ? Runtime::ToJson(*row) : std::string("unreadable");
}

// Adding a row type means adding one entry here; the test body needs no change.
struct RowCase {
    // Only a label for failure messages. The type actually tested is the template argument of the
    // next field, so the two must be kept in step by hand.
    const char* type;
    // Takes a view of the sample, which is a string literal and so outlives the call.
    std::string (*roundTrip)(std::string_view);
    // Must be written exactly as the writer prints it, without spaces between tokens. Zeros, empty
    // strings and empty lists have to appear too: "_startQuest":0 and "GameEventMissionsData":[]
    // are expected back, not dropped. The \n in the raw literal of SpecialModifierData is a
    // two-character JSON escape, which is read as a line feed and must be escaped again on
    // writing. The _ticks value 864000000000 is above the 32-bit limit of 4294967295, so it comes
    // back intact only through a wider field.
    const char* json;
};

// Each text lists every stored field of its row, in declaration order, with a non-default value: a row reads it
// and writes it back unchanged only when its stored names, their order and their types are those of the tables.
const RowCase kRows[] = {
    {"DailyQuestData", RoundTrip<Quests::DailyQuestData>,
     R"({"_id":"q1","_name":"n","_description":"d","_rewardChestID":"c","_rewardCurrencyID":"gold",)"
     R"("_rewardCurrencyCount":5,"_questType":11,"_questCompleteCount":25,"_completeQuestParametr":"m",)"
     R"("_category":2,"_slot":3,"_buttonWay":7,"_missionRequirements":5,"_startQuest":1})"},
    {"WeeklyQuestData", RoundTrip<Quests::WeeklyQuestData>,
     R"({"_id":"w","_name":"","_description":"","_rewardChestID":"","_rewardCurrencyID":"",)"
     R"("_rewardCurrencyCount":0,"_questType":13,"_questCompleteCount":9,"_completeQuestParametr":"",)"
     R"("_category":1,"_slot":1,"_buttonWay":17,"_missionRequirements":0,"_startQuest":0})"},
    {"StoryQuestData", RoundTrip<Quests::StoryQuestData>,
     R"({"_id":"s","_name":"n","_description":"d","_rewardChestID":"","_rewardCurrencyID":"gems",)"
     R"("_rewardCurrencyCount":3,"_questType":21,"_questCompleteCount":1,"_completeQuestParametr":"mission_4",)"
     R"("_buttonWay":1,"_missionRequirements":4})"},
    {"CalendarQuestData", RoundTrip<Quests::CalendarQuestData>,
     R"({"_id":"c","_name":"n","_description":"d","_rewardChestID":"chest","_rewardCurrencyID":"",)"
     R"("_rewardCurrencyCount":0,"_questType":16,"_questCompleteCount":1,"_completeQuestParametr":""})"},
    {"QuestsData", RoundTrip<Quests::QuestsData>,
     R"({"_sectionQuestType":1,"_refreshType":2,"_questCurrencyType":26,"_currencyCountToReward":100,)"
     R"("_rewardChestID":"weekly_chest","_questRefreshPrice":20,"_slotsCount":4})"},
    {"GameMode", RoundTrip<GameTournament::GameMode>, R"({"_gameModeType":2,"_description":"mode_kill"})"},
    {"GameTournamentMissionData", RoundTrip<GameTournament::GameTournamentMissionData>,
     R"({"_id":"t1","_levelIndex":4,"_difficulty":2,"_playerHelperChargeCount":1,)"
     R"("_gameModes":[{"GameModeType":2,"Param":10}],"_specialModifiers":["hp_up","dmg_down"]})"},
    {"GameTournamentMissionGenerationData", RoundTrip<GameTournament::GameTournamentMissionGenerationData>,
     R"({"_weekGames":3,"_missionID":2,"_missionName":"m","_difficulty":4,"_requirementPlayerHelper":true,)"
     R"("_rewardDatas":[{"RewardType":2,"Amount":5,"Count":3}],"_requirementMissionID":1})"},
    {"GameTournamentBotData", RoundTrip<GameTournament::GameTournamentBotData>,
     R"({"_id":"bot","_power":1200,"_weeklyDayActionCount":1,"_dalySessionsCount":2,)"
     R"("_singleMissionPerSessionPersent":3,"_endlessMissionPerSessionCount":4})"},
    {"GameTournamentBotNameData", RoundTrip<GameTournament::GameTournamentBotNameData>, R"({"_name":"Foma"})"},
    {"GameTournamentBotRatingData", RoundTrip<GameTournament::GameTournamentBotRatingData>,
     R"({"_id":"bot","_power":1200,"_timeRatingData":[{"_ticks":864000000000,"_endlessRating":40,)"
     R"("_ratingMultiplier":0.25}]})"},
    {"GameTournamentIconData", RoundTrip<GameTournament::GameTournamentIconData>,
     R"({"_id":"i","_name":"n","_rare":1,"_requirementType":20,"_requirementDescription":"r","_param":3})"},
    {"GameTournamentFrameData", RoundTrip<GameTournament::GameTournamentFrameData>,
     R"({"_id":"f","_name":"n","_rare":0,"_requirementType":25,"_requirementDescription":"","_param":0})"},
    {"GameTournamentWeeklyRewardData", RoundTrip<GameTournament::GameTournamentWeeklyRewardData>,
     R"({"_position":1,"_categoryType":0,"_categoryName":"leaders","_chestType":11011,"_chestID":"t_chest"})"},
    {"GameTournamentWeeklyTotalRatingData", RoundTrip<GameTournament::GameTournamentWeeklyTotalRatingData>,
     R"({"_weekIndex":2,"_rating":900})"},
    {"SpecialModifierData", RoundTrip<GameTournament::SpecialModifierData>,
     R"({"_id":"sm","_description":"sm_desc","_param1":"EnemyHp:20","_param2":"TrapDmg:-5\nradius:3",)"
     R"("_param3":"","_param4":""})"},
    {"SpecialModifierMissionData", RoundTrip<GameTournament::SpecialModifierMissionData>,
     R"({"ModifierID":"sm","Param":4,"Count":2})"},
    {"GameEventsData", RoundTrip<Events::GameEventsData>,
     R"({"_gameEventType":3,"_name":"youth","_startDate":"01.06.2026","_endDate":"10.06.2026",)"
     R"("_premiumAccessIAPProductID":"premium","_eventsRequirements":"mission_7","_eventUrl":"https://e"})"},
    {"BigRacingEventData", RoundTrip<Events::BigRacingEventData>,
     R"({"_chapter":"c1","_chapterName":"n","_powerRequirement":300,"_poolMissionEventID":"pool1",)"
     R"("_currencyType":30})"},
    {"BigRacingRewardData", RoundTrip<Events::BigRacingRewardData>,
     R"({"_level":2,"_amountEventCurrency":50,"_commonReward":"Gold:500","_premiumReward":"epic_chest"})"},
    {"GameEventMissionData", RoundTrip<Events::GameEventMissionData>,
     R"({"_id":"e1","_missionDialogBefore":"db","_missionDialogAfter":"da","_number":1,"_poolMissionEventID":"pool1",)"
     R"("_name":"n","_description":"d","_levelIndex":6,"_missionIDRequirement":"e0","_hero":2,)"
     R"("_playerHelperChargeCount":1,"_eventCurrencyReward":15,"_rewardGold":120,"_rewardExp":30,"_rewardIndex":2,)"
     R"("_powerRequirement":450,"_difficulty":3})"},
    {"GameEventDataInfo", RoundTrip<GameEventDataInfo>,
     R"({"GameEventMissionsData":[],"BigRacingEventData":[{"_chapter":"c","_chapterName":"","_powerRequirement":0,)"
     R"("_poolMissionEventID":"p","_currencyType":33}],"BigRacingRewardData":[{"_level":1,"_amountEventCurrency":5,)"
     R"("_commonReward":"","_premiumReward":""}]})"},
};

// Covers reading and writing together, so a name changed consistently on both sides still fails,
// because the sample text keeps the stored one.
TEST(ActivityRowsJsonTest, RowsKeepTheTablesStoredNamesInOrder) {
    for (const RowCase& row : kRows) {
        // Compares characters, not addresses, since the left side is a std::string. The
        // expectation is non-fatal, so one run lists all the rows that differ, each with its
        // label.
        EXPECT_EQ(row.roundTrip(row.json), row.json) << row.type;
    }
}

} // namespace
} // namespace Metagame::MetagameTablesData
