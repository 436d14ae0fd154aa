/*
 * Feeds raw table cells to the two tournament row types and checks what they store and how many
 * errors they log. Cells hold one entry per line with colon-separated parts; unusable entries are
 * dropped while good ones around them stay. Setting a cell replaces what an earlier cell left. The
 * requirement tests cover how a mission's prerequisite is worked out from its own number.
 */
#include "data/tables/GameTournamentMissionData.h"
#include "data/tables/GameTournamentMissionGenerationData.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {
namespace {

using Runtime::LogLevel;

TEST(TournamentRewardCellTest, ReadsKindAmountAndOptionalCount) {
    using R = GameTournamentRewardType;
    // The cases fix the edges: spaces, carriage returns and blank lines are ignored, kinds are
    // case-sensitive, and a number such as 2 is accepted as a kind. An unreadable count costs an
    // error but keeps the entry with count 0. The cell with both "Gold:lots" and "Metal" has two
    // unusable entries yet logs one error.
    const struct {
        const char* cell;
        std::vector<GameTournamentRewardData> expected;
        std::size_t errors;
    } cases[] = {
        {"Gold:100\nRating:5:3", {{R::Gold, 100, 0}, {R::Rating, 5, 3}}, 0},
        {"Gold:100\r\n\r\n Tickets : 2 : 1 \r\n", {{R::Gold, 100, 0}, {R::Tickets, 2, 1}}, 0},
        {"Gems:5\nScrolls:4", {{R::Scrolls, 4, 0}}, 1},
        {"Gold:lots\nMetal\nHerbage:-3", {{R::Herbage, -3, 0}}, 1},
        {"PlayerExperience:10:many", {{R::PlayerExperience, 10, 0}}, 1},
        {"2:7", {{R::Rating, 7, 0}}, 0},
        {"gold:1", {}, 1},
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        Runtime::LogCapture log;
        GameTournamentMissionGenerationData row;
        // Seeds the row with two valid rewards, so a setter that appended would leave them in
        // front of the expected list.
        row.SetRewards("Gold:1\nGold:2");
        row.SetRewards(c.cell);
        EXPECT_EQ(row.RewardDatas(), c.expected) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.cell;
    }
}

TEST(TournamentRewardCellTest, ErrorNamesTheMissionAndTheBadEntry) {
    Runtime::LogCapture log;
    GameTournamentMissionGenerationData row;
    // Week and mission are set before parsing because the error text quotes them.
    row.SetWeekGames(2);
    row.SetMissionID(4);
    row.ParseReward("Gold:10\nGems:5");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "week 2 mission 4")) << log.Messages().front();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gems:5"));
}

TEST(TournamentMissionRequirementTest, EachMissionNeedsThePreviousOneAndTheEndlessOneNeedsTheFirst) {
    // The requirement is the ID minus one, so 7 needs 6. ID 0 is the exception and needs 1, and
    // the smallest 32-bit value stays as it is, having no representable predecessor.
    const struct {
        std::int32_t missionID;
        std::int32_t requirement;
    } cases[] = {{0, 1},   {1, 0},
                 {2, 1},   {7, 6},
                 {-1, -2}, {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : cases) {
        GameTournamentMissionGenerationData row;
        row.SetMissionID(c.missionID);
        EXPECT_EQ(row.MissionID(), c.missionID);
        EXPECT_EQ(row.MissionRequirementID(), c.requirement) << c.missionID;
    }
}

TEST(TournamentMissionRequirementTest, ParsingARequirementLeavesTheMissionIdAlone) {
    GameTournamentMissionGenerationData row;
    row.SetMissionID(5);
    // Mission 5 on its own would need 4; parsing 0 applies the rule for ID 0 and gives 1.
    row.ParseRequirementMissionID(0);
    EXPECT_EQ(row.MissionID(), 5);
    EXPECT_EQ(row.MissionRequirementID(), 1);
}

TEST(TournamentMissionRequirementTest, HelperRequirementIsImportedAsANumber) {
    GameTournamentMissionGenerationData row;
    // Using 2 shows that a nonzero number other than 1 also turns the flag on.
    row.SetRequirementPlayerHelper(2);
    EXPECT_TRUE(row.RequirementUsePlayerHelper());
    row.SetRequirementPlayerHelper(0);
    EXPECT_FALSE(row.RequirementUsePlayerHelper());
}

TEST(TournamentGameModeCellTest, KeepsModesWithAnIntegerParameterInCellOrder) {
    // Repeated modes are kept in cell order, as with the two FinishTime entries, so the result
    // must not be turned into a map by mode.
    const struct {
        const char* cell;
        std::vector<GameModeMissionData> expected;
        std::size_t errors;
    } cases[] = {
        {"KillEnemy:10\nFly:3", {{GameModeType::KillEnemy, 10}}, 1},
        {"FinishTime:90\nUseHelper:2\nFinishTime:60",
         {{GameModeType::FinishTime, 90}, {GameModeType::UseHelper, 2}, {GameModeType::FinishTime, 60}},
         0},
        {"KillEnemy:ten\nFoundChest", {}, 1},
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        Runtime::LogCapture log;
        GameTournamentMissionData row;
        // The valid seed must vanish without logging, since the capture is already counting.
        row.SetGameMode("KillEnemyRange:1");
        row.SetGameMode(c.cell);
        EXPECT_EQ(row.GameModes(), c.expected) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.cell;
    }
}

TEST(TournamentModifierCellTest, KeepsEveryNonEmptyKeyAndIgnoresValues) {
    GameTournamentMissionData row;
    row.SetSpecialModifiers("old");
    // Each line is cut at its colon and trimmed: "  dmg_down : 3 " leaves "dmg_down". ":orphan"
    // has an empty key and is dropped like the blank line, while the second "hp_up" stays.
    row.SetSpecialModifiers("hp_up\n  dmg_down : 3 \n:orphan\n\nhp_up");
    EXPECT_EQ(row.SpecModifiers(), (std::vector<std::string>{"hp_up", "dmg_down", "hp_up"}));
}

} // namespace
} // namespace Metagame::MetagameTablesData::GameTournament
