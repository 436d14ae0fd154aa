/*
 * Checks how a mission row turns its stored base gold into the gold it reports: the base is
 * multiplied by the gold multiplier of the attached research model and the fraction is dropped.
 * The same inputs go through the storyline row and the raid row, so both have to follow one rule.
 * The model is attached by pointer and read when the gold is asked for, so its state at that
 * moment counts.
 */
#include "data/tables/RaidMissionData.h"
#include "data/models/ResearchModel.h"
#include "data/tables/StorylineMissionData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Metagame::MetagameTablesData {
namespace {

template <typename Mission> std::int32_t RewardGold(std::int32_t gold, const Laboratory::ResearchModel* research) {
    Mission mission;
    mission.SetRewardGold(gold);
    mission.SetResearchModifiers(research);
    return mission.GetRewardGold();
}

TEST(MissionRewardGoldTest, GoldIsScaledByTheGoldResearchAndRoundedDown) {
    struct Case {
        float goldModifier;
        std::int32_t gold;
        std::int32_t expected;
    };
    // 15 * 1.25 is 18.75 and gives 18, so rounding to nearest would fail here. Doubling the
    // largest int32 has to stop at that maximum instead of wrapping.
    const Case cases[] = {
        {1.25f, 15, 18}, {1.0f, 15, 15},
        {1.5f, 3, 4},    {0.5f, 3, 1},
        {2.0f, 0, 0},    {2.0f, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        Laboratory::ResearchModel research;
        research.GoldModifier = c.goldModifier;
        // Other multipliers must not leak into the gold reward.
        research.HerbageModifier = 3.0f;
        research.MetalModifier = 3.0f;
        research.BombModifier = 3.0f;
        EXPECT_EQ(RewardGold<StorylineMissionData>(c.gold, &research), c.expected) << c.goldModifier << " " << c.gold;
        EXPECT_EQ(RewardGold<RaidMissionData>(c.gold, &research), c.expected) << c.goldModifier << " " << c.gold;
    }
}

TEST(MissionRewardGoldTest, WithoutResearchTheBaseGoldIsGiven) {
    EXPECT_EQ(RewardGold<StorylineMissionData>(15, nullptr), 15);
    EXPECT_EQ(RewardGold<RaidMissionData>(15, nullptr), 15);
}

TEST(MissionRewardGoldTest, TheRowReadsTheModelAsItIsWhenAsked) {
    Laboratory::ResearchModel research;
    StorylineMissionData mission;
    mission.SetRewardGold(15);
    mission.SetResearchModifiers(&research);
    // The modifier is raised after attaching; a row that had computed its gold in
    // SetResearchModifiers would still answer 15.
    research.AddModifier(Laboratory::ResearchType::GoldResearch, 0.25f);
    EXPECT_EQ(mission.GetRewardGold(), 18);
}

} // namespace
} // namespace Metagame::MetagameTablesData
