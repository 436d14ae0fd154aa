/*
 * Checks how tournament missions are generated, shown, rewarded and refreshed. The fixture trims
 * the sample tables, then creates a controller over a saved model that outlives it, so calling
 * Create again acts like a restart on the same save. Tests change the model directly, call
 * RefreshMissions or create the controller again, and then compare the stored missions with the
 * entries sent to the UI. Taking a reward or unlocking a helper must update those entries without
 * a refresh call from the test.
 */
#include "tests/metagame/tournament/TournamentTestSupport.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/MetagameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Metagame::Tournament::Testing {
namespace {

using MetagameTablesData::GameTournament::GameTournamentRewardType;
using State = GameTournamentMissionState;

// Adds up all entries of the currency, so an amount split over several entries counts in full; a
// currency that is absent gives 0.
std::int32_t CountOf(const Price& price, CurrencyType type) {
    std::int32_t count = 0;
    for (const PriceCurrency& currency : price.Currencies())
        if (currency.GetCurrencyType() == type)
            count += currency.Count();
    return count;
}

// Week 1 of the sample: the endless mission 0, and missions 1 to 3 (2 needs 1, 3 needs 2 and the helper); one
// mode and one modifier, so that every row finds its mission. The endless row offers Rating always and Gold twice.
class TournamentMissionsTest : public TournamentTest {
protected:
    // The caller's edit runs after the trimming, so it sees the reduced tables and can replace any
    // of the rewards set here.
    void Tables(const std::function<void(MetagameData&)>& edit = {}) {
        TournamentTest::Tables([&edit](MetagameData& data) {
            data.GameModes.resize(1);
            data.SpecialModifiers.resize(1);
            for (auto& row : data.GameTournamentMissionGeneration)
                if (row.WeekGames() == 1 && row.MissionID() == 0)
                    row.SetRewards("Rating:25\nGold:300:2");
            if (edit)
                edit(data);
        });
    }
    Controller& Create(std::uint32_t seed = 7) {
        // Tables a test has already prepared are kept; the default ones are built only when there
        // are none.
        if (!sample.tables)
            Tables();
        return TournamentTest::Create(seed);
    }
    // The reference points into the model's vector, so fetch it again after missions have been
    // regenerated.
    GeneratedMissionModel& Mission(std::int32_t id) {
        for (auto& mission : model.GeneratedMissions)
            if (mission.MissionID == id)
                return mission;
        throw std::logic_error("no mission " + std::to_string(id));
    }
    // Finds the UI entry for a mission, the counterpart of the stored one that Mission returns.
    GTMissionRefreshInfo& Entry(std::int32_t id) const {
        for (const auto& entry : controller->missionInfo().MissionInfos)
            if (entry->MissionID == id)
                return *entry;
        throw std::logic_error("no entry " + std::to_string(id));
    }
    // Keeps the stored order, so callers can compare whole lists.
    std::vector<GameTournamentRewardType> Offered(std::int32_t id) {
        std::vector<GameTournamentRewardType> types;
        for (const auto& reward : Mission(id).Rewards)
            types.push_back(reward.RewardType);
        return types;
    }
};

TEST_F(TournamentMissionsTest, TheDayIsGeneratedAtTheFirstCallAfterMidnightAndAtOnceInANewWeek) {
    Tables();
    // Marked as seen before creation, so that its absence below shows that generation removed the
    // mark.
    sample.progress.AddHaveSeenContent(EntityType::GameTournamentUnlock);
    Create();
    ASSERT_EQ(model.GeneratedMissions.size(), 4u) << "the endless row and missions 1 to 3";
    EXPECT_EQ(model.LastDailyGeneratedTicks, At(2026, 12, 30));
    EXPECT_EQ(model.Mode, sample.tables->GameModes[0].GetGameModeType());
    EXPECT_EQ(model.SpecialModifierID, sample.tables->SpecialModifiers[0].Id());
    const auto& seen = sample.progress.HaveSeenContent;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), EntityType::GameTournamentUnlock), 0) << "new again";

    // A finished mission serves as the marker: it survives while the day is unchanged and is
    // cleared by a new generation.
    model.FinishedSingleMissionIDs = {1};
    // The clock starts at 10:00, so 13.9 hours lead to 23:54, and the 0.2 hours further down add
    // 12 minutes and cross midnight.
    Pass(TimeSpan::FromHours(13.9));
    controller->DailyGenerate();
    EXPECT_EQ(model.FinishedSingleMissionIDs, std::vector<std::int32_t>{1}) << "23:54, the same day";
    Pass(TimeSpan::FromHours(0.2));
    controller->DailyGenerate();
    EXPECT_TRUE(model.FinishedSingleMissionIDs.empty()) << "00:06, the next day";
    EXPECT_EQ(model.LastDailyGeneratedTicks, At(2026, 12, 31));

    // No time passes in this part, so the date alone would not cause another generation.
    model.FinishedSingleMissionIDs = {1};
    controller->WeeklyGenerate();
    controller->DailyGenerate();
    EXPECT_TRUE(model.FinishedSingleMissionIDs.empty()) << "a new week generates its first day at once";
}

TEST_F(TournamentMissionsTest, ANumberedMissionsRewardPositionsAreAPermutation) {
    std::set<std::vector<std::int32_t>> orders;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // An empty model has no generated day, so Create draws the missions again with the new
        // seed.
        model = {};
        Create(seed);
        for (const auto& mission : model.GeneratedMissions) {
            // The endless mission has two rewards here, so it cannot hold the positions 0 to 3.
            if (mission.MissionID == 0)
                continue;
            std::vector<std::int32_t> positions;
            for (const auto& reward : mission.Rewards) {
                positions.push_back(reward.Position);
                EXPECT_FALSE(reward.Taken);
            }
            // Stored before sorting; once sorted, every valid order would look the same and the
            // set would hold one element.
            orders.insert(positions);
            std::sort(positions.begin(), positions.end());
            // The extra parentheses keep the commas of the braced list from being read as macro
            // arguments.
            EXPECT_EQ(positions, (std::vector<std::int32_t>{0, 1, 2, 3})) << "seed " << seed;
            EXPECT_TRUE(mission.CanTakeReward);
        }
    }
    // Ten seeds with three numbered missions give 30 draws from the 24 possible orders, so more
    // than 3 different ones is a modest demand.
    EXPECT_GT(orders.size(), 3u) << "the positions are drawn";
}

TEST_F(TournamentMissionsTest, TheEndlessMissionOffersRatingAlwaysAndGoldWhileItsCounterIsAboveZero) {
    Create();
    // One counter per reward of the endless row, in the row's order: Rating at 0, Gold at 1.
    ASSERT_EQ(model.FinishedEndlessMissionCount.size(), 2u);
    EXPECT_EQ(model.FinishedEndlessMissionCount[0].CurrencyType, CurrencyType::TournamentRating);
    EXPECT_EQ(model.FinishedEndlessMissionCount[0].Count, -1) << "a count of 0 is no limit";
    EXPECT_EQ(model.FinishedEndlessMissionCount[1].Count, 2);
    EXPECT_EQ(Offered(0), (std::vector{GameTournamentRewardType::Rating, GameTournamentRewardType::Gold}));
    const auto record = Entry(0).GetBattleInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->MissionEndless);
    EXPECT_EQ(CountOf(record->Reward, CurrencyType::TournamentRating), 25);
    EXPECT_EQ(CountOf(record->Reward, CurrencyType::Gold), 300);

    // Two won endless battles, as the battle writes them back; the endless mission needs mission 1.
    model.FinishedSingleMissionIDs = {1};
    // With 1 left Gold is still offered, making two rewards; with 0 left only Rating remains.
    for (const std::int32_t left : {1, 0}) {
        model.FinishedEndlessMissionCount[1].Count = left;
        // Asks the next Create to rebuild the endless offer within the same day. The flag must be
        // cleared by that, while the counters are not set back to 2.
        model.NeedEndlessMissionRefresh = true;
        Create();
        EXPECT_FALSE(model.NeedEndlessMissionRefresh);
        EXPECT_EQ(model.FinishedEndlessMissionCount[1].Count, left) << "the counters stay";
        const auto offered = Offered(0);
        EXPECT_EQ(offered.size(), left > 0 ? 2u : 1u) << left;
        EXPECT_EQ(offered[0], GameTournamentRewardType::Rating);
        EXPECT_EQ(Entry(0).Rewards.size(), offered.size());
        EXPECT_EQ(Entry(0).MissionState, State::ReadyToStart);
    }
    // After the pass with 0 left, Gold must be missing from the battle's reward as well as from
    // the offer.
    EXPECT_EQ(CountOf(Entry(0).GetBattleInfo()->Reward, CurrencyType::Gold), 0);
}

TEST_F(TournamentMissionsTest, TheStatesFollowTheRequirementsAndATakenMissionIsCollectedFirst) {
    Create();
    EXPECT_EQ(Entry(1).MissionState, State::ReadyToStart);
    EXPECT_EQ(Entry(2).MissionState, State::MissionRequirement);
    EXPECT_EQ(Entry(2).RequirementMissionID, 1);
    const auto record = Entry(1).GetBattleInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MissionNumber, 1);
    // The record carries two numbers: MissionNumber is the mission's place in the week, while
    // MissionID is the id of the generated mission.
    EXPECT_EQ(record->MissionID, Mission(1).GeneratedMissionID);
    EXPECT_EQ(record->ModeModifiersID, model.SpecialModifierID);
    EXPECT_FALSE(record->MissionEndless);
    // Checked with ASSERT, since the next line calls it.
    ASSERT_TRUE(record->NeedCheckDownloadContent);
    EXPECT_TRUE(record->NeedCheckDownloadContent());
    // The record is handed to its own callback, and the fixture notes the start.
    record->BattleStart(record);
    EXPECT_EQ(started.size(), 1u);

    // Mission 3 needs mission 2 and the helper. With 2 won, the helper is the requirement left to
    // report.
    model.FinishedSingleMissionIDs = {1, 2};
    controller->RefreshMissions();
    EXPECT_EQ(Entry(1).MissionState, State::RewardReady);
    EXPECT_TRUE(Entry(1).CanTakeReward);
    EXPECT_FALSE(Entry(1).Subscribed);
    EXPECT_EQ(Entry(3).MissionState, State::HelperRequirement) << "the week's helper is locked";

    // Mission 2 now has all its rewards taken while mission 1 is no longer finished. Both states
    // could apply, and the collected one must win.
    for (auto& reward : Mission(2).Rewards)
        reward.Taken = true;
    model.FinishedSingleMissionIDs = {};
    controller->RefreshMissions();
    EXPECT_EQ(Entry(2).MissionState, State::RewardCollected) << "before the unmet requirement";
}

TEST_F(TournamentMissionsTest, ATakeSwitchesCanTakeRewardOffAndEachRewardPaysOnce) {
    Create();
    model.FinishedSingleMissionIDs = {1};
    controller->RefreshMissions();
    // Held by reference on purpose: the takes below must change this same entry, not just send a
    // new one.
    GTMissionRefreshInfo& entry = Entry(1);
    ASSERT_EQ(entry.Rewards.size(), 4u);
    EXPECT_EQ(entry.Rewards[0].RewardType, GameTournamentRewardType::Rating);
    // A copy, because the entry's own callback is emptied by the take. It can then be called again
    // to show that the reward pays once.
    const auto take = entry.Rewards[0].TakeReward;
    ASSERT_TRUE(take);
    const std::int32_t before = Rating();
    take();
    EXPECT_EQ(Rating(), before + 15);
    // The flag goes off at the first take, yet the other three rewards can still be taken below.
    EXPECT_FALSE(Mission(1).CanTakeReward);
    EXPECT_TRUE(Mission(1).Rewards[0].Taken);
    EXPECT_TRUE(entry.Rewards[0].Taken);
    EXPECT_FALSE(entry.Rewards[0].TakeReward) << "the reused entry loses the take";
    take();
    EXPECT_EQ(Rating(), before + 15) << "a kept copy of the take pays nothing more";

    // Starts at 1 because reward 0 is already taken and its callback is empty.
    for (std::size_t i = 1; i < entry.Rewards.size(); ++i)
        entry.Rewards[i].TakeReward();
    EXPECT_EQ(entry.MissionState, State::RewardCollected);
    const auto reports = Reported(std::string(Data::TarvexAnalytics::TournamentSingleMissionRewardEvent));
    ASSERT_FALSE(reports.empty());
    // One mission was won and all of its rewards are taken, so the share is full.
    EXPECT_FLOAT_EQ(reports.back()->Get<float>(std::string(Data::TarvexAnalytics::PercentParam)), 1.0f);
}

TEST_F(TournamentMissionsTest, PercentIsZeroWhileNoNumberedMissionWasWon) {
    Create();
    const auto reports = Reported(std::string(Data::TarvexAnalytics::TournamentSingleMissionRewardEvent));
    ASSERT_FALSE(reports.empty());
    // Nothing was won, so a plain division would be 0 by 0. NaN is not equal to 0, so this
    // comparison would catch it.
    EXPECT_EQ(reports.back()->Get<float>(std::string(Data::TarvexAnalytics::PercentParam)), 0.0f);
}

TEST_F(TournamentMissionsTest, EquipCardsFillTheEquipmentCardsWithTheLowestPoolAndNeverBracelets) {
    Tables([](MetagameData& data) {
        for (auto& row : data.GameTournamentMissionGeneration)
            if (row.WeekGames() == 1 && row.MissionID() == 1)
                row.SetRewards("EquipCards:5");
    });
    // Every card type past its pools but one: that one alone has a pool.
    for (const std::string id :
         {"Currency_AleshaSwordCards", "Currency_AleshaArmorCards", "Currency_AleshaShouldersCards",
          "Currency_IlyaSwordCards", "Currency_IlyaArmorCards", "Currency_IlyaShouldersCards",
          "Currency_DobrynyaSwordCards", "Currency_DobrynyaArmorCards", "Currency_AleshaBraceletsCards",
          "Currency_IlyaBraceletsCards", "Currency_DobrynyaBraceletsCards"})
        TablesTest::Hold(sample.inventory, id, 1'000'000);
    // Starting from 0 makes the count after the take exactly the 5 cards paid.
    TablesTest::Hold(sample.inventory, "Currency_DobrynyaShouldersCards", 0);
    Create();
    model.FinishedSingleMissionIDs = {1};
    controller->RefreshMissions();
    ASSERT_EQ(Entry(1).Rewards.size(), 1u);
    Entry(1).Rewards[0].TakeReward();
    EXPECT_EQ(sample.inventory.GetCarrencyCount(CurrencyType::DobrynyaShouldersCards, -1), 5);
    // The count is still the one set above, so no card went to these bracelets.
    EXPECT_EQ(sample.inventory.GetCarrencyCount(CurrencyType::DobrynyaBraceletsCards, -1), 1'000'000);
    EXPECT_TRUE(Mission(1).Rewards[0].Taken);
}

TEST_F(TournamentMissionsTest, UnlockingTheWeeksHelperRefreshesTheMissionsThatNeedIt) {
    Create();
    // With 1 and 2 won, the locked helper is all that keeps mission 3 from starting.
    model.FinishedSingleMissionIDs = {1, 2};
    controller->RefreshMissions();
    ASSERT_EQ(Entry(3).MissionState, State::HelperRequirement);
    const std::size_t pushed = missionPushes.size();
    sample.inventory.Unlock(model.PlayerHelperID,
                            MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
    // Unlocking is followed by a refresh of this item type, which is worked off in steps; the loop
    // runs until the inventory reports that it is done.
    sample.inventory.RefreshItemsByType(MetagameTablesData::ItemType::PlayerHelperItem);
    while (!sample.inventory.IsItemRefreshed())
        sample.inventory.RefreshItems();
    // Any number of new pushes is accepted. The test does not call RefreshMissions after the
    // unlock, so they come from the controller reacting to the inventory.
    EXPECT_GT(missionPushes.size(), pushed);
    EXPECT_EQ(Entry(3).MissionState, State::ReadyToStart);
    const auto record = Entry(3).GetBattleInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->UsePlayerHelper);
    EXPECT_EQ(record->PlayerHelperID, model.PlayerHelperID);
}

} // namespace
} // namespace Metagame::Tournament::Testing
