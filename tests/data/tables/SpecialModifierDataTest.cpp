/*
 * Checks how the text cells of a special modifier row become typed values and then a localized
 * description. A cell holds lines of the form name:value; GetParam reads one strictly, while the
 * description path collects the absolute values of consecutive cells and puts them into the
 * numbered placeholders of the localized text. Problems are reported through the log, which the
 * tests capture, and not by exceptions.
 */
#include "data/tables/SpecialModifierData.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::GameTournament {
namespace {

using Engine::Localization::LocalizationManager;
using Runtime::LogLevel;

TEST(SpecialModifierParamTest, ReadsTheEffectAndEveryLinesValue) {
    // The name on the first line picks the effect; names on later lines are not checked, as
    // "anything:0" shows. One value that is not an integer rejects the whole cell with a single
    // error, while a blank cell gives no value and no error.
    const struct {
        const char* cell;
        std::optional<SpecialModifierParamInfo> expected;
        std::size_t errors;
    } cases[] = {
        {"EnemyHp:20", SpecialModifierParamInfo{SpecialModifierType::EnemyHp, {20}}, 0},
        {"RadiusDmg:-15\nradius:3\nanything:0", SpecialModifierParamInfo{SpecialModifierType::RadiusDmg, {-15, 3, 0}}, 0},
        {"EnemyHp:2.5", std::nullopt, 1},
        {"EnemyHp:20\nradius:wide", std::nullopt, 1},
        {"Fly:20", std::nullopt, 1},
        {"EnemyHp", std::nullopt, 1},
        {"", std::nullopt, 0},
        {"\n \n", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        Runtime::LogCapture log;
        EXPECT_EQ(SpecialModifierData::GetParam(c.cell), c.expected) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.cell;
    }
}

TEST(SpecialModifierParamTest, EachCellIsReadOnItsOwn) {
    SpecialModifierData row;
    row.SetParam1("EnemyDmg:10");
    row.SetParam3("TrapDmg:-50");
    EXPECT_EQ(row.GetParam1(), (SpecialModifierParamInfo{SpecialModifierType::EnemyDmg, {10}}));
    EXPECT_EQ(row.GetParam2(), std::nullopt);
    EXPECT_EQ(row.GetParam3(), (SpecialModifierParamInfo{SpecialModifierType::TrapDmg, {-50}}));
    // The raw form keeps the value as text, sign included.
    EXPECT_EQ(row.GetParametr3(), (std::vector<IniPair>{{"TrapDmg", "-50"}}));
    EXPECT_EQ(row.GetParametr4(), std::nullopt);
}

class SpecialModifierDescriptionTest : public testing::Test {
protected:
    // The localization terms are static state shared between tests, so they are reset before
    // loading and again in the destructor.
    SpecialModifierDescriptionTest() {
        LocalizationManager::ResetForTests();
        LocalizationManager::LoadTermsFromJson(
            R"({"languages":["English"],"terms":{"two":["Enemies {0}% stronger, traps {1}% weaker"],)"
            R"("one":["Enemies deal {0}% less"],"three":["{0} {1} {2}"],"plain":["No effect"]}})");
    }
    ~SpecialModifierDescriptionTest() override { LocalizationManager::ResetForTests(); }

    Runtime::LogCapture log;
};

TEST_F(SpecialModifierDescriptionTest, FormatsAbsoluteValuesUpToTheFirstEmptyCell) {
    SpecialModifierData row;
    row.SetDescription("one");
    row.SetParam1("EnemyDmg:-15");
    // This value must not appear yet: the second cell is empty, and collecting stops there.
    row.SetParam3("EnemyHp:99");
    EXPECT_EQ(row.GetDescription(), "Enemies deal 15% less");
    EXPECT_EQ(row.ParameterTexts(), (std::vector<std::string>{"15"}));

    row.SetDescription("three");
    // The absolute value of -2147483648 does not fit in 32 bits, so it needs a wider type. Here
    // "radius:x" is skipped and the other lines still count, unlike in GetParam. With this cell
    // filled, the third one is reached and adds 99.
    row.SetParam2("TrapDmg:-2147483648\nradius:x\nspeed:4");
    EXPECT_EQ(row.GetDescription(), "15 2147483648 4");
    EXPECT_EQ(row.ParameterTexts(), (std::vector<std::string>{"15", "2147483648", "4", "99"}));
}

TEST_F(SpecialModifierDescriptionTest, WithoutAFirstCellTheTextIsLeftAsItIs) {
    SpecialModifierData row;
    row.SetDescription("one");
    row.SetParam2("EnemyDmg:-15");
    EXPECT_EQ(row.GetDescription(), "Enemies deal {0}% less");
    EXPECT_TRUE(row.ParameterTexts().empty());
}

TEST_F(SpecialModifierDescriptionTest, ADescriptionAskingForMoreValuesIsLoggedNotThrown) {
    SpecialModifierData row;
    row.SetId("sm_1");
    row.SetDescription("two");
    row.SetParam1("EnemyHp:20");
    EXPECT_EQ(row.GetDescription(), "Enemies {0}% stronger, traps {1}% weaker");
    // The text needs {1} but there is one value, so it comes back unformatted and the error names
    // the row.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sm_1"));
}

} // namespace
} // namespace Metagame::MetagameTablesData::GameTournament
