/*
 * Covers the two mission records, one for story and raid battles and one for tournaments, which
 * share a base holding hero and level. The first test builds a battle record with a distinct value
 * for nearly every argument and reads each one back, calling the stored callbacks as well. The
 * second handles both kinds through base pointers and tells them apart by dynamic cast. Scene
 * paths come from the level in both records.
 */
#include "data/views/BattleMissionInfo.h"
#include "data/views/GameTournamentBattleMissionInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::HeroData;
using MetagameTablesData::LevelData;

// Returned as a shared pointer to const, because records share the hero row and the tests compare
// it by pointer identity.
std::shared_ptr<const HeroData> Hero() {
    auto hero = std::make_shared<HeroData>();
    hero->SetHeroType(HeroType::Dobrynya);
    return hero;
}

// The ID is the same for every level built here; only the path varies, and it is what ScenePath
// must return.
std::shared_ptr<const LevelData> Level(std::string path) {
    auto level = std::make_shared<LevelData>();
    level->SetID("Level_7");
    level->SetPath(std::move(path));
    return level;
}

// Every argument has its own value, so an argument landing in the wrong field shows.
TEST(MissionInfoTest, TheBattleRecordKeepsEachConstructorArgumentInItsOwnField) {
    const auto hero = Hero();
    const auto level = Level("Scenes/Levels/Level_7");
    auto reward = std::make_shared<Game::RewardInfo>([] { return 0; }, 0, nullptr, [] { return true; }, Price());
    // The lambdas below write to these locals by reference, so the record's callbacks may only be
    // called while this test is running.
    std::vector<std::string> calls;
    bool warningToggle = false;
    const auto info = std::make_shared<BattleMissionInfo>(
        "01_007_Mission", MissionType::Raid, [] { return 3; }, hero, reward, 4, level, 7, "name_term",
        "description_term", 2, [&](const std::shared_ptr<BattleMissionInfo>& started) { calls.push_back(started->ID); },
        1500, [] { return 1200; }, [] { return true; }, [&](bool value) { warningToggle = value; });

    EXPECT_EQ(info->ID, "01_007_Mission");
    EXPECT_EQ(info->MissionType, MissionType::Raid);
    // Level requirement, hero power and the warning check are stored as functions and evaluated
    // when asked, not fixed at construction.
    EXPECT_EQ(info->PlayerLevelRequirement(), 3);
    EXPECT_EQ(info->HeroData, hero);
    EXPECT_EQ(info->RewardInfo, reward);
    EXPECT_EQ(info->PlayerHelperChargeCount, 4);
    EXPECT_EQ(info->LevelData, level);
    EXPECT_EQ(info->MissionNumber, 7);
    EXPECT_EQ(info->MissionName, "name_term");
    EXPECT_EQ(info->MissionDescription, "description_term");
    EXPECT_EQ(info->Difficulty, 2);
    EXPECT_EQ(info->MissionPower, 1500);
    EXPECT_EQ(info->HeroPower(), 1200);
    EXPECT_TRUE(info->NeedShowWarningPopup());
    info->ToggleShowWarningPopup(true);
    EXPECT_TRUE(warningToggle);
    // The record is passed to its own callback, which therefore need not capture it; a captured
    // shared pointer to the record would keep it alive forever.
    info->BattleStart(info);
    EXPECT_EQ(calls, std::vector<std::string>{"01_007_Mission"});
    EXPECT_EQ(info->MissionInPointCount, 1) << "a record no map point has seen stands alone";
    EXPECT_EQ(info->ScenePath(), "Scenes/Levels/Level_7");
}

TEST(MissionInfoTest, BothRecordsAreToldApartThroughTheirCommonBase) {
    const auto hero = Hero();
    const auto level = Level("Scenes/Levels/Level_T");
    // The story record takes null for its reward and several callbacks. Construction must accept
    // that, and nothing below calls them.
    std::vector<std::shared_ptr<BaseMissionInfo>> records = {
        std::make_shared<BattleMissionInfo>(
            "story", MissionType::Story, [] { return -1; }, hero, nullptr, 0, level, 1, "", "", 0, nullptr, 0, nullptr,
            nullptr, nullptr),
        std::make_shared<GameTournamentBattleMissionInfo>(MissionType::Tournament_Mode_KillEnemy, hero, level),
    };
    for (const auto& record : records) {
        EXPECT_EQ(record->HeroData, hero);
        EXPECT_EQ(record->LevelData, level);
        EXPECT_EQ(record->ScenePath(), "Scenes/Levels/Level_T");
    }
    // Each record is cast to its own type or the other one, since a successful cast alone would
    // not prove the two types are separate.
    EXPECT_NE(dynamic_cast<BattleMissionInfo*>(records[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<GameTournamentBattleMissionInfo*>(records[0].get()), nullptr);
    auto* tournament = dynamic_cast<GameTournamentBattleMissionInfo*>(records[1].get());
    // Fatal on purpose: the lines after it dereference the pointer.
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->MissionType, MissionType::Tournament_Mode_KillEnemy);
    EXPECT_FALSE(tournament->UsePlayerHelper);
    EXPECT_TRUE(tournament->PlayerHelperID.empty());
    EXPECT_FALSE(tournament->NeedCheckDownloadContent) << "no content check unless the controller sets one";
    EXPECT_EQ(GameTournamentBattleMissionInfo(MissionType::Tournament_Mode_Racing, hero, nullptr).ScenePath(), "")
        << "a record without a level has no scene";
}

} // namespace
} // namespace Metagame
