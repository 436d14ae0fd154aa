/*
 * Reads small JSON texts into global data records and checks the fields that result. Read parses a
 * text and then lays its values over an object the test already holds, so a test can first look at
 * the defaults, or read twice into one object. Enumerations arrive as numbers and nested records
 * as nested objects.
 */
#include "data/global/MissionProgressModel.h"
#include "data/global/ModifiersInfo.h"
#include "data/global/StartSceneConfig.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Data {
namespace {

// Returns nothing because a fatal gtest assertion needs a void function. Such a failure leaves
// Read alone: the calling test goes on, and its own checks then run against an asset that was not
// filled.
template <typename Asset> void Read(std::string_view text, Asset& asset) {
    Runtime::Json document;
    ASSERT_TRUE(Runtime::ParseJson(text, document).Ok());
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(document, asset, error)) << error;
}

TEST(ModifiersInfoTest, OverridesNothingUntilSet) {
    ModifiersInfo info;
    Read(R"({"EnemyDamageModifier":2.5})", info);
    EXPECT_FALSE(info.UseModifiers);
    EXPECT_FLOAT_EQ(info.EnemyHPModifier, 1.0f);
    EXPECT_FLOAT_EQ(info.EnemyDamageModifier, 2.5f);
    EXPECT_FLOAT_EQ(info.TrapDamageModifier, 1.0f);

    // Goes into the object the first text already filled, so UseModifiers turns from false to true
    // and EnemyHPModifier moves from its default 1 to 0.5.
    Read(R"({"UseModifiers":true,"EnemyHPModifier":0.5,"TrapDamageModifier":3})", info);
    EXPECT_TRUE(info.UseModifiers);
    EXPECT_FLOAT_EQ(info.EnemyHPModifier, 0.5f);
    EXPECT_FLOAT_EQ(info.TrapDamageModifier, 3.0f);
}

TEST(StartSceneConfigTest, NamesTheStartAndMapScenesByPath) {
    StartSceneConfig config;
    EXPECT_TRUE(config.startScene().isNull());
    Read(R"({"_startScene":"Scenes/Loading/Loading","_mapScreen":"Scenes/Map/Map"})", config);
    EXPECT_EQ(config.startScene().ScenePath(), "Scenes/Loading/Loading");
    EXPECT_EQ(config.mapScene().ScenePath(), "Scenes/Map/Map");
}

TEST(MissionProgressModelTest, ReadsTheHandOverUnderItsFieldNames) {
    Game::MissionProgressModel record;
    Read(R"({"MissionID":"01_002_Mission","LevelID":"Level_01_002","MissionType":8,"HeroType":1,
             "PlayerHelperChargeCount":2,
             "MissionTournamentModel":{"MissionNumber":3,"MissionID":"t_03","MissionEndless":true,
                                       "ModeModifiersID":"mod_7","ModeParam":15,"PlayerHelperID":"helper_1"},
             "MissionRewardModel":{"GoldEnemy":4,"GoldDestructible":5,"GoldBag":6,"ChestItemID":"chest",
                                   "ChestCount":1}})",
         record);
    // The text gives 8 and 1 for the two enumerations, so renumbering these enumerators would
    // change what stored records mean and fail here.
    EXPECT_EQ(record.MissionType, Metagame::MissionType::Tournament_Mode_KillEnemy);
    EXPECT_EQ(record.HeroType, Metagame::HeroType::Dobrynya);
    EXPECT_EQ(record.PlayerHelperChargeCount, 2);
    const auto& tournament = record.MissionTournamentModel;
    EXPECT_EQ(tournament.MissionNumber, 3);
    EXPECT_EQ(tournament.MissionID, "t_03");
    EXPECT_TRUE(tournament.MissionEndless);
    EXPECT_EQ(tournament.ModeModifiersID, "mod_7");
    EXPECT_EQ(tournament.ModeParam, 15);
    EXPECT_EQ(tournament.PlayerHelperID, "helper_1");
    const auto& reward = record.MissionRewardModel;
    // The three gold amounts are checked through their sum, 4 + 5 + 6 = 15.
    EXPECT_EQ(reward.GoldEnemy + reward.GoldDestructible + reward.GoldBag, 15);
    EXPECT_EQ(reward.ChestItemID, "chest");
    EXPECT_EQ(reward.ChestCount, 1);
    EXPECT_EQ(reward.RewardInfo, nullptr) << "set by the start action, never read from a file";
}

} // namespace
} // namespace Data
