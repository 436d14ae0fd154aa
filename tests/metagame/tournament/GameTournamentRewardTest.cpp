/*
 * Checks the end of a tournament week, its reward and renewal, and the player's icons and name.
 * Most reward tests keep the clock still and move the start of the week back, then refresh and
 * read the last pushed record. Actions are run through the callbacks inside those records, as the
 * UI would do, and their effects are read from the model, the inventory, the requirement counters
 * and the analytics reports. Creating the controller also creates the icon and frame counters, so
 * inventory and tables must be prepared before it.
 */
#include "tests/metagame/tournament/TournamentTestSupport.h"
#include "tests/common/TablesTestJson.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Metagame::Tournament::Testing {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::GameTournament::GameTournamentIconData;
using MetagameTablesData::GameTournament::RequirementType;

// Builds the row through the JSON reader, with the enum written as its number. The id is inserted
// without escaping, so it must not contain quotes or backslashes.
GameTournamentIconData Icon(const std::string& id, RequirementType type, std::int32_t param) {
    return TablesTest::Read<GameTournamentIconData>(R"({"_id": ")" + id + R"(", "_requirementType": )" +
                                                    std::to_string(static_cast<std::int32_t>(type)) +
                                                    R"(, "_param": )" + std::to_string(param) + "}");
}

class TournamentRewardTest : public TournamentTest {
protected:
    // Null when nothing was pushed or when the last push has another type.
    std::shared_ptr<GameTournamentRewardInfo> LastReward() const {
        return rewardPushes.empty() ? nullptr : std::dynamic_pointer_cast<GameTournamentRewardInfo>(rewardPushes.back());
    }
    std::shared_ptr<GameTournamentEditViewsProfileInfo> LastIcons() const {
        return iconPushes.empty() ? nullptr
                                  : std::dynamic_pointer_cast<GameTournamentEditViewsProfileInfo>(iconPushes.back());
    }
    // The week began `ago` before now.
    void Ended(std::int64_t ago) {
        // Moves the stored start of the week, not the clock; the refresh then pushes a record that
        // reflects it.
        model.LastWeeklyGeneratedTicks = Now() - ago;
        controller->RefreshRewards();
    }
    // A snapshot of counts by item id, so that two of them can be compared after the inventory has
    // changed.
    std::map<std::string, std::int32_t> Held() const {
        std::map<std::string, std::int32_t> counts;
        for (const auto& entry : sample.model.Items())
            counts[entry->ID()] = entry->Count();
        return counts;
    }
};

TEST_F(TournamentRewardTest, TheRewardIsDueAtSevenWholeDaysAndNotAtSixDaysTwentyThreeHours) {
    Create();
    ASSERT_NE(LastReward(), nullptr);
    EXPECT_FALSE(LastReward()->NeedTakeReward);
    // The sample week starts on Monday 28 December 2026, and seven days later is 4 January 2027.
    EXPECT_EQ(LastReward()->TournamentFinishTimeTicks, At(2027, 1, 4));
    ASSERT_TRUE(LastReward()->GamerRatingInfosFunc);
    // Compares addresses: the callback must return the controller's own list, not a copy of it.
    EXPECT_EQ(&LastReward()->GamerRatingInfosFunc(), &controller->GetGamerRatingInfos());

    // Multiplying before dividing matters in whole numbers: 23 * Day / 24 is 23 hours, while 23 /
    // 24 * Day would be 0.
    Ended(6 * Day + 23 * Day / 24);
    EXPECT_FALSE(LastReward()->NeedTakeReward);
    EXPECT_FALSE(LastReward()->TakeReward);
    Ended(7 * Day);
    EXPECT_TRUE(LastReward()->NeedTakeReward);
    EXPECT_TRUE(LastReward()->TakeReward);
    EXPECT_EQ(LastReward()->TournamentFinishTimeTicks, model.LastWeeklyGeneratedTicks + 7 * Day);
}

TEST_F(TournamentRewardTest, AnEndedWeekWithoutTheTutorialRenewsAtOnceWithoutAReward) {
    struct Case {
        bool step;
        bool completed;
        bool due;
    };
    // Either the tournament step or the completed tutorial is enough for a reward; with neither,
    // the week renews.
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        // The cases share one fixture, so the model and the recorded pushes and finishes are
        // emptied before each.
        model = {};
        rewardPushes.clear();
        requirements.finishes.clear();
        Create();
        sample.progress.TutorialStepsCompleted.clear();
        if (c.step)
            sample.progress.TutorialStepsCompleted.push_back(TutorialStepType::Step_Tournament_6);
        sample.progress.TutorialCompleted = c.completed;
        Ended(8 * Day);
        EXPECT_EQ(LastReward()->NeedTakeReward, c.due) << c.step << c.completed;
        EXPECT_EQ(model.WeekIndex, c.due ? 1 : 2) << c.step << c.completed;
        // A due reward leaves the old start in place. A renewal sets the Monday of the current
        // week: 8 days back from 30 December 10:00 is 22 December, and adding 7 days to that would
        // give the 29th, not the expected 28th.
        EXPECT_EQ(model.LastWeeklyGeneratedTicks, c.due ? Now() - 8 * Day : At(2026, 12, 28));
        EXPECT_TRUE(requirements.finishes.empty()) << "a renewal without a take counts no finish";
    }
}

TEST_F(TournamentRewardTest, TakingTheRewardAddsTheChestAtTheListsPlaceBeforeTheWindowAndRenewsOnce) {
    Create();
    // High enough to put the player first in the list, which is place 0.
    SetRating(100'000);
    Ended(7 * Day + Day / 2);
    // The stored place is still unset, so the take has to work out the place from the list itself.
    EXPECT_EQ(model.TournamentPlayerModel.Place, -1) << "no list was asked for";
    // Copied out of the record, because the take pushes a newer one and the same callback is
    // called twice.
    const auto take = LastReward()->TakeReward;
    ASSERT_TRUE(take);
    const auto before = Held();
    take();
    take();
    // Also tries the callback of the newest record, if it has one. Three attempts must still give
    // one finish, one chest and one renewal.
    if (LastReward()->TakeReward)
        LastReward()->TakeReward();

    EXPECT_EQ(requirements.finishes, std::vector<std::int32_t>{0}) << "the place from the list, counted once";
    const auto reports = Reported(std::string(Data::TarvexAnalytics::FinishTournamentEvent));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->Get<std::int32_t>(std::string(Data::TarvexAnalytics::ResultParam)), 0);
    ASSERT_EQ(opening->opened.size(), 1u) << "one chest";
    std::map<std::string, std::int32_t> gained;
    // Summed by id, since a chest may list the same item more than once.
    for (const auto& item : opening->opened[0]->inventoryItems)
        gained[item.ItemID] += item.AdditionalCount;
    ASSERT_FALSE(gained.empty());
    const auto after = Held();
    // An item the player did not hold before counts from 0.
    for (const auto& [id, count] : gained)
        EXPECT_EQ(after.at(id) - (before.contains(id) ? before.at(id) : 0), count) << id << " is held already";
    EXPECT_EQ(model.WeekIndex, 2) << "one renewal";
    EXPECT_EQ(model.LastWeeklyGeneratedTicks, At(2026, 12, 28));
    EXPECT_FALSE(LastReward()->NeedTakeReward);
    // The renewal also brought the rating down from 100,000.
    EXPECT_EQ(Rating(), 100);
}

TEST_F(TournamentRewardTest, APlaceOutsideTheRewardRowsGivesNoChestButRenewsTheWeekOnce) {
    // With no reward rows, every place is outside them.
    Tables([](MetagameData& data) { data.GameTournamentWeeklyRewards.resize(0); });
    Create();
    Ended(7 * Day);
    // The temporary pointer keeps the old record alive until the call ends, although the take
    // pushes a new one.
    LastReward()->TakeReward();
    EXPECT_TRUE(opening->opened.empty());
    // The finish is counted and reported even when there is no chest to give.
    EXPECT_EQ(requirements.finishes.size(), 1u);
    EXPECT_EQ(Reported(std::string(Data::TarvexAnalytics::FinishTournamentEvent)).size(), 1u);
    EXPECT_EQ(model.WeekIndex, 2);
    EXPECT_FALSE(LastReward()->NeedTakeReward);
}

TEST_F(TournamentRewardTest, ALineShowsTheChestOfItsStoredPlace) {
    Create();
    SetRating(100'000);
    const auto& first = controller->GetGamerRatingInfos();
    // Checked before the list is requested again, because the second request may fill the same
    // list. The first request stores the place, and the next one uses it to choose the chest.
    EXPECT_TRUE(first[0].ChestName.empty()) << "no stored place on the first request";
    const auto& second = controller->GetGamerRatingInfos();
    ASSERT_TRUE(second[0].GetChestFillingInfo);
    EXPECT_NE(second[0].GetChestFillingInfo(), nullptr);
    EXPECT_FALSE(second[0].ChestName.empty());
}

TEST_F(TournamentRewardTest, CountersStartFromWhatThePlayerHoldsAndLockOnlyBelowTheirParam) {
    Tables([](MetagameData& data) {
        // The order gives the view indexes used below: None 0, Mine 1, Equip 2, Helpers 3, Win 4
        // and Missing 5.
        data.GameTournamentIcons = {Icon("None", RequirementType::None, 5),
                                    Icon("Mine", RequirementType::UpgradeMine, 5),
                                    Icon("Equip", RequirementType::UpgradeEquip, 5),
                                    Icon("Helpers", RequirementType::PlayerHelperCount, 1),
                                    Icon("Win", RequirementType::Win, 5),
                                    Icon("Missing", RequirementType::Win, 5)};
    });
    // Adds the difference to each item's present count, so the items end at the given counts and
    // those beyond the list at 0. For example, an item at 3 with a target of 5 gets 2.
    const auto hold = [this](ItemType type, std::vector<std::int32_t> counts) {
        auto items = sample.inventory.GetItemsByType(type);
        // Inside a lambda a failed ASSERT leaves only the lambda, so the test itself would go on.
        ASSERT_GE(items.size(), counts.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->Add((i < counts.size() ? counts[i] : 0) - items[i]->Count());
    };
    hold(ItemType::MetalBuilding, {5});
    // Clears all equipment first, walking the item types by number, so that the sum below comes
    // from the next two lines alone. It relies on these types being numbered in a row.
    for (int type = static_cast<int>(ItemType::AleshaWeaponItem);
         type <= static_cast<int>(ItemType::DobrynyaShouldersItem); ++type)
        hold(static_cast<ItemType>(type), {});
    hold(ItemType::AleshaWeaponItem, {2});
    // Together with the 2 above this gives the Equip counter of 6.
    hold(ItemType::DobrynyaShouldersItem, {4});
    sample.inventory.Unlock("Helper_Wolf", MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
    // Present before Create, with a count that could not come from the inventory, to show that
    // existing counters are not overwritten.
    requirements.counters["Win"] = {RequirementType::Win, {9, true}, nullptr};
    Create();
    EXPECT_EQ(requirements.registrations, 1);
    // Removed after Create, which would otherwise have added it, so that the refresh meets an icon
    // without a counter.
    requirements.counters.erase("Missing");
    EXPECT_EQ(requirements.counters.at("None").counter.Count, 0);
    EXPECT_EQ(requirements.counters.at("Mine").counter.Count, 5);
    EXPECT_EQ(requirements.counters.at("Equip").counter.Count, 6);
    EXPECT_EQ(requirements.counters.at("Helpers").counter.Count, 1);
    EXPECT_EQ(requirements.counters.at("Win").counter.Count, 9) << "an existing counter is kept";
    EXPECT_TRUE(requirements.counters.contains("Frame_12")) << "the frames have their counters";

    controller->RefreshEditIconProfile();
    auto views = LastIcons()->ViewInfos;
    ASSERT_EQ(views.size(), 6u);
    EXPECT_FALSE(views[0].Locked) << "None is never locked";
    EXPECT_FALSE(views[1].Locked) << "5 of 5";
    EXPECT_FALSE(views[5].Locked) << "no counter";
    EXPECT_FALSE(views[5].SeenAction);
    // The count is shown as it is, 6 of 5, and not cut to the maximum.
    EXPECT_EQ(views[2].Param, 6);
    EXPECT_EQ(views[2].MaxParam, 5);

    // 4 is below the 5 that Mine asks for, so the icon locks again.
    requirements.Count("Mine", 4);
    views = LastIcons()->ViewInfos;
    EXPECT_TRUE(views[1].Locked) << "a changed count re-sends the record";
    EXPECT_FALSE(views[1].Seen);
    // Marks the counter as seen and sends a new record; the local copy of the views keeps this
    // callback valid meanwhile.
    views[1].SeenAction();
    EXPECT_TRUE(requirements.counters.at("Mine").counter.Seen);
    EXPECT_TRUE(LastIcons()->ViewInfos[1].Seen);

    const std::size_t pushed = iconPushes.size();
    LastIcons()->UseViewAction(1);
    EXPECT_EQ(model.TournamentPlayerModel.IconID, "Mine") << "a locked icon may be used";
    EXPECT_EQ(LastIcons()->CurrentViewID, "Mine");
    EXPECT_TRUE(LastIcons()->ViewInfos[1].Used);
    // The table has six icons, so valid indexes run from 0 to 5. The one new push comes from the
    // use of icon 1 above.
    controller->UseIcon(6);
    controller->UseIcon(-1);
    EXPECT_EQ(iconPushes.size(), pushed + 1) << "indexes outside the table do nothing";
    controller->Dispose();
    // Disposing must take back the single registration made at creation.
    EXPECT_EQ(requirements.unregistrations, 1);
    controller.reset();
}

// The report packs the unlocked icons into a 32-bit number, one bit per row, and the rows wrap
// round after 32. Row 0 and row 32 both use bit 0, so either one alone gives the value 1.
TEST_F(TournamentRewardTest, WithFortyIconsRowsZeroAndThirtyTwoShareABitOfHasItem) {
    Tables([](MetagameData& data) {
        data.GameTournamentIcons.clear();
        for (int i = 0; i < 40; ++i)
            data.GameTournamentIcons.push_back(Icon("I" + std::to_string(i), RequirementType::Win, 5));
    });
    Create();
    for (const int unlocked : {0, 32}) {
        // Exactly one icon reaches its 5; the others stay at 0 and are locked.
        for (int i = 0; i < 40; ++i)
            requirements.counters.at("I" + std::to_string(i)).counter.Count = i == unlocked ? 5 : 0;
        model.TournamentPlayerModel.IconID = "I32";
        controller->RefreshEditIconProfile();
        const auto reports = Reported(std::string(Data::TarvexAnalytics::TournamentIconStatisticsEvent));
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back()->Get<std::int32_t>(std::string(Data::TarvexAnalytics::HasItemParam)), 1)
            << "row " << unlocked;
        // The equipped icon is sent as its row index, so 32 does not wrap here.
        EXPECT_EQ(reports.back()->Get<std::int32_t>(std::string(Data::TarvexAnalytics::EquipItemParam)), 32);
        EXPECT_EQ(reports.back()->Get<std::string>(std::string(Data::TarvexAnalytics::ItemIDParam)), "I32");
    }
}

TEST_F(TournamentRewardTest, ARenameResendsTheNameAndTheRewardRecords) {
    Create();
    const std::size_t names = namePushes.size();
    const std::size_t rewards = rewardPushes.size();
    // The local pointer keeps this record alive while its own callback pushes the next one.
    auto record = std::dynamic_pointer_cast<GameTournamentEditNameProfileInfo>(namePushes.back());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Name, "Player");
    record->ChangeName("Ivan");
    EXPECT_EQ(model.TournamentPlayerModel.PlayerName, "Ivan");
    EXPECT_EQ(namePushes.size(), names + 1);
    // The reward record is sent again along with the name, exactly once each.
    EXPECT_EQ(rewardPushes.size(), rewards + 1);
    EXPECT_EQ(std::dynamic_pointer_cast<GameTournamentEditNameProfileInfo>(namePushes.back())->Name, "Ivan");
}

TEST_F(TournamentRewardTest, TheWeekTimerRefreshesTheRewardWhenTheWeekEnds) {
    Create();
    ASSERT_TRUE(controller->weekTimerRunning());
    // From Wednesday 10:00, 109 hours lead to Sunday 23:00, one hour before the week ends. Two
    // more hours pass the end, and no refresh is called by the test.
    Pass(TimeSpan::FromHours(4 * 24 + 13));
    EXPECT_FALSE(LastReward()->NeedTakeReward);
    Pass(TimeSpan::FromHours(2));
    EXPECT_TRUE(LastReward()->NeedTakeReward) << "Monday 01:00";
    // Once the reward is due, the timer has nothing left to wait for and must have stopped.
    EXPECT_FALSE(controller->weekTimerRunning());
}

} // namespace
} // namespace Metagame::Tournament::Testing
