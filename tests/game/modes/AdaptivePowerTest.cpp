/*
 * Checks how a hero's power, set against a required power, selects the factors for enemy health,
 * enemy damage and trap damage. Rows are read from JSON into a fresh table set and passed to
 * ApplyAdaptivePowerModifiers with the fixture's inventory, from which the power comes. Each run
 * starts with new modifiers, so a factor of 1 means that no row was applied.
 */
#include "game/modes/BaseGameModeController.h"

#include "tests/common/TablesTestJson.h"
#include "tests/data/inventory/InventoryTestSupport.h"

#include "game/shared/GameModifiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::GameModes {
namespace {

using Metagame::HeroType;
using Metagame::MetagameTablesData::Modifiers::AdaptivePowerModifierData;

struct Row {
    int condition;
    float param;
    float hp;
};

AdaptivePowerModifierData Make(const Row& row) {
    // The damage factors are fixed at 0.5 and 0.25, unlike each other and unlike the neutral 1, so
    // swapped or missing writes show up.
    return TablesTest::Read<AdaptivePowerModifierData>(R"({"_powerConditionType":)" + std::to_string(row.condition) +
                                                       R"(,"_conditionParam":)" + std::to_string(row.param) +
                                                       R"(,"_healthEnemyKoef":)" + std::to_string(row.hp) +
                                                       R"(,"_damageEnemyKoef":0.5,"_damageTrapKoef":0.25})");
}

// A hero of power 200 (the sample armour row) against a requirement of 100.
class AdaptivePowerTest : public Metagame::Inventory::Testing::InventoryTest {
protected:
    void SetUp() override {
        InitQuiet();
        inventory.Equip("Alesha_Armor_1");
        // The thresholds of the first test are built around this 200; if the sample armour
        // changes, the failure appears here and the test body is not run.
        ASSERT_FLOAT_EQ(inventory.GetHeroPower(HeroType::Alesha), 200.0f);
    }
};

TEST_F(AdaptivePowerTest, TheFirstRowWhoseConditionThePowerMeetsSetsTheFactors) {
    // A row's param is multiplied by the requirement: 1.5 gives a limit of 150, which 200 exceeds,
    // and 3 gives 300, which 200 stays under. Both comparisons are strict, so a param of 2 matches
    // neither way.
    constexpr int More = 0;
    constexpr int Less = 1;
    const struct {
        const char* name;
        std::vector<Row> rows;
        float hp;
    } cases[] = {
        {"more than 1.5 × 100", {{More, 1.5f, 2.0f}}, 2.0f},
        {"less than 3 × 100", {{Less, 3.0f, 3.0f}}, 3.0f},
        {"not less than 1.5 × 100", {{Less, 1.5f, 2.0f}}, 1.0f},
        {"equal to 2 × 100 is not more", {{More, 2.0f, 2.0f}}, 1.0f},
        {"equal to 2 × 100 is not less", {{Less, 2.0f, 2.0f}}, 1.0f},
        {"both match: the first wins", {{Less, 3.0f, 3.0f}, {More, 1.0f, 4.0f}}, 3.0f},
        {"a row that misses is passed over", {{More, 3.0f, 3.0f}, {More, 1.0f, 4.0f}}, 4.0f},
        {"an unknown condition never matches", {{2, 1.0f, 3.0f}}, 1.0f},
        {"no rows", {}, 1.0f},
    };
    for (const auto& c : cases) {
        Metagame::MetagameTablesData::MetagameData modeTables;
        for (const Row& row : c.rows)
            modeTables.AdaptivePowerModifiersData.push_back(Make(row));
        Game::GameModifiers modifiers;
        BaseGameModeController::ApplyAdaptivePowerModifiers(&modifiers, &modeTables, &inventory, HeroType::Alesha,
                                                            100.0f);
        EXPECT_FLOAT_EQ(modifiers.AdaptivePowerEnemyHPModifier, c.hp) << c.name;
        // Relies on no case using a row with a health factor of 1, as that value stands for
        // "nothing matched" here.
        const bool matched = c.hp != 1.0f;
        EXPECT_FLOAT_EQ(modifiers.AdaptivePowerEnemyDamageModifier, matched ? 0.5f : 1.0f) << c.name;
        EXPECT_FLOAT_EQ(modifiers.AdaptivePowerTrapDamageModifier, matched ? 0.25f : 1.0f) << c.name;
    }
}

TEST_F(AdaptivePowerTest, AnotherHerosPowerIsMeasured) {
    Metagame::MetagameTablesData::MetagameData modeTables;
    // Condition 1 with param 1 asks for a power below 100. Alesha's 200 would miss it and leave
    // the factor at 1, so a result of 3 shows that the hero argument decides whose power is read.
    modeTables.AdaptivePowerModifiersData.push_back(Make({1, 1.0f, 3.0f}));
    Game::GameModifiers modifiers;
    BaseGameModeController::ApplyAdaptivePowerModifiers(&modifiers, &modeTables, &inventory, HeroType::Dobrynya,
                                                        100.0f);
    EXPECT_FLOAT_EQ(modifiers.AdaptivePowerEnemyHPModifier, 3.0f) << "Dobrynya holds nothing: 0 < 100";
}

} // namespace
} // namespace Game::GameModes
