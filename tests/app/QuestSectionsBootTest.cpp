/*
 * Boots to the map with six finished missions and follows the daily and calendar quest sections
 * across one midnight. The test moves the game clock by fixed spans, plays frames so that the
 * sections can react, and reads the result from the quest models. OpenMap has to run first,
 * because the model accessors go through the pointer it fills.
 */
#include "tests/app/GameBoot.h"

#include "core/time/GameDateTime.h"
#include "data/models/CalendarQuestsModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/root/GlobalData.h"
#include "metagame/quests/QuestController.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

// The packed game on the map for a player who has finished six story missions: past the quests' unlock.
class QuestSectionsBootTest : public AppTesting::GameBoot {
protected:
    void OpenMap() {
        ASSERT_NO_FATAL_FAILURE(BootToMapAfter({"01_001_Mission", "01_002_Mission", "01_003_Mission", "01_004_Mission",
                                                "01_005_Mission", "01_006_Mission"}));
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        Metagame::MetagameController* root = nullptr;
        // The quest controller can appear some frames after the scene, so the root is looked up
        // anew on each call until it has one.
        ASSERT_TRUE(PlayUntil([&root] {
            const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
            root = roots.empty() ? nullptr : roots[0];
            return root && root->GetQuestController();
        })) << Errors();
        book = dynamic_cast<Metagame::Quests::QuestController*>(root->GetQuestController());
        ASSERT_NE(book, nullptr);
    }
    Metagame::PeriodicalQuestsModel& Daily() const { return *data->GetQuestModel()->GetDailyQuestModel(); }
    Metagame::CalendarQuestsModel& Calendar() const { return *data->GetQuestModel()->GetCalendarQuestModel(); }
    static DateTime Now() { return Halvo::Core::TimeUtils::GameDateTime::Now(); }
    std::vector<std::int32_t> CalendarCounts() const {
        std::vector<std::int32_t> counts;
        for (const auto& quest : Calendar().BaseQuests)
            counts.push_back(quest->Count);
        return counts;
    }
    // A few frames of the running game.
    void Play(int frames) {
        // The predicate counts its own calls: with frames = 5 it answers false five times and true
        // on the sixth.
        int played = 0;
        PlayUntil([&played, frames] { return ++played > frames; });
    }

    // Not owned, and null until OpenMap has run; Daily and Calendar dereference it unchecked.
    Data::GlobalData* data = nullptr;
    Metagame::Quests::QuestController* book = nullptr;
};

TEST_F(QuestSectionsBootTest, TheDailySectionTurnsOverAtMidnightAndTheCalendarCountsTheNewDayOnRegainedFocus) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(book->GetDailyQuestController(), nullptr);
    ASSERT_NE(book->GetWeeklyQuestController(), nullptr);
    ASSERT_NE(book->GetCalendarQuestController(), nullptr);
    ASSERT_NE(book->GetStoryQuestController(), nullptr);

    // Both dates are taken before the clock moves, since Now() later falls on the next day.
    const DateTime today = Now().Date();
    const DateTime midnight = today.AddDays(1);
    ASSERT_EQ(Daily().RefreshTime(), midnight);
    ASSERT_EQ(Daily().BaseQuests.size(), 4u) << "one start row per slot";
    ASSERT_EQ(Calendar().BaseQuests.size(), 7u);
    EXPECT_EQ(CalendarCounts(), std::vector<std::int32_t>(7, 1)) << "day one";
    EXPECT_EQ(Calendar().LastCheckDateTime(), today);

    // Holding the shared pointer keeps the old quest alive, so no replacement can reuse its
    // address and comparing pointers tells old from new.
    const std::shared_ptr<Metagame::PeriodicalQuestModel> first = Daily().BaseQuests[0];
    // A count other than zero, so that the zeros expected after midnight show fresh quests and not
    // untouched ones.
    first->Count = 1;
    // Started at 15:00, this advances 8 hours 59 minutes, to 23:59.
    scenario.Advance(midnight - Now() - TimeSpan::FromMinutes(1));
    Play(5);
    ASSERT_LT(Now(), midnight);
    EXPECT_EQ(Daily().BaseQuests[0], first) << "a minute before midnight the quests stay";

    // The section's timer waits in real time, which passes with the game clock.
    scenario.Advance(TimeSpan::FromMinutes(1));
    // An empty list also ends the wait, which keeps index 0 from being read out of it; the size
    // check below then reports it.
    ASSERT_TRUE(PlayUntil([this, &first] { return Daily().BaseQuests.empty() || Daily().BaseQuests[0] != first; }))
        << Errors();
    EXPECT_EQ(Daily().BaseQuests.size(), 4u);
    for (const auto& quest : Daily().BaseQuests)
        EXPECT_EQ(quest->Count, 0) << quest->QuestID;
    EXPECT_EQ(Daily().RefreshTime(), midnight.AddDays(1));
    EXPECT_EQ(CalendarCounts(), std::vector<std::int32_t>(7, 1)) << "the open map counts no day by itself";
    EXPECT_EQ(Errors(), "");

    // A frame is played after the loss and another after the return, so the game runs in both
    // states.
    Engine::PlayerLoop::SetFocus(false);
    Play(1);
    Engine::PlayerLoop::SetFocus(true);
    Play(1);
    EXPECT_EQ(CalendarCounts(), std::vector<std::int32_t>(7, 2)) << "the new day, counted once the map is back";
    EXPECT_EQ(Calendar().LastCheckDateTime(), midnight);

    // The date has not changed since the last check, so this second return must leave the counts
    // at 2.
    Engine::PlayerLoop::SetFocus(false);
    Engine::PlayerLoop::SetFocus(true);
    Play(1);
    EXPECT_EQ(CalendarCounts(), std::vector<std::int32_t>(7, 2)) << "one day counts once";
}

} // namespace
