/*
 * Checks which fields of two mission records change when they are reset or overridden, and which
 * must survive. For GameModifiers, Resrt returns the factors to 1 and ApplyTotalModifiers copies
 * three values into the totals. For PlayerStatistics, Clear empties the counts and stamps a new
 * start time. The tests first give the fields other values, so that a field left out of the reset
 * shows up.
 */
#include "data/global/PlayerStatistics.h"
#include "game/shared/GameModifiers.h"

#include "tests/common/Scenario.h"

#include "core/time/GameDateTime.h"
#include "data/global/ModifiersInfo.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(GameModifiersTest, ResrtPutsEveryFactorBackButKeepsThePetFlag) {
    GameModifiers modifiers;
    modifiers.PlayerLevelEnemyHPModifier = 2.0f;
    modifiers.SpecialTrapDamageModifier = 1.5f;
    modifiers.TotalTrapDamageModifier = 3.0f;
    modifiers.EnemyWithoutPetDamageModifier = 0.5f;
    // Set to true so that a reset to false would be noticed.
    modifiers.EnemyWithPet = true;

    modifiers.Resrt();

    EXPECT_FLOAT_EQ(modifiers.PlayerLevelEnemyHPModifier, 1.0f);
    EXPECT_FLOAT_EQ(modifiers.SpecialTrapDamageModifier, 1.0f);
    EXPECT_FLOAT_EQ(modifiers.TotalTrapDamageModifier, 1.0f);
    EXPECT_FLOAT_EQ(modifiers.EnemyWithoutPetDamageModifier, 1.0f);
    EXPECT_TRUE(modifiers.EnemyWithPet);
}

TEST(GameModifiersTest, TheDeveloperOverrideSetsOnlyTheTotals) {
    Data::ModifiersInfo info;
    // Three different values, so that two totals filled from each other's source would fail the
    // checks.
    info.EnemyHPModifier = 2.0f;
    info.EnemyDamageModifier = 3.0f;
    info.TrapDamageModifier = 4.0f;
    GameModifiers modifiers;
    modifiers.ApplyTotalModifiers(info);
    EXPECT_FLOAT_EQ(modifiers.TotalEnemyHPModifier, 2.0f);
    EXPECT_FLOAT_EQ(modifiers.TotalEnemyDamageModifier, 3.0f);
    EXPECT_FLOAT_EQ(modifiers.TotalTrapDamageModifier, 4.0f);
    // A factor outside the totals stays at its neutral 1.
    EXPECT_FLOAT_EQ(modifiers.PlayerLevelEnemyHPModifier, 1.0f);
}

TEST(PlayerStatisticsTest, ClearStartsANewCountButKeepsTheLevel) {
    Halvo::Testing::Scenario scenario;
    Statistics::PlayerStatistics statistics;
    statistics.MissionID = "01_003_Mission";
    statistics.LevelID = "Level_01_003";
    statistics.HeroType = Metagame::HeroType::Ilya;
    statistics.UseHealCount = 2;
    statistics.TrapDamage = 12.5f;
    statistics.UseAutoAttack = true;
    statistics.EnemyKilledCount = 7;
    statistics.BonusGold = 40;

    statistics.Clear();

    EXPECT_EQ(statistics.MissionID, "");
    EXPECT_EQ(statistics.LevelID, "Level_01_003");
    EXPECT_EQ(statistics.HeroType, Metagame::HeroType::Unknown) << "Unknown (3), not the first hero";
    EXPECT_EQ(statistics.UseHealCount, 0);
    EXPECT_FLOAT_EQ(statistics.TrapDamage, 0.0f);
    EXPECT_FALSE(statistics.UseAutoAttack);
    EXPECT_EQ(statistics.EnemyKilledCount, 0);
    EXPECT_EQ(statistics.BonusGold, 0);
    // Exact equality holds only while the game clock stands still between Clear and this line.
    EXPECT_EQ(statistics.StartDateTime, Halvo::Core::TimeUtils::GameDateTime::Now());
    // If the clock itself read the default date, the check above would pass even with no time set;
    // this one rules that out.
    EXPECT_NE(statistics.StartDateTime, Runtime::DateTime());
}

} // namespace
} // namespace Game
