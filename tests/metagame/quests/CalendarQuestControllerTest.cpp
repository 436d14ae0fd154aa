/*
 * Checks how the seven-day calendar counts days, restarts and reports quests that are ready to
 * take. The quest model outlives the controllers: a visit disposes the old controller and builds a
 * new one over the same model, as reopening the map would. A test sets the local time first, then
 * either makes a visit or calls CheckDateTime on the open controller, and compares the counts, the
 * last check date and the refresh time. The end of the period on an open map is tested through the
 * timer, which needs frames to run.
 */
#include "metagame/quests/CalendarQuestController.h"

#include "data/models/CalendarQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/quests/QuestSlotsRecorder.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Quests {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// Being off UTC makes the two kinds of date differ: local midnight of 31 December is 21:00 UTC on
// the 30th. A day count based on UTC dates would fail the cases set at midnight.
const TimeSpan Zone = TimeSpan::FromHours(3);

DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

// Wednesday 30 December 2026, the calendar's first day in most tests.
const DateTime DayOne = Local(2026, 12, 30, 0);

// The offset counts from zero, so Day(0, ...) is the first day and Day(6, ...) the seventh. Day(7,
// 0) is midnight on 6 January 2027, which takes the period across the end of the year. Negative
// offsets give dates before the start.
DateTime Day(int offset, int hour, int minute = 0) {
    return DayOne.AddDays(offset) + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute);
}

// The sample calendar (seven rows, targets 1 to 7) in a zone three hours east of UTC; a window registers for the
// calendar's slots. Each Visit is one stay on the map.
class CalendarQuestControllerTest : public testing::Test {
protected:
    CalendarQuestControllerTest() {
        // Comes before the statistics are built, since they take the tables by reference.
        sample.Start();
        statistics.emplace(&quests, sample.inventory, *sample.tables, sample.progress);
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        RecordQuestSlots(*ui, EntityType::CalendarQuest, slots);
        SetLocal(Day(0, 10));
    }
    ~CalendarQuestControllerTest() override { Leave(); }

    void SetLocal(DateTime local) {
        // The game clock runs on UTC, so the zone is subtracted: 10:00 local is set as 07:00 UTC.
        scenario.gameClock().Set(DateTime(local.Ticks() - Zone.Ticks(), DateTimeKind::Utc));
    }
    void Visit() {
        // The old controller has to go first. The assignment below would build the new one while
        // the old one was still alive, and would destroy the old one without disposing it.
        Leave();
        controller = std::make_unique<CalendarQuestController>(ui, sample.tables.get(), &sample.inventory, ui,
                                                               &*statistics, &Calendar(), &sample.progress);
    }
    void Leave() {
        if (controller)
            controller->Dispose();
        controller.reset();
    }
    CalendarQuestsModel& Calendar() { return *quests.GetCalendarQuestModel(); }
    std::vector<std::int32_t> Counts() {
        std::vector<std::int32_t> counts;
        for (const auto& quest : Calendar().BaseQuests)
            counts.push_back(quest->Count);
        return counts;
    }
    // Marks every held quest, so that a restart shows as fresh quests.
    void MarkHeld() {
        for (const auto& quest : Calendar().BaseQuests)
            quest->Completed = true;
    }
    bool HeldMarked() {
        for (const auto& quest : Calendar().BaseQuests)
            if (!quest->Completed)
                return false;
        // An empty calendar counts as not marked, so a test cannot pass just because there were no
        // quests to look at.
        return !Calendar().BaseQuests.empty();
    }

    Halvo::Testing::Scenario scenario{
        Halvo::Testing::Scenario::Options{DateTime(2026, 12, 30, 7, 0, 0, DateTimeKind::Utc), Zone}};
    TablesTest::SampleInventory sample;
    QuestsModel quests;
    std::optional<QuestStatistics> statistics;
    Engine::SceneObject* map = Engine::SceneObject::Create("map");
    UI::Metagame::MetaGameUIController* ui = nullptr;
    std::vector<std::optional<QuestSlotInfo>> slots;
    // Destroyed before the other members, and already disposed by the fixture's destructor at that
    // point.
    std::unique_ptr<CalendarQuestController> controller;
};

// One value fits all seven quests because a new day raises each of them, whatever its target. The
// quest with target 1 reaches 7 as well.
std::vector<std::int32_t> AllAt(std::int32_t count) {
    return std::vector<std::int32_t>(7, count);
}

TEST_F(CalendarQuestControllerTest, TheFirstVisitOnANewStateStartsDayOneWithOneQuestPerRow) {
    ASSERT_EQ(Calendar().LastSaveTime(), 0) << "a new state has never run";
    Visit();
    std::vector<std::string> held;
    for (const auto& quest : Calendar().BaseQuests)
        held.push_back(quest->QuestID);
    EXPECT_EQ(held, (std::vector<std::string>{"Calendar_01", "Calendar_02", "Calendar_03", "Calendar_04", "Calendar_05",
                                              "Calendar_06", "Calendar_07"}));
    EXPECT_EQ(Counts(), AllAt(1));
    EXPECT_EQ(Calendar().LastCheckDateTime(), DayOne);
    // Seven rows give seven days from local midnight of the first day, not from the 10:00 visit.
    EXPECT_EQ(Calendar().RefreshTime(), Day(7, 0)) << "one day per quest";

    ASSERT_EQ(slots.size(), 7u);
    for (const auto& slot : slots) {
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->PeriodicalQuestSlotCurrencyCount, 1) << "the window shows day one at once";
        EXPECT_EQ(slot->WayType, BaseQuestController::ButtonWayType::ToNowhere);
    }
}

// After the first visit at day one 10:00, the map is opened (or regains focus) at each time of `before`, then once
// more at `last`.
TEST_F(CalendarQuestControllerTest, EachNewDayCountsAGapOrThePeriodsEndRestartsAndAClockSetBackDoesNothing) {
    // Nothing leaves the counts and both dates alone, Counted adds one and moves the check date,
    // and Restarted brings new quests at 1 and moves both dates.
    enum class Outcome { Nothing, Counted, Restarted };
    struct Case {
        const char* name;
        std::vector<DateTime> before;
        DateTime last;
        Outcome outcome;
        std::int32_t count;
        bool byFocus;
    };
    // The gap between check date and today decides. From day offset 1 to 2 it is one day, so 2
    // becomes 3; from 1 to 3 it is two days, so the calendar restarts at 1. Offset 7 follows 6
    // directly but is the refresh time itself, so it restarts too. An earlier date changes
    // nothing.
    const Case cases[] = {
        {"the same day", {}, Day(0, 23, 59), Outcome::Nothing, 1, false},
        {"opened twice on the next day", {Day(1, 8)}, Day(1, 20), Outcome::Nothing, 2, true},
        {"the day after", {}, Day(1, 0), Outcome::Counted, 2, false},
        {"yesterday counted, late today", {Day(1, 9)}, Day(2, 23, 59), Outcome::Counted, 3, true},
        {"a whole day missed", {Day(1, 9)}, Day(3, 0), Outcome::Restarted, 1, false},
        {"the last day of the period",
         {Day(1, 9), Day(2, 9), Day(3, 9), Day(4, 9), Day(5, 9)},
         Day(6, 23),
         Outcome::Counted,
         7,
         true},
        {"the period's end",
         {Day(1, 9), Day(2, 9), Day(3, 9), Day(4, 9), Day(5, 9), Day(6, 9)},
         Day(7, 0),
         Outcome::Restarted,
         1,
         true},
        {"a clock set back a few hours", {}, Day(0, 2), Outcome::Nothing, 1, true},
        {"a clock set back three days", {}, Day(-3, 12), Outcome::Nothing, 1, false},
        {"a clock set back past the period's start", {Day(1, 9)}, Day(-10, 12), Outcome::Nothing, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Together with the default check date below, this makes the next visit a first one again,
        // so no case depends on the one before.
        quests.Clear();
        Calendar().SetLastCheckDateTime(DateTime());
        SetLocal(Day(0, 10));
        Visit();
        for (const DateTime& at : c.before) {
            SetLocal(at);
            Visit();
        }
        // Both dates are read before the last step, as the values that an unchanged calendar must
        // still have afterwards.
        const DateTime lastCheck = Calendar().LastCheckDateTime();
        const DateTime refresh = Calendar().RefreshTime();
        // Marking does not stop the counting: the Counted cases expect completed quests to rise as
        // well. The marks only tell the held quests from new ones.
        MarkHeld();

        SetLocal(c.last);
        if (c.byFocus)
            controller->CheckDateTime();
        else
            Visit();

        EXPECT_EQ(Counts(), AllAt(c.count));
        EXPECT_EQ(HeldMarked(), c.outcome != Outcome::Restarted) << "a restart brings fresh quests";
        EXPECT_EQ(Calendar().LastCheckDateTime(), c.outcome == Outcome::Nothing ? lastCheck : c.last.Date());
        // A restart at offset 3 expects the new end at offset 10. A counted day keeps the end that
        // was set when the period began.
        EXPECT_EQ(Calendar().RefreshTime(), c.outcome == Outcome::Restarted ? c.last.Date().AddDays(7) : refresh);
    }
}

TEST_F(CalendarQuestControllerTest, AnOldSavesLaterCopyOfTheCheckDateCountsAndIsWrittenBack) {
    Visit();
    Leave();
    // An old save kept yesterday in its older copy, and a stale date in the packed one.
    Calendar().SetLastCheckDateTime(Day(-5, 0));
    // The later of the two dates has to win. From this one to today is a single day, so the counts
    // go from 1 to 2; from the other it would be six days, and the calendar would restart at 1.
    Calendar().LastDate = Day(0, 0);
    SetLocal(Day(1, 12));
    Visit();
    EXPECT_EQ(Counts(), AllAt(2)) << "yesterday's check: one more day, no restart";
    EXPECT_EQ(Calendar().LastSaveTime(), Day(1, 0).ToBinary());
}

TEST_F(CalendarQuestControllerTest, ReachedQuestsWaitToBeTakenUntilEachIsCompleted) {
    Visit();
    // Two more days bring the counts to 3, which reaches the quests with targets 1, 2 and 3 and
    // leaves the fourth one short.
    for (int day = 1; day <= 2; ++day) {
        SetLocal(Day(day, 12));
        controller->CheckDateTime();
    }
    ASSERT_EQ(Counts(), AllAt(3));
    for (std::size_t index = 0; index < 3; ++index) {
        // Asked before each quest is marked, so the answer must stay true until the last of the
        // three is completed.
        EXPECT_TRUE(controller->HasCompletedTask()) << index << " of the targets 1 to 3 completed";
        Calendar().BaseQuests[index]->Completed = true;
    }
    EXPECT_FALSE(controller->HasCompletedTask()) << "the quests of days 4 to 7 are not reached";
}

TEST_F(CalendarQuestControllerTest, TheTimerRestartsTheCalendarWhenItsPeriodEndsOnAnOpenMap) {
    Visit();
    // Real time passes with the days: the timer waits in real time from the visit.
    for (int day = 1; day <= 6; ++day) {
        scenario.Advance(TimeSpan::FromDays(1));
        // The check runs on each of the six days, because a skipped day would restart the calendar
        // before its period ended.
        controller->CheckDateTime();
    }
    ASSERT_EQ(Counts(), AllAt(7));
    MarkHeld();

    // The visit was at 10:00, and six days later it is 10:00 again. 13 hours and 59 minutes more
    // make 23:59 on the last day.
    scenario.Advance(TimeSpan::FromHours(13) + TimeSpan::FromMinutes(59));
    scenario.Tick(1.0, 3);
    EXPECT_TRUE(HeldMarked()) << "a minute before the end";

    scenario.Advance(TimeSpan::FromMinutes(1));
    scenario.Tick(1.0, 3);
    EXPECT_FALSE(HeldMarked());
    // Seven fresh counts also rule out that the marks are gone merely because the calendar was
    // emptied.
    EXPECT_EQ(Counts(), AllAt(1));
    EXPECT_EQ(Calendar().RefreshTime(), Day(14, 0));
}

// With no calendar rows the period ends the day it starts; the calendar waits for the next check, not every frame.
TEST_F(CalendarQuestControllerTest, AnEmptyCalendarRunsNoTimer) {
    sample.tables->CalendarQuestData.clear();
    Visit();
    EXPECT_TRUE(Calendar().BaseQuests.empty());
    // Puts the saved time back to 0 after the visit. A restart during the frames below would write
    // a date again, so the 0 shows that none took place.
    Calendar().SetLastCheckDateTime(DateTime());
    scenario.Tick(1.0, 3);
    EXPECT_EQ(Calendar().LastSaveTime(), 0) << "no restart ran";
}

} // namespace
} // namespace Metagame::Quests
