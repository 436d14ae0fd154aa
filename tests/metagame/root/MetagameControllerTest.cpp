/*
 * Exercises the map root without the full UI scene: handing a mission over to the battle record,
 * the events this reports, the map start with its music, and the save when the map goes. Most
 * tests create a player, then the root, and tick so that its start has read the data before they
 * ask for anything. Much depends on whether a loading window exists: with one, StartLevel loads
 * the level and the map waits for MapStart(); without one, nothing is loaded and the map starts by
 * itself.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "data/tables/HeroData.h"
#include "data/tables/LevelData.h"
#include "data/tables/RewardData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::BattleMissionInfo;
using Metagame::HeroType;
using Metagame::MissionType;
using Metagame::MetagameTablesData::HeroData;
using Metagame::MetagameTablesData::LevelData;
using Metagame::MetagameTablesData::RewardData;
using MetagameRootTesting::MapRootFixture;

class MetagameControllerTest : public MapRootFixture {
protected:
    // A mission record as the mission lists build it, on level "Level_X" with a reward row of 2 "Chest_X".
    std::shared_ptr<BattleMissionInfo> Mission(MissionType type, bool freeChestSlot = true, bool withRewardRow = true) {
        auto hero = std::make_shared<HeroData>();
        hero->SetHeroType(HeroType::Dobrynya);
        auto level = std::make_shared<LevelData>(
            TablesTest::Read<LevelData>(R"({"_id": "Level_X", "_path": "Scenes/Levels/Level_X"})"));
        auto row = std::make_shared<RewardData>(
            TablesTest::Read<RewardData>(R"({"_rewardID": "R", "_chestCount": 2, "_chestItemID": "Chest_X"})"));
        // The answer about the free slot is a function that is called after this method has
        // returned, so it captures its flag by value. Without a reward row a null pointer is
        // passed in its place.
        auto reward = std::make_shared<Game::RewardInfo>([] { return 100; }, 10, withRewardRow ? row : nullptr,
                                                         [freeChestSlot] { return freeChestSlot; }, Metagame::Price());
        // The 2 after the reward is the number that StartLevel later copies into the record's
        // PlayerHelperChargeCount.
        return std::make_shared<BattleMissionInfo>(
            "mission_x", type, [] { return 0; }, hero, reward, 2, level, 5, "name", "description", 0, nullptr, 0,
            [] { return 0; }, [] { return false; }, [](bool) {});
    }
    // Draining takes the events away, so each call returns only what was reported since the one
    // before.
    std::vector<Halvo::Testing::ReportedEvent> TutorialReports() { return Named(Drain(), "tutorial_end_step"); }
};

TEST_F(MetagameControllerTest, StartLevelHandsTheMissionOverAndTakesTheChestFromTheRewardRow) {
    struct Case {
        const char* name;
        bool freeChestSlot;
        bool withRewardRow;
        const char* chestItemID;
        std::int32_t chestCount;
    };
    // With every slot full the chest keeps its id and only the count drops to 0. Without a reward
    // row there is no id either.
    const std::vector<Case> cases = {
        {"a free chest slot", true, true, "Chest_X", 2},
        {"every chest slot full", false, true, "Chest_X", 0},
        {"no reward row", true, false, "", 0},
    };
    Player({});
    auto& root = MapRoot();
    scenario.Tick();
    ASSERT_TRUE(root.dataInited());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Leftovers of an earlier mission, so that the checks can tell replaced from untouched:
        // every value in the reward model must give way, while the tournament id on the next line
        // must survive.
        record->MissionRewardModel = {7, 8, 9, "old", 5, nullptr};
        record->MissionTournamentModel.MissionID = "tournament";
        const auto info = Mission(MissionType::Raid, test.freeChestSlot, test.withRewardRow);
        // The same root starts all three missions in turn; with no loading window it stays on the
        // map and can be asked again.
        root.StartLevel(info);
        EXPECT_EQ(record->MissionID, "mission_x");
        EXPECT_EQ(record->LevelID, "Level_X");
        EXPECT_EQ(record->MissionType, MissionType::Raid);
        EXPECT_EQ(record->HeroType, HeroType::Dobrynya);
        EXPECT_EQ(record->PlayerHelperChargeCount, 2);
        const auto& reward = record->MissionRewardModel;
        EXPECT_EQ(reward.ChestItemID, test.chestItemID);
        EXPECT_EQ(reward.ChestCount, test.chestCount);
        EXPECT_EQ(reward.GoldEnemy + reward.GoldDestructible + reward.GoldBag, 0) << "the gold starts from nothing";
        EXPECT_EQ(reward.RewardInfo, info->RewardInfo);
        EXPECT_EQ(record->MissionTournamentModel.MissionID, "tournament") << "the tournament part is left";
    }
    EXPECT_TRUE(requests->empty()) << "without a loading window nothing is loaded";
}

TEST_F(MetagameControllerTest, OnlyStoryStartsAreReportedAndOnlyWhileAtMostTenStoryMissionsAreFinished) {
    struct Case {
        MissionType type;
        int finished;
        bool reported;
    };
    // Ten finished story missions is the last count that still reports and eleven the first that
    // does not. Other mission types stay silent even at 0.
    const std::vector<Case> cases = {
        {MissionType::Story, 0, true},           {MissionType::Story, 10, true},
        {MissionType::Story, 11, false},         {MissionType::Raid, 0, false},
        {MissionType::BigRacingEvent, 0, false}, {MissionType::StaelGoldGamumu, 0, false},
    };
    Data::GlobalData& data = Player({});
    auto& root = MapRoot();
    scenario.Tick();
    // Throws away what the start itself reported, so that the first case counts only its own
    // events.
    Drain();
    for (const Case& test : cases) {
        SCOPED_TRACE(Runtime::EnumName(test.type) + ", " + std::to_string(test.finished) + " finished");
        auto& finished = data.GetGameProgress()->StorylineFinishedMissions;
        // The list is filled directly, as only its length matters here; the ids need not name
        // missions from the tables.
        finished.clear();
        for (int i = 0; i < test.finished; ++i)
            finished.push_back("finished_" + std::to_string(i));
        root.StartLevel(Mission(test.type));
        const auto reports = TutorialReports();
        ASSERT_EQ(reports.size(), test.reported ? 1u : 0u);
        if (!test.reported)
            continue;
        EXPECT_EQ(reports[0].Get<std::string>("ItemID"), "Step_start_mission_mission_x");
        EXPECT_EQ(reports[0].Get<std::string>("ItemCount"), "");
        EXPECT_EQ(reports[0].Get<std::string>("Version"), "0.0.8");
    }
}

TEST_F(MetagameControllerTest, WithALoadingWindowTheStartAsksItForTheLevelAsAMissionStart) {
    Player({});
    // The window has to exist before the root starts and before StartLevel, which hands the level
    // to it.
    Data::LoadingWindow& window = LoadingWindow();
    auto& root = MapRoot();
    scenario.Tick();
    Drain();
    root.StartLevel(Mission(MissionType::Story));
    EXPECT_TRUE(window.isSwitching());
    // The switch takes several frames to reach the load, so the request is waited for instead of
    // being expected at once.
    ASSERT_TRUE(scenario.DrainUntil([&] { return !requests->empty(); }));
    // The path comes from the `_path` of the mission's level row.
    EXPECT_EQ(requests->back(), "additive Scenes/Levels/Level_X");
    const auto starts = Named(Drain(), "mission_start");
    ASSERT_EQ(starts.size(), 1u) << "the switch reports the start";
    EXPECT_EQ(starts[0].Get<std::string>("MissionID"), "mission_x");
    EXPECT_EQ(starts[0].Get<std::int32_t>("Restart"), 0);
}

TEST_F(MetagameControllerTest, WithoutALoadingWindowTheMapStartsFromItsOwnStartAndPlaysTheMapMusicOnce) {
    Player({});
    MapRoot();
    // Five frames, though the start needs fewer, so that music started a second time would show as
    // a second entry.
    scenario.Tick(Halvo::Testing::FrameTime, 5);
    EXPECT_EQ(music->played, std::vector<std::string>{"music_map"});
}

TEST_F(MetagameControllerTest, WithALoadingWindowTheMapWaitsForItsFinishActionBeforeTheMusic) {
    Player({});
    LoadingWindow();
    auto& root = MapRoot();
    // The same five frames are enough for the music in the test above, so the silence here comes
    // from the waiting window.
    scenario.Tick(Halvo::Testing::FrameTime, 5);
    EXPECT_TRUE(music->played.empty());
    // As the window runs it once it shows the map, the map start waits for the start's data.
    root.MapStart();
    scenario.Tick();
    EXPECT_EQ(music->played, std::vector<std::string>{"music_map"});
}

TEST_F(MetagameControllerTest, WithoutAGlobalDataRootTheRootStaysInert) {
    // No Player() call comes first, so the start finds no global data and creates no storyline
    // controller. StartLevel must then return without asking for a load.
    auto& root = MapRoot();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_FALSE(root.dataInited());
    EXPECT_EQ(root.storylineController(), nullptr);
    root.StartLevel(Mission(MissionType::Story));
    EXPECT_TRUE(requests->empty());
}

TEST_F(MetagameControllerTest, TheMapSavesTheStateWhenItGoes) {
    Data::GlobalData& data = Player({});
    auto& root = MapRoot();
    scenario.Tick();
    data.GetGameProgress()->AddFinishedMission("won_on_the_way");
    // Read after the progress has changed but before the map goes, so it holds the last save. Had
    // adding the mission saved by itself, the comparison at the end would fail.
    const auto before = Stored();
    Engine::Object::Destroy(&root.sceneObject());
    scenario.Tick();
    const auto stored = Stored();
    // Checked first because an empty `stored` would differ from a filled `before`, and the
    // comparison below would then pass without a save.
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored, before) << "the change since the last save is written";
}

} // namespace
