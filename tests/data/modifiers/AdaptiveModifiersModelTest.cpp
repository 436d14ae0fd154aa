/*
 * Checks how the factor of one difficulty moves by a table step after a win or a loss, depending
 * on the potions used, and how it is bounded and saved. The constant rows parsed below are shared
 * by the tests, while each test, and each case of the table test, makes its own model. A
 * difficulty without an entry reads as 1, and a result that moves nothing leaves no entry behind.
 */
#include "data/modifiers/AdaptiveModifiersModel.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Assets::Sources::Metagame::Modifiers {
namespace {

using Row = ::Metagame::MetagameTablesData::Modifiers::AdaptiveDifficultyModifierData;

// Difficulty 7 moves by 0.1 within [0.5, 1.3]; a win expects 2 potions, a loss lowers the factor from 3 potions on.
const std::vector<Row> kRows = [] {
    // Row 3 stands first and has a step of 5. A lookup that took the first row instead of matching
    // the id would raise the factor from 1 to 6 where 1.1 is expected.
    const auto other = Runtime::FromJson<Row>(R"({"_id":3,"_minModifier":0.1,"_maxModifier":9,"_step":5,)"
                                              R"("_potionsRequirements":0,"_potionsRequirementsWin":0})");
    const auto row = Runtime::FromJson<Row>(R"({"_id":7,"_minModifier":0.5,"_maxModifier":1.3,"_step":0.1,)"
                                            R"("_potionsRequirements":3,"_potionsRequirementsWin":2})");
    return std::vector<Row>{other.value(), row.value()};
}();

TEST(AdaptiveModifiersModelTest, TableRowsReadTheirStoredNames) {
    const Row& row = kRows[1];
    EXPECT_EQ(row.Id(), 7);
    EXPECT_FLOAT_EQ(row.MinModifier(), 0.5f);
    EXPECT_FLOAT_EQ(row.MaxModifier(), 1.3f);
    EXPECT_FLOAT_EQ(row.Step(), 0.1f);
    EXPECT_EQ(row.PotionsRequirements(), 3);
    EXPECT_EQ(row.PotionsRequirementsWin(), 2);
}

TEST(AdaptiveModifiersModelTest, StepsByPotionsUsedAndStaysWithinTheRowsBounds) {
    struct Case {
        const char* name;
        std::optional<float> start; // none: no entry yet, the factor reads 1
        bool win;
        int potions;
        float expected;
        // Whether the model holds an entry afterwards. A case with a start value has one from the
        // beginning, so it stays true even when the factor does not move.
        bool stored;
    };
    // The clamped cases in numbers: 1.25 + 0.1 = 1.35 is cut to 1.3, and 0.55 - 0.1 = 0.45 is
    // lifted to 0.5. A win with exactly 2 potions is neither easy nor hard and changes nothing.
    const Case cases[] = {
        {"easy win raises from 1", std::nullopt, true, 1, 1.1f, true},
        {"win with the expected potions", std::nullopt, true, 2, 1.0f, false},
        {"hard win lowers", std::nullopt, true, 3, 0.9f, true},
        {"loss below the requirement", std::nullopt, false, 2, 1.0f, false},
        {"loss at the requirement lowers", std::nullopt, false, 3, 0.9f, true},
        {"loss with no potions left unchanged", 1.2f, false, 0, 1.2f, true},
        {"easy win at the maximum stays", 1.3f, true, 0, 1.3f, true},
        {"easy win past the maximum is clamped", 1.25f, true, 0, 1.3f, true},
        {"hard win at the minimum stays", 0.5f, true, 9, 0.5f, true},
        {"loss past the minimum is clamped", 0.55f, false, 4, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveModifiersModel model;
        if (c.start) {
            model.SetModifier(7, *c.start);
        }
        model.ChangeAdaptiveModifier(c.win, c.potions, kRows, 7);
        EXPECT_FLOAT_EQ(model.GetModifier(7), c.expected);
        EXPECT_EQ(model.DifficultyModifierModels.size(), c.stored ? 1u : 0u);
        // Difficulty 3 has a row but no entry here, so changing difficulty 7 must leave it at the
        // default.
        EXPECT_FLOAT_EQ(model.GetModifier(3), 1.0f);
    }
}

TEST(AdaptiveModifiersModelTest, ADifficultyWithoutARowNeverMoves) {
    AdaptiveModifiersModel model;
    model.ChangeAdaptiveModifier(true, 0, kRows, 8);
    model.ChangeAdaptiveModifier(false, 10, kRows, 8);
    // Id 7 has a row in kRows, but the empty table passed here has none, so it stays put as id 8
    // does.
    model.ChangeAdaptiveModifier(true, 0, {}, 7);
    EXPECT_FLOAT_EQ(model.GetModifier(8), 1.0f);
    EXPECT_FLOAT_EQ(model.GetModifier(7), 1.0f);
    EXPECT_TRUE(model.DifficultyModifierModels.empty());
}

TEST(AdaptiveModifiersModelTest, KeepsOneEntryPerIdInOrderOfFirstChangeAndSavesThem) {
    AdaptiveModifiersModel model;
    // The factor of 7 goes 1 to 0.9 here, then back to 1.0 and on to 1.1 with the two easy wins
    // below. Its entry keeps the first place although 3 is added in between.
    model.ChangeAdaptiveModifier(false, 3, kRows, 7);
    model.SetModifier(3, 2.5f);
    model.ChangeAdaptiveModifier(true, 0, kRows, 7);
    model.ChangeAdaptiveModifier(true, 0, kRows, 7);
    ASSERT_EQ(model.DifficultyModifierModels.size(), 2u);
    EXPECT_FLOAT_EQ(model.GetModifier(7), 1.1f);

    const std::string json = Runtime::ToJson(model);
    // This text is compared exactly, while EXPECT_FLOAT_EQ tolerates small rounding differences,
    // so the three steps must still print as plain 1.1.
    EXPECT_EQ(json, R"({"DifficultyModifierModels":[{"DifficultyID":7,"Modifier":1.1},)"
                    R"({"DifficultyID":3,"Modifier":2.5}]})");
    EXPECT_EQ(Runtime::FromJson<AdaptiveModifiersModel>(json), model);

    model.Clear();
    EXPECT_FLOAT_EQ(model.GetModifier(7), 1.0f);
}

} // namespace
} // namespace Assets::Sources::Metagame::Modifiers
