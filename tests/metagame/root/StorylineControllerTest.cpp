/*
 * Tests the controller that turns storyline rows into points on the map view. Create() builds it
 * over the fixture's tables, inventory and progress, and creation already pushes a first refresh:
 * a reset, then one entry for each mission. An unfinished mission that the story has opened and
 * that has a scene also gets a full record. Some of a record's values are fixed at the refresh and
 * others are functions that read the live state, so the tests change that state before or after
 * Create() according to which kind they check.
 */
#include "metagame/root/StorylineController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "tests/metagame/root/StorylineTestSupport.h"

#include "data/tables/StorylineMissionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::BattleMissionInfo;
using Metagame::CurrencyType;
using Metagame::HeroType;
using Metagame::Price;
using Metagame::PriceCurrency;
using Metagame::StorylineController;
using Metagame::MetagameTablesData::StorylineMissionData;
using MetagameRootTesting::NotificationsRecorder;
using MetagameRootTesting::StorylineRecorder;

// A player at level 5 over the sample inventory, with a storyline table of its own: level rows 0 (playable) and 1
// (no scene), one reward row, two heroes.
class StorylineControllerTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    StorylineControllerTest() {
        // The inventory must be filled first, since SetPlayerLevel() looks up an entry in it.
        Init();
        SetPlayerLevel(5);
        storylineTables.Levels = {TablesTest::Read<Metagame::MetagameTablesData::LevelData>(
                                      R"({"_id": "Level_A", "_path": "Scenes/Levels/Level_A"})"),
                                  TablesTest::Read<Metagame::MetagameTablesData::LevelData>(R"({"_id": "Level_B"})")};
        storylineTables.Rewards = {TablesTest::Read<Metagame::MetagameTablesData::RewardData>(
            R"({"_rewardID": "Reward_0", "_chestCount": 2, "_chestItemID": "Chest_Common"})")};
        // Ilya, the hero of every test mission, stands second, so a lookup that simply took the
        // first row would be noticed.
        storylineTables.Heroes.resize(2);
        storylineTables.Heroes[0].SetHeroType(HeroType::Alesha);
        storylineTables.Heroes[1].SetHeroType(HeroType::Ilya);
    }

    void SetPlayerLevel(std::int32_t level) {
        auto* entry = inventory.GetItemByCurrencyType(CurrencyType::PlayerLevel);
        // A failed ASSERT leaves only this method; the caller goes on with the level unchanged.
        ASSERT_NE(entry, nullptr);
        // Reaches the target by adding the difference: going from 5 to 7 adds 2, and a lower
        // target would add a negative number.
        entry->Add(level - entry->Count());
    }

    // Fills in only what decides a mission's state, its point and its hero. Tests that need a
    // reward, a power or a number set them on the returned row.
    static StorylineMissionData Mission(const std::string& id, const std::string& requirement, std::int32_t playerLevel,
                                        std::int32_t levelIndex) {
        StorylineMissionData row;
        row.SetID(id);
        row.SetMissionPositionID("Point_" + id);
        row.SetMissionIDRequirement(requirement);
        row.SetPlayerLevelRequirement(playerLevel);
        row.SetLevelIndex(levelIndex);
        row.SetHero(HeroType::Ilya);
        return row;
    }

    // Without a sender the notification request has nowhere to go, so most tests pass none. The
    // last callback answers with `additional` as it is at the time of the call, which lets a test
    // change it between refreshes.
    std::unique_ptr<StorylineController> Create(Halvo::LocalNotifications::INotificationSender* sender = nullptr) {
        return std::make_unique<StorylineController>(
            storylineTables, sender, inventory, &view, progress,
            [this](const std::shared_ptr<BattleMissionInfo>& info) { started.push_back(info); },
            [this] { return additional; });
    }

    // Records point straight at the hero and level rows in here, so those two lists must not be
    // resized while a record is in use.
    Metagame::MetagameTablesData::MetagameData storylineTables;
    StorylineRecorder view;
    std::vector<std::shared_ptr<BattleMissionInfo>> started;
    std::optional<Price> additional;
};

TEST_F(StorylineControllerTest, EachMissionGetsItsStateAndOnlyAPlayableOneItsRecord) {
    progress.AddFinishedMission("done");
    storylineTables.StorylineMissions = {
        Mission("done", "", 1, 0),           // finished
        Mission("blocked", "missing", 1, 0), // its required mission is not finished
        Mission("high", "done", 7, 0),       // required mission finished, level 7 not reached
        Mission("open", "", 5, 0),           // level reached exactly
        Mission("no_row", "", 1, 9),         // no level row
        Mission("no_path", "", 1, 1),        // a level row without a scene
    };
    auto controller = Create();
    // Each entry gives the call, the point, the state and the required level, and `info` adds the
    // mission id. A missing scene does not change the state: the last two missions are still
    // Enable but get a bare `state` and no record.
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "reset",
                              "state Point_done Completed 1",
                              "state Point_blocked DisableByStory 1",
                              "info Point_high DisableByPlayer 7 high",
                              "info Point_open Enable 5 open",
                              "state Point_no_row Enable 1",
                              "state Point_no_path Enable 1",
                          }));
    // The hero is pushed for all six missions, whatever their state.
    EXPECT_EQ(view.heroes, std::vector<std::int32_t>(6, static_cast<std::int32_t>(HeroType::Ilya)));

    // A refresh rebuilds every point from the progress as it is now.
    view.calls.clear();
    progress.AddFinishedMission("open");
    controller->Refresh();
    // Stops the test before the fixed indexes below could run past the end of the list.
    ASSERT_GE(view.calls.size(), 5u);
    EXPECT_EQ(view.calls[0], "reset");
    // Index 0 is the reset, so index 4 is the fourth mission. Now that it is finished, `open` has
    // changed from an `info` entry to a bare `state`.
    EXPECT_EQ(view.calls[4], "state Point_open Completed 5");
}

TEST_F(StorylineControllerTest, WithoutAPlayerLevelEntryOrAfterDisposeNothingIsPushed) {
    storylineTables.StorylineMissions = {Mission("open", "", 1, 0)};
    // An inventory over a model that was never initialised has no player level entry. Without a
    // level no state can be worked out, so not even the reset is pushed.
    Metagame::Inventory::InventoryModel emptyModel;
    Metagame::Inventory::Inventory uninitialised{emptyModel};
    StorylineController withoutLevel(storylineTables, nullptr, uninitialised, &view, progress, nullptr, nullptr);
    EXPECT_TRUE(view.calls.empty());

    auto controller = Create();
    // One reset and one mission. The number must stay the same through the Refresh() that follows
    // Dispose().
    EXPECT_EQ(view.calls.size(), 2u);
    controller->Dispose();
    controller->Refresh();
    EXPECT_EQ(view.calls.size(), 2u) << "a disposed controller holds no view";
}

TEST_F(StorylineControllerTest, TheLevelRequirementReadsTheLevelWhenAsked) {
    struct Case {
        std::int32_t requirement;
        std::int32_t playerLevel;
        std::int32_t expected;
    };
    // A requirement of 0 or below reads as 0, one not yet reached as itself, and one that is met
    // as -1. So 7 at level 5 gives 7, while 5 at level 5 is already met and gives -1.
    const std::vector<Case> cases = {
        {0, 5, 0}, {-1, 5, 0}, {7, 5, 7}, {5, 5, -1}, {3, 5, -1}, {7, 7, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("requirement " + std::to_string(test.requirement) + ", level " + std::to_string(test.playerLevel));
        // Every case uses the same mission id, so the recorder is emptied to make sure the record
        // found below is this case's own.
        view = {};
        SetPlayerLevel(5);
        storylineTables.StorylineMissions = {Mission("m", "", test.requirement, 0)};
        auto controller = Create();
        const auto record = view.records.at("Point_m");
        // The level changes only after the record exists. In the last row, 7 at level 7, a value
        // fixed at creation would still be 7; -1 shows that the function looks the level up when
        // called.
        SetPlayerLevel(test.playerLevel);
        EXPECT_EQ(record->PlayerLevelRequirement(), test.expected);
    }
}

TEST_F(StorylineControllerTest, TheRecordCarriesTheRowTheRewardAndLiveHeroFunctions) {
    StorylineMissionData row = Mission("m", "", 1, 0);
    row.SetNumber(4);
    row.SetName("mission_name");
    row.SetDescription("mission_description");
    row.SetPlayerHelperChargeCount(3);
    row.SetRewardGold(120);
    row.SetRewardExp(40);
    row.SetRewardIndex(0);
    // Set very high so that the warning is due whatever the sample hero's power is.
    row.SetPowerRequirement(1000000);
    storylineTables.StorylineMissions = {row};
    additional = Price(PriceCurrency(CurrencyType::Emerald, 5));
    auto controller = Create();
    const auto record = view.records.at("Point_m");

    EXPECT_EQ(record->ID, "m");
    EXPECT_EQ(record->MissionType, Metagame::MissionType::Story);
    ASSERT_NE(record->HeroData, nullptr);
    // Compares addresses: the record refers to the row in the table, not to a copy of it.
    EXPECT_EQ(record->HeroData.get(), &storylineTables.Heroes[1]) << "the first row of the mission's hero";
    EXPECT_EQ(record->LevelData.get(), &storylineTables.Levels[0]);
    EXPECT_EQ(record->ScenePath(), "Scenes/Levels/Level_A");
    EXPECT_EQ(record->MissionNumber, 4);
    EXPECT_EQ(record->MissionName, "mission_name");
    EXPECT_EQ(record->MissionDescription, "mission_description");
    EXPECT_EQ(record->Difficulty, 0);
    EXPECT_EQ(record->PlayerHelperChargeCount, 3);
    EXPECT_EQ(record->MissionPower, 1000000);

    ASSERT_NE(record->RewardInfo, nullptr);
    EXPECT_EQ(record->RewardInfo->TotalGold(), storylineTables.StorylineMissions[0].GetRewardGold());
    EXPECT_EQ(record->RewardInfo->TotalExp, 40);
    EXPECT_EQ(record->RewardInfo->GetChestID(), "Chest_Common");
    EXPECT_EQ(record->RewardInfo->GetChestCount(), 2) << "the new player's chest slots are free";
    EXPECT_EQ(record->RewardInfo->AdditionalCurrenciesReward, *additional);

    // The hero functions read the inventory and the progress when the window asks.
    const auto power = inventory.GetHeroPower(HeroType::Ilya);
    EXPECT_EQ(record->HeroPower(), static_cast<std::int32_t>(power));
    EXPECT_TRUE(record->NeedShowWarningPopup()) << "the hero is far below the mission's power";
    // The flag is kept in the player's progress, not in the record, so setting it through one
    // mission silences the warning for the others as well.
    record->ToggleShowWarningPopup(true);
    EXPECT_TRUE(progress.ShownWarningPowerPopup);
    EXPECT_FALSE(record->NeedShowWarningPopup()) << "shown once";

    // The start action is the one given at creation.
    record->BattleStart(record);
    // The action is handed the record itself, so the entry collected by the fixture must be the
    // same object.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], record);

    // The additional reward is sampled at refresh: a later change reaches only the records of the next refresh.
    additional.reset();
    EXPECT_EQ(record->RewardInfo->AdditionalCurrenciesReward, Price(PriceCurrency(CurrencyType::Emerald, 5)));
    controller->Refresh();
    // Looked up again because a refresh makes a new record and does not alter the old one. With no
    // additional reward set, the new record carries an empty price.
    EXPECT_EQ(view.records.at("Point_m")->RewardInfo->AdditionalCurrenciesReward, Price());
}

TEST_F(StorylineControllerTest, TheNotificationsAreAskedForOnlyAtExactlyTheSetCountAndOnlyAtCreation) {
    struct Case {
        std::optional<std::string> setting;
        int finished;
        int expected;
    };
    // With the setting at 2 only a count of exactly 2 asks, and 3 is already too late. Without the
    // setting the count that asks is 3.
    const std::vector<Case> cases = {
        {"2", 1, 0}, {"2", 2, 1}, {"2", 3, 0}, {std::nullopt, 3, 1}, {std::nullopt, 2, 0}, {std::nullopt, 4, 0},
    };
    storylineTables.StorylineMissions = {Mission("m", "", 1, 0)};
    for (const Case& test : cases) {
        SCOPED_TRACE("setting " + test.setting.value_or("none") + ", finished " + std::to_string(test.finished));
        // Starts each case with an empty settings list, so no row is left from the case before.
        // For a case without a setting the list exists but holds nothing.
        storylineTables.Settings.emplace();
        if (test.setting)
            storylineTables.Settings->push_back(TablesTest::Read<Metagame::MetagameTablesData::SettingData>(
                R"({"_parametrID": "StartShowNotificationsPopupMission", "_value": ")" + *test.setting + R"("})"));
        progress.StorylineFinishedMissions.clear();
        for (int i = 0; i < test.finished; ++i)
            progress.AddFinishedMission("finished_" + std::to_string(i));
        NotificationsRecorder sender;
        auto controller = Create(&sender);
        // A second refresh at the same count. The expected total of 1 holds only if the request is
        // tied to creation and not to refreshing.
        controller->Refresh();
        EXPECT_EQ(sender.requests, test.expected);
    }
}

TEST_F(StorylineControllerTest, TheWeakHeroWarningShowsOnlyBelowTheMissionPowerAndUntilShown) {
    // Taken from the sample inventory instead of being written as a number, so that the cases
    // below sit exactly on the limit even if the sample data change.
    const auto power = static_cast<std::int32_t>(inventory.GetHeroPower(HeroType::Ilya));
    struct Case {
        const char* name;
        std::int32_t powerRequirement;
        bool shown;
        bool warned;
    };
    // The hero has to be strictly weaker: equal power gives no warning, and one point more on the
    // mission's side does.
    const std::vector<Case> cases = {
        {"no power asked", 0, false, false},
        {"the hero's own power", power, false, false},
        {"one above the hero", power + 1, false, true},
        {"one above, already shown", power + 1, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StorylineMissionData row = Mission("m", "", 1, 0);
        row.SetPowerRequirement(test.powerRequirement);
        storylineTables.StorylineMissions = {row};
        // Progress is shared by all the cases, so the flag is set in both directions and not only
        // where it is needed.
        progress.ShownWarningPowerPopup = test.shown;
        view = {};
        auto controller = Create();
        const auto record = view.records.at("Point_m");
        EXPECT_EQ(record->HeroPower(), power);
        EXPECT_EQ(record->NeedShowWarningPopup(), test.warned);
    }
}

} // namespace
