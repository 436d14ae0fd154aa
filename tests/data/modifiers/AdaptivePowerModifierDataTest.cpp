/*
 * Checks which table row applies to a hero's power against the recommended power, and that a row
 * keeps its JSON form. The rows are tried in order and the first whose condition holds is
 * returned, or null when none does.
 */
#include "data/modifiers/AdaptivePowerModifierData.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::Modifiers {
namespace {

// All three coefficients get the same value because the matching test looks only at which row is
// returned.
AdaptivePowerModifierData Row(PowerConditionType type, float conditionParam, float koef) {
    AdaptivePowerModifierData row;
    row.SetPowerConditionType(type);
    row.SetConditionParam(conditionParam);
    row.SetHealthEnemyKoef(koef);
    row.SetDamageEnemyKoef(koef);
    row.SetDamageTrapKoef(koef);
    return row;
}

TEST(AdaptivePowerModifierDataTest, FirstRowWhoseSideOfTheThresholdHoldsApplies) {
    // A strong hero faces tougher enemies, a weak one easier; the third row never wins over the first.
    const std::vector<AdaptivePowerModifierData> rows = {Row(PowerConditionType::More, 1.5f, 1.3f),
                                                         Row(PowerConditionType::Less, 0.8f, 0.7f),
                                                         Row(PowerConditionType::More, 2.0f, 2.0f)};
    // The threshold is the recommended power times the row's parameter, and equality does not
    // count: 150 against 100 x 1.5 finds nothing, 151 finds row 0. 400 also passes the third row's
    // 200, but row 0 comes first. With 0 recommended the threshold is 0, so -1 counts as Less and
    // 0 does not.
    const struct {
        float power;
        float recommended;
        int row; // -1: none
    } cases[] = {{150, 100, -1}, {151, 100, 0},  {400, 100, 0}, {79, 100, 1},
                 {80, 100, -1},  {100, 100, -1}, {0, 0, -1},    {-1, 0, 1}};
    for (const auto& c : cases) {
        const AdaptivePowerModifierData* found =
            AdaptivePowerModifierData::FindFirstMatch(rows, c.power, c.recommended);
        // Compares addresses: the result points into `rows` and is not a copy, so it is valid only
        // as long as they are.
        EXPECT_EQ(found, c.row < 0 ? nullptr : &rows[c.row]) << c.power << " against " << c.recommended;
    }
    EXPECT_EQ(AdaptivePowerModifierData::FindFirstMatch({}, 500, 100), nullptr);
}

TEST(AdaptivePowerModifierDataTest, RowKeepsItsStoredNames) {
    // The three coefficients differ, so a swapped field name would show in the checks below.
    const std::string json = R"({"_powerConditionType":1,"_conditionParam":0.8,"_healthEnemyKoef":0.9,)"
                             R"("_damageEnemyKoef":0.75,"_damageTrapKoef":0.5})";
    const auto row = Runtime::FromJson<AdaptivePowerModifierData>(json);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->GetPowerConditionType(), PowerConditionType::Less);
    EXPECT_FLOAT_EQ(row->ConditionParam(), 0.8f);
    EXPECT_FLOAT_EQ(row->HealthEnemyKoef(), 0.9f);
    EXPECT_FLOAT_EQ(row->DamageEnemyKoef(), 0.75f);
    EXPECT_FLOAT_EQ(row->DamageTrapKoef(), 0.5f);
    EXPECT_EQ(Runtime::ToJson(*row), json);
}

} // namespace
} // namespace Metagame::MetagameTablesData::Modifiers
