/*
 * Checks what StartGameTournamentLevel writes into the shared start record and when it leads to a
 * scene request. The tests build the map root, let a frame run its start and then pass in a filled
 * mission. Where the handover is examined, the record is first filled with a story start's values,
 * so a field that was not rewritten stands out. The surroundings differ by test: player data
 * without a loading window, both of them, or no player data.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "data/models/CurrencyType.h"
#include "data/tables/HeroData.h"
#include "data/tables/LevelData.h"
#include "data/views/GameTournamentBattleMissionInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::CurrencyType;
using Metagame::GameTournamentBattleMissionInfo;
using Metagame::HeroType;
using Metagame::MissionType;
using Metagame::Price;
using Metagame::PriceCurrency;
using Metagame::MetagameTablesData::HeroData;
using Metagame::MetagameTablesData::LevelData;
using MetagameRootTesting::MapRootFixture;

class TournamentStartTest : public MapRootFixture {
protected:
    // The tournament mission as the tournament controller fills it, on level "Level_T" for Ilya.
    static std::shared_ptr<GameTournamentBattleMissionInfo> Mission(bool usePlayerHelper, bool endless) {
        auto hero = std::make_shared<HeroData>();
        hero->SetHeroType(HeroType::Ilya);
        auto level = std::make_shared<LevelData>();
        level->SetID("Level_T");
        level->SetPath("Scenes/Levels/Level_T");
        auto info =
            std::make_shared<GameTournamentBattleMissionInfo>(MissionType::Tournament_Mode_KillEnemy, hero, level);
        // The endless mission has number 0 and a reward of 300 gold, the numbered one has 4 and a
        // default price, so both kinds of reward are compared after the start.
        info->MissionNumber = endless ? 0 : 4;
        info->MissionID = "GT_mission_4";
        info->ModeModifiersID = "modifier_fog";
        info->MissionEndless = endless;
        info->ModeParam = 25;
        info->UsePlayerHelper = usePlayerHelper;
        // The helper's id is filled in even when the flag is false. The start then has to hand
        // over an empty id, which shows that the flag decides and not the id.
        info->PlayerHelperID = "helper_owl";
        info->PlayerHelperChargeCount = 3;
        if (endless)
            info->Reward = Price(PriceCurrency(CurrencyType::Gold, 300));
        return info;
    }

    // What a story start left in the record before the tournament start.
    void StoryStartLeft() {
        record->MissionID = "01_003_Mission";
        record->LevelID = "Level_3";
        record->MissionType = MissionType::Story;
        record->HeroType = HeroType::Dobrynya;
        record->PlayerHelperChargeCount = 1;
        auto reward = std::make_shared<Game::RewardInfo>([] { return 100; }, 10, nullptr, [] { return true; }, Price());
        // The gold fields hold 7, 8 and 9, a sum of 24, so the later check for a sum of 0 fails if
        // they are left as they are.
        record->MissionRewardModel = {7, 8, 9, "Chest_X", 2, reward};
        record->MissionTournamentModel = {9, "GT_old", true, "modifier_old", 1, Price(), "helper_old"};
    }
};

TEST_F(TournamentStartTest, TheStartHandsTheTournamentMissionOverWithoutThePreviousChest) {
    struct Case {
        const char* name;
        bool usePlayerHelper;
        bool endless;
        const char* handedHelper;
    };
    const std::vector<Case> cases = {
        {"a numbered mission with its helper", true, false, "helper_owl"},
        {"a numbered mission without a helper", false, false, ""},
        {"the endless mission without a helper", false, true, ""},
    };
    Player({});
    auto& root = MapRoot();
    scenario.Tick();
    ASSERT_TRUE(root.dataInited());
    // What the root's own start reported is dropped here, so the event check inside the loop sees
    // just the tournament starts.
    Drain();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one root and one record. Without refilling it here, the second case
        // would find the first case's tournament values and a skipped write would go unnoticed.
        StoryStartLeft();
        const auto info = Mission(test.usePlayerHelper, test.endless);
        root.StartGameTournamentLevel(info);

        EXPECT_EQ(record->MissionID, "GT_mission_4") << "the previous start's mission is not reported again";
        EXPECT_EQ(record->LevelID, "Level_T");
        EXPECT_EQ(record->MissionType, MissionType::Tournament_Mode_KillEnemy);
        EXPECT_EQ(record->HeroType, HeroType::Ilya);
        // The charge count is handed over in all three cases, also where the helper's id is left
        // empty.
        EXPECT_EQ(record->PlayerHelperChargeCount, 3);

        const auto& tournament = record->MissionTournamentModel;
        EXPECT_EQ(tournament.MissionNumber, test.endless ? 0 : 4);
        EXPECT_EQ(tournament.MissionID, "GT_mission_4");
        EXPECT_EQ(tournament.MissionEndless, test.endless);
        EXPECT_EQ(tournament.ModeModifiersID, "modifier_fog");
        EXPECT_EQ(tournament.ModeParam, 25);
        EXPECT_EQ(tournament.Reward, info->Reward);
        EXPECT_EQ(tournament.PlayerHelperID, test.handedHelper);

        const auto& reward = record->MissionRewardModel;
        EXPECT_EQ(reward.GoldEnemy + reward.GoldDestructible + reward.GoldBag, 0) << "the gold starts from nothing";
        EXPECT_EQ(reward.ChestItemID, "") << "no chest of the previous start is granted";
        EXPECT_EQ(reward.ChestCount, 0);
        EXPECT_EQ(reward.RewardInfo, nullptr);

        EXPECT_TRUE(Named(Drain(), "tutorial_end_step").empty()) << "tournament starts are never reported";
    }
    // The list is not cleared between cases, so this covers all three starts.
    EXPECT_TRUE(requests->empty()) << "without a loading window nothing is loaded";
}

TEST_F(TournamentStartTest, WithALoadingWindowTheStartAsksItForTheTournamentLevel) {
    Player({});
    Data::LoadingWindow& window = LoadingWindow();
    auto& root = MapRoot();
    scenario.Tick();
    root.StartGameTournamentLevel(Mission(true, false));
    EXPECT_TRUE(window.isSwitching());
    // The window is switching as soon as the call returns, but the scene request may take further
    // frames. The assertion also guards back() below, which must not be called on an empty list.
    ASSERT_TRUE(scenario.DrainUntil([&] { return !requests->empty(); }));
    // The request is made from the level's path, not from its ID.
    EXPECT_EQ(requests->back(), "additive Scenes/Levels/Level_T");
}

TEST_F(TournamentStartTest, WithoutAGlobalDataRootNothingIsHandedOver) {
    // Player() is left out on purpose: that leaves the root without global data, and the record
    // must stay as StoryStartLeft filled it.
    auto& root = MapRoot();
    scenario.Tick();
    StoryStartLeft();
    root.StartGameTournamentLevel(Mission(true, false));
    EXPECT_EQ(record->MissionID, "01_003_Mission");
    EXPECT_EQ(record->MissionRewardModel.ChestCount, 2);
    EXPECT_TRUE(requests->empty());
}

} // namespace
