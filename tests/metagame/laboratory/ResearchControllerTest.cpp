/*
 * Follows a research subject from locked to collected, with the inventory, the running research
 * and the dialogs checked at each step. One research runs at a time, held in `research` as an id
 * and an end time, and the state shown for a subject is worked out from these, its level and the
 * finished missions. Tests either write that state directly with Running or start it with Press,
 * then move the scenario's clock. Buttons are pressed through the actions carried by the pushed
 * records, so old records can be pressed again to test late taps.
 */
#include "metagame/laboratory/ResearchController.h"

#include "tests/metagame/laboratory/LaboratoryTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/tables/ResearchItem.h"
#include "data/views/ResearchItemInfo.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Laboratory::Testing {
namespace {

using Halvo::Core::TimeUtils::GameDateTime;
using Runtime::TimeSpan;

class ResearchControllerTest : public LaboratoryTest {
protected:
    ResearchControllerTest() {
        // Registered before the controller is built, so the recorder is ready for its first push.
        subscription = ui->RegisterEntityRefresher<ResearchItemInfo>(EntityType::ResearchItem, &records,
                                                                     &Records<ResearchItemInfo>::Refresh);
        controller = std::make_unique<ResearchController>(ui, &progress, &tables, &inventory, ui, &research);
        // Enough missions and money for the subjects used here, so a test only has to take away
        // what it wants to be missing.
        FinishMissions(20);
        Hold("Currency_Gold", 100000);
        Hold("Currency_Herbage", 10000);
        Hold("Currency_Metal", 10000);
        Hold("Currency_Scrolls", 1000);
        Hold("Currency_Emerald", 1000);
    }
    ~ResearchControllerTest() override { controller->Dispose(); }

    void RefreshAll() { inventory.RefreshItemsByType(ItemType::ResearchItem); }
    // Refreshes all research entries first, so the record reflects the state and the clock as they
    // are now. The result refers to the recorder's storage; callers that press its buttons keep a
    // copy.
    const ResearchItemInfo& Shown(const std::string& id) {
        RefreshAll();
        return records.Of(id);
    }
    // The research of `id` running until `fromNow`.
    void Running(const std::string& id, TimeSpan fromNow) {
        // Writes the state directly: nothing is paid and no refresh is asked for. A negative
        // `fromNow` gives a research whose time has passed but which nobody has collected.
        research.ResearchID = id;
        research.SetResearchTime(GameDateTime::Now() + fromNow);
    }
    void Press(const std::string& id) {
        // Copied, because the action may cause pushes that replace the stored record while it is
        // still running.
        const ResearchItemInfo info = Shown(id);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(info.UseItemAction) << id;
        info.UseItemAction();
    }

    Records<ResearchItemInfo> records;
    Runtime::ScopedSubscription subscription;
    std::unique_ptr<ResearchController> controller;
};

TEST_F(ResearchControllerTest, ShowsEachSubjectInTheStateOfItsLevelAndTheRunningResearch) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ResearchItemState state;
        std::int32_t rowLevel;
    };
    // The row shown is the one to research next, so level 0 shows row 1 and level 1 shows row 2; a
    // fully researched subject shows row 1 again. Two missions lock the subject and three open it.
    const std::vector<Case> cases{
        {"every row researched", [&] { Hold("Research_Gold", 3); }, ResearchItemState::FullCompleted, 1},
        {"too few story missions", [&] { FinishMissions(2); }, ResearchItemState::Lock, 1},
        {"enough story missions", [&] { FinishMissions(3); }, ResearchItemState::Unlock, 1},
        {"second level", [&] { Hold("Research_Gold", 1); }, ResearchItemState::Unlock, 2},
        {"another subject runs", [&] { Running("Research_Herbage", TimeSpan::FromHours(1)); },
         ResearchItemState::Requirement, 1},
        {"this subject runs", [&] { Running("Research_Gold", TimeSpan::FromHours(1)); }, ResearchItemState::Researching,
         1},
        {"this subject's time passed", [&] { Running("Research_Gold", TimeSpan::FromMinutes(-1)); },
         ResearchItemState::Complete, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each arrangement, since the cases before it leave a level, a mission count
        // or a running research behind.
        research.Clear();
        Hold("Research_Gold", 0);
        FinishMissions(20);
        c.arrange();
        const ResearchItemInfo& info = Shown("Research_Gold");
        EXPECT_EQ(Runtime::EnumName(info.State), Runtime::EnumName(c.state));
        ASSERT_NE(info.Item, nullptr);
        EXPECT_EQ(info.Item->Level(), c.rowLevel);
    }
}

TEST_F(ResearchControllerTest, AStartPaysTheRowAndTheWaitOnTheRealClockShowsItComplete) {
    Press("Research_Gold");
    // The first row costs 500 gold and 5 scrolls, and both are taken at the start, not on
    // collecting.
    EXPECT_EQ(inventory.GetItem("Currency_Gold")->Count(), 100000 - 500);
    EXPECT_EQ(inventory.GetItem("Currency_Scrolls")->Count(), 1000 - 5);
    EXPECT_EQ(research.ResearchID, "Research_Gold");
    // An exact comparison, which needs Now() to give the same time here as it did at the press.
    EXPECT_EQ(research.ResearchTime(), GameDateTime::Now() + TimeSpan::FromHours(2));
    // From here on the records come only from queued refreshes. Shown is avoided because its own
    // refresh would hide a controller that fails to report the change.
    RefreshQueued();
    EXPECT_EQ(records.Of("Research_Gold").State, ResearchItemState::Researching);
    EXPECT_EQ(records.Of("Research_Gold").CompleteResearchTime, research.ResearchTime());
    EXPECT_EQ(records.Of("Research_Herbage").State, ResearchItemState::Requirement);

    // Stops two seconds before the end, so the tick must still find the research running.
    scenario.Advance(TimeSpan::FromHours(2) - TimeSpan::FromSeconds(2));
    scenario.Tick();
    RefreshQueued();
    EXPECT_EQ(records.Of("Research_Gold").State, ResearchItemState::Researching);

    // These two seconds reach the end time exactly, and that already counts as complete.
    scenario.Advance(TimeSpan::FromSeconds(2));
    scenario.Tick();
    RefreshQueued();
    EXPECT_EQ(records.Of("Research_Gold").State, ResearchItemState::Complete);
}

TEST_F(ResearchControllerTest, AStartWithoutTheMoneyStartsNothing) {
    Hold("Currency_Gold", 10);
    Press("Research_Gold");
    // An empty id and zero ticks together mean that no research runs. Both must be untouched, as
    // must the 10 gold.
    EXPECT_TRUE(research.ResearchID.empty());
    EXPECT_EQ(research.ResearchTime().Ticks(), 0);
    EXPECT_EQ(inventory.GetItem("Currency_Gold")->Count(), 10);
}

TEST_F(ResearchControllerTest, CollectingReportsTheGainAndRaisesTheLevel) {
    struct Case {
        const char* id;
        std::function<void()> arrange;
        std::int32_t oldParam;
        std::int32_t newParam;
        std::function<void()> check;
    };
    // A modifier is reported as a percentage, so 1.2 raised by 0.1 reads 120 to 130. The card
    // subject reports its gain instead, 0 to 15, although the held cards go from 4 to 19.
    const std::vector<Case> cases{
        {"Research_Herbage", [&] { research.HerbageModifier = 1.2f; }, 120, 130,
         [&] { EXPECT_FLOAT_EQ(research.HerbageModifier, 1.3f); }},
        {"Research_IlyaShoulders", [&] { Hold("Currency_IlyaShouldersCards", 4); }, 0, 15,
         [&] { EXPECT_EQ(inventory.GetItem("Currency_IlyaShouldersCards")->Count(), 19); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        research.Clear();
        // Cleared for each case, so the single dialog counted below belongs to this press.
        completeDialog->shown.clear();
        // Runs after Clear, so the values it sets are the ones in force when the button is
        // pressed.
        c.arrange();
        Running(c.id, TimeSpan::FromSeconds(-1));
        Press(c.id);
        ASSERT_EQ(completeDialog->shown.size(), 1u);
        EXPECT_EQ(completeDialog->shown[0].OldParam, c.oldParam);
        EXPECT_EQ(completeDialog->shown[0].NewParam, c.newParam);
        EXPECT_EQ(inventory.GetItem(c.id)->Count(), 1);
        EXPECT_TRUE(research.ResearchID.empty());
        EXPECT_EQ(research.ResearchTime().Ticks(), 0);
        c.check();
    }
}

TEST_F(ResearchControllerTest, BombDamageResearchRefreshesEveryBomb) {
    std::vector<std::string> refreshed;
    inventory.RegisterRefrefreshByItemType(ItemType::BombItem,
                                           [&](InventoryItem* entry, auto*) { refreshed.push_back(entry->ID()); });
    // Lets refreshes that are already waiting run and then drops them, so the list holds only what
    // the collecting causes.
    RefreshQueued();
    refreshed.clear();
    Running("Research_BombDamage", TimeSpan::FromSeconds(-1));
    Press("Research_BombDamage");
    RefreshQueued();
    // The exact list shows that each bomb was refreshed once, even though no bomb entry was
    // changed by the test.
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Bomb_Fire_1", "Bomb_Fire_2", "Bomb_Fire_3"}));
    EXPECT_FLOAT_EQ(research.BombModifier, 1.1f);
}

TEST_F(ResearchControllerTest, AnotherSubjectsButtonOffersToFinishTheRunningOne) {
    Running("Research_Gold", TimeSpan::FromMinutes(60));
    Press("Research_Herbage");
    ASSERT_EQ(requirementsDialog->shown.size(), 1u);
    // The dialog is about the subject that is running, not the one whose button was pressed.
    EXPECT_EQ(requirementsDialog->shown[0].Item->ID(), "Research_Gold");
    // 60 minutes at 0.25 emeralds a minute.
    EXPECT_EQ(Inventory::Inventory::GetCurrencyCount(&requirementsDialog->shown[0].Price, CurrencyType::Emerald), 15);

    requirementsDialog->confirm();
    // Confirming pays and collects the running research in one step: its level and modifier rise
    // with no further press. The pressed subject gains no level.
    EXPECT_EQ(inventory.GetItem("Currency_Emerald")->Count(), 1000 - 15);
    EXPECT_EQ(inventory.GetItem("Research_Gold")->Count(), 1);
    EXPECT_EQ(inventory.GetItem("Research_Herbage")->Count(), 0);
    EXPECT_FLOAT_EQ(research.GoldModifier, 1.1f);

    // A second confirm of the same dialog finds nothing running and charges nothing.
    requirementsDialog->confirm();
    EXPECT_EQ(inventory.GetItem("Currency_Emerald")->Count(), 1000 - 15);
    EXPECT_EQ(inventory.GetItem("Research_Gold")->Count(), 1);
}

TEST_F(ResearchControllerTest, EverySubjectHasNewsWhileAFinishedResearchWaits) {
    // Clears the news each subject has for its own unseen row, so news found later can come only
    // from a finished research.
    for (const char* id : {"Research_Gold", "Research_Herbage"})
        Shown(id).SeenNewsAction();
    RefreshQueued();
    EXPECT_FALSE(Shown("Research_Herbage").HasNews());

    // A research that is still running is not news.
    Running("Research_Gold", TimeSpan::FromSeconds(10));
    EXPECT_FALSE(Shown("Research_Herbage").HasNews());
    // One second past the end. Both subjects now have news, though only one of them has finished.
    scenario.Advance(TimeSpan::FromSeconds(11));
    EXPECT_TRUE(Shown("Research_Herbage").HasNews());
    EXPECT_TRUE(Shown("Research_Gold").HasNews());
}

TEST_F(ResearchControllerTest, SeeingARowsNewsIsRecordedOnce) {
    // A copy, so the same action can be called twice on one record.
    const ResearchItemInfo info = Shown("Research_Gold");
    EXPECT_TRUE(info.HasNews());
    info.SeenNewsAction();
    info.SeenNewsAction();
    // The second call must find the row already noted and add nothing.
    EXPECT_EQ(research.HaveSeenResearches().size(), 1u);
    EXPECT_FALSE(Shown("Research_Gold").HasNews());
    // The next level is news again.
    Hold("Research_Gold", 1);
    // Seen rows are noted by level: level 1 shows the second row, which has not been seen yet.
    EXPECT_TRUE(Shown("Research_Gold").HasNews());
}

TEST_F(ResearchControllerTest, FinishingNowCostsTheFlooredMinutesAndIsFreeBelowOneEmerald) {
    struct Case {
        TimeSpan left;
        std::int32_t emeralds;
    };
    // At 0.25 emeralds a minute, 2 minutes come to 0.5 and cost nothing, 7 come to 1.75 and cost
    // 1, and 121 come to 30.25 and cost 30.
    for (const Case& c :
         {Case{TimeSpan::FromMinutes(2), 0}, Case{TimeSpan::FromMinutes(7), 1}, Case{TimeSpan::FromMinutes(121), 30}}) {
        SCOPED_TRACE(c.left.TotalMinutes());
        research.Clear();
        Hold("Research_Gold", 0);
        Hold("Currency_Emerald", 1000);
        Running("Research_Gold", c.left);
        // The record keeps showing the row's starting price of 500 gold while the research runs;
        // the emerald cost is worked out apart from it.
        EXPECT_EQ(Inventory::Inventory::GetCurrencyCount(&Shown("Research_Gold").Price, CurrencyType::Gold), 500);
        Press("Research_Gold");
        EXPECT_EQ(inventory.GetItem("Currency_Emerald")->Count(), 1000 - c.emeralds);
        // The free case must finish the research as well, not just skip the payment.
        EXPECT_EQ(inventory.GetItem("Research_Gold")->Count(), 1);
    }
}

TEST_F(ResearchControllerTest, AStaleOrRepeatedTapNeverCollectsOrChargesTwice) {
    Running("Research_Gold", TimeSpan::FromSeconds(-1));
    // Kept for the whole test, as a button that stays on screen after the state behind it has
    // changed.
    const ResearchItemInfo complete = Shown("Research_Gold");
    complete.UseItemAction();
    // The first tap emptied the running research, so this one must not raise the level, the
    // modifier or the dialog count again.
    complete.UseItemAction();
    EXPECT_EQ(inventory.GetItem("Research_Gold")->Count(), 1);
    EXPECT_FLOAT_EQ(research.GoldModifier, 1.1f);
    EXPECT_EQ(completeDialog->shown.size(), 1u);

    // A finish-now button shown before the research ended.
    Running("Research_Herbage", TimeSpan::FromMinutes(60));
    const ResearchItemInfo running = Shown("Research_Herbage");
    running.UseItemAction();
    // A second charge would leave 970 emeralds instead of 985, and a second collection would bring
    // the level to 2.
    running.UseItemAction();
    EXPECT_EQ(inventory.GetItem("Currency_Emerald")->Count(), 1000 - 15);
    EXPECT_EQ(inventory.GetItem("Research_Herbage")->Count(), 1);

    // A collect button of a level that was already collected.
    Running("Research_Herbage", TimeSpan::FromSeconds(-1));
    // The old gold button is pressed while another finished research waits. It must neither raise
    // gold again nor collect the waiting one, so the id stays.
    complete.UseItemAction();
    EXPECT_EQ(inventory.GetItem("Research_Gold")->Count(), 1);
    EXPECT_EQ(research.ResearchID, "Research_Herbage");
}

} // namespace
} // namespace Metagame::Laboratory::Testing
