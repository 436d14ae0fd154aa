#include "data/modifiers/AdaptivePowerModifierData.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::Modifiers {
namespace {

TEST(AdaptivePowerModifierDataTest, RowKeepsItsStoredNames) {
    const std::string json = R"({"_powerConditionType":1,"_conditionParam":0.8,"_healthEnemyKoef":0.9,)"
                             R"("_damageEnemyKoef":0.75,"_damageTrapKoef":0.5})";
    const auto row = Runtime::FromJson<AdaptivePowerModifierData>(json);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->GetPowerConditionType(), PowerConditionType::Less);
    EXPECT_FLOAT_EQ(row->ConditionParam(), 0.8f);
    EXPECT_EQ(Runtime::ToJson(*row), json);
}

} // namespace
} // namespace Metagame::MetagameTablesData::Modifiers
