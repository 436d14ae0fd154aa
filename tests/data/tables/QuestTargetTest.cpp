/*
 * Checks that a quest's completion target grows with the research multiplier that belongs to its
 * quest type. Gold, herbage and metal quests each use their own multiplier, while the other listed
 * types keep the stored target. The quest holds a pointer to the model and works out the target on
 * request, so progress made after attaching is visible.
 */
#include "data/tables/PeriodicalQuestData.h"
#include "data/models/ResearchModel.h"
#include "data/tables/StoryQuestData.h"

#include <gtest/gtest.h>

namespace Metagame::MetagameTablesData::Quests {
namespace {

// Each research raises a different currency, so a quest scaled by the wrong one shows.
Laboratory::ResearchModel Research() {
    Laboratory::ResearchModel model;
    model.GoldModifier = 1.5f;
    model.HerbageModifier = 2.0f;
    model.MetalModifier = 3.0f;
    model.BombModifier = 5.0f;
    return model;
}

TEST(QuestTargetTest, ResourceQuestsScaleWithTheirResearchOthersKeepTheTarget) {
    const Laboratory::ResearchModel research = Research();
    // 25 * 1.5 is 37.5 and gives 37, so the fraction is dropped. UseBomb stays at 25 although the
    // bomb multiplier is 5.
    const struct {
        QuestType type;
        int target;
        int expected;
    } cases[] = {
        {QuestType::TakeGold, 25, 37},
        {QuestType::TakeHerbage, 25, 50},
        {QuestType::TakeHerbageFromFerma, 7, 14},
        {QuestType::TakeMetal, 25, 75},
        {QuestType::TakeMetalFromMine, 7, 21},
        {QuestType::KillEnemy, 25, 25},
        {QuestType::UseBomb, 25, 25},
        {QuestType::DarkCrystalsMining, 25, 25},
    };
    for (const auto& c : cases) {
        WeeklyQuestData quest;
        quest.SetQuestType(c.type);
        quest.SetQuestCompleteCount(c.target);
        // Without a model the getter has to return the plain target, even for types that scale.
        EXPECT_EQ(quest.QuestCompleteCount(), c.target) << "no research yet, " << static_cast<int>(c.type);
        quest.SetResearchModifiers(&research);
        EXPECT_EQ(quest.QuestCompleteCount(), c.expected) << static_cast<int>(c.type);
    }
}

TEST(QuestTargetTest, TargetFollowsTheModelAsResearchProgresses) {
    Laboratory::ResearchModel research;
    StoryQuestData quest;
    quest.SetQuestType(QuestType::TakeGold);
    quest.SetQuestCompleteCount(40);
    quest.SetResearchModifiers(&research);
    EXPECT_EQ(quest.QuestCompleteCount(), 40);
    // Adding 0.25 to the starting multiplier of 1 turns 40 into 50.
    research.AddModifier(Laboratory::ResearchType::GoldResearch, 0.25f);
    EXPECT_EQ(quest.QuestCompleteCount(), 50);
}

} // namespace
} // namespace Metagame::MetagameTablesData::Quests
