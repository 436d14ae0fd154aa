/*
 * Reads reward cells into currency or chest rewards, builds the two reward tracks of a racing step
 * and scales a mission's gold by research. Chest ids are resolved through a lookup passed in by
 * the caller, so the tests hand over a small table that records each id and can tell whether it
 * was consulted. Broken cells still give a reward object, and the captured log shows whether an
 * error was reported.
 */
#include "data/tables/BigRacingRewardData.h"
#include "data/tables/GameEventMissionData.h"
#include "data/models/ResearchModel.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::Events {
namespace {

using Runtime::LogLevel;

// Stands for a chest row of the chest table; only its address is compared, never read through.
const Chests::ChestData* const kEpicChest = reinterpret_cast<const Chests::ChestData*>(&kEpicChest);

// The chest table: one chest, "epic_chest". Records the ids asked for.
struct ChestTable {
    // Stays empty when a cell is read as currency, which is how the tests prove that the lookup
    // was skipped.
    std::vector<std::string> asked;

    // The lookup captures this table by pointer, so the table must outlive every use of it.
    BigRacingRewardData::ChestLookup Lookup() {
        return [this](std::string_view id) -> const Chests::ChestData* {
            asked.emplace_back(id);
            return id == "epic_chest" ? kEpicChest : nullptr;
        };
    }
};

// The colon alone decides the kind, even when the rest cannot be read: "Gems:5" is a currency
// reward without a price and logs one error. In " BigRacingWheels : 40 \nGold:1" the blanks are
// trimmed and the first line alone counts.
TEST(EventRewardTest, CellWithAColonIsACurrencyRewardAnyOtherAChest) {
    const struct {
        const char* cell;
        EventRewrdType type;
        std::optional<Price> price;
        const Chests::ChestData* chest;
        std::size_t errors;
    } cases[] = {
        {"Gold:500", EventRewrdType::CurrancyReward, Price(PriceCurrency(CurrencyType::Gold, 500)), nullptr, 0},
        {" BigRacingWheels : 40 \nGold:1", EventRewrdType::CurrancyReward,
         Price(PriceCurrency(CurrencyType::BigRacingWheels, 40)), nullptr, 0},
        {"Gems:5", EventRewrdType::CurrancyReward, std::nullopt, nullptr, 1},
        {"Gold:many", EventRewrdType::CurrancyReward, std::nullopt, nullptr, 1},
        {"0:500", EventRewrdType::CurrancyReward, std::nullopt, nullptr, 1},
        {":500", EventRewrdType::CurrancyReward, std::nullopt, nullptr, 1},
        {"epic_chest", EventRewrdType::ChestReward, std::nullopt, kEpicChest, 0},
        {"lost_chest", EventRewrdType::ChestReward, std::nullopt, nullptr, 1},
        {"", EventRewrdType::ChestReward, std::nullopt, nullptr, 0},
    };
    for (const auto& c : cases) {
        Runtime::LogCapture log;
        ChestTable chests;
        const auto reward = BigRacingRewardData::CreateReward(c.cell, chests.Lookup());
        ASSERT_NE(reward, nullptr) << c.cell;
        ASSERT_EQ(reward->GetEventRewardType(), c.type) << c.cell;
        // The casts below rely on the type asserted just before.
        if (c.type == EventRewrdType::CurrancyReward) {
            EXPECT_EQ(static_cast<const CurrencyEventRewardData&>(*reward).GetPrice(), c.price) << c.cell;
            EXPECT_TRUE(chests.asked.empty()) << c.cell;
        } else {
            EXPECT_EQ(static_cast<const ChestEventRewardData&>(*reward).GetChestData(), c.chest) << c.cell;
            // This holds for the empty cell too: the lookup is asked for "" and finds nothing, yet
            // no error is logged.
            EXPECT_EQ(chests.asked, std::vector<std::string>{c.cell}) << "the whole cell is the id";
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.cell;
    }
}

TEST(EventRewardTest, InitRewardMakesBothTracks) {
    ChestTable chests;
    BigRacingRewardData step;
    // No reward exists until InitReward has run; the setters come before it.
    EXPECT_EQ(step.GetCommonRewardData(), nullptr);
    step.SetCommonReward("Herbage:30");
    step.SetPremiumReward("epic_chest");
    step.InitReward(chests.Lookup());
    ASSERT_NE(step.GetCommonRewardData(), nullptr);
    EXPECT_EQ(static_cast<const CurrencyEventRewardData&>(*step.GetCommonRewardData()).GetPrice(),
              Price(PriceCurrency(CurrencyType::Herbage, 30)));
    ASSERT_NE(step.GetPremiumRewardData(), nullptr);
    EXPECT_EQ(static_cast<const ChestEventRewardData&>(*step.GetPremiumRewardData()).GetChestData(), kEpicChest);
}

TEST(EventMissionGoldTest, GoldResearchScalesTheRewardRoundingDown) {
    Laboratory::ResearchModel research;
    research.GoldModifier = 1.25f;
    // A different factor from gold, so using the wrong modifier would give 60 instead of 18.
    research.HerbageModifier = 4.0f;
    GameEventMissionData mission;
    mission.SetRewardGold(15);
    EXPECT_EQ(mission.GetRewardGold(), 15) << "no research yet";
    mission.SetResearchModifiers(&research);
    // 15 * 1.25 = 18.75, and the fraction is dropped.
    EXPECT_EQ(mission.GetRewardGold(), 18);
    mission.SetRewardGold(0);
    EXPECT_EQ(mission.GetRewardGold(), 0);
}

} // namespace
} // namespace Metagame::MetagameTablesData::Events
