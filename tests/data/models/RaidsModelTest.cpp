/*
 * Checks that raid data survives saving, loads from sparse saves, and clears in two degrees. The
 * mission list is optional: a missing list means that no pool has been drawn, which is different
 * from an empty one. Both ways of clearing leave an empty list behind, and only the full one drops
 * the fast-raid perk.
 */
#include "data/models/RaidsModel.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Metagame {
namespace {

TEST(RaidsModelTest, AFullModelSurvivesASaveAndTheEnumsAreWrittenAsNumbers) {
    RaidsModel model;
    model.NextRaidRefillTime = 638400000000000000;
    // Creates the list in place and refers to it, so the reference holds only while the model
    // keeps this list.
    auto& missions = model.RaidMissions.emplace();
    missions.emplace_back("raid_a");
    missions.back().HeroType = HeroType::Ilya;
    missions.back().IndexPos = 7;
    // This mission keeps its defaults, so the round trip covers both set and unset fields.
    missions.emplace_back("raid_b");
    model.State = RaidState::Finish;
    model.FastRaidBuff = true;

    const std::string json = Runtime::ToJson(model);
    EXPECT_NE(json.find(R"("HeroType":2)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("State":2)"), std::string::npos) << json;
    auto again = Runtime::FromJson<RaidsModel>(json);
    ASSERT_TRUE(again.has_value()) << json;
    EXPECT_EQ(*again, model);
}

TEST(RaidsModelTest, AnOlderSaveWithOnlyTheRefillTimeReadsAsAnUndrawnPool) {
    // The key "Later" matches no field of the model. It is kept through the read and written out
    // again, so a save does not lose it.
    auto read = Runtime::FromJson<RaidsModel>(R"({"NextRaidRefillTime":42,"Later":1})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->NextRaidRefillTime, 42);
    EXPECT_FALSE(read->RaidMissions.has_value());
    EXPECT_EQ(read->State, RaidState::Start);
    EXPECT_NE(Runtime::ToJson(*read).find(R"("Later":1)"), std::string::npos);
}

TEST(RaidsModelTest, ClearKeepsThePerkAndClearFullForgetsItToo) {
    struct Case {
        const char* name;
        bool full;
        bool perkAfter;
    };
    for (const Case c : {Case{"Clear", false, true}, Case{"ClearFull", true, false}}) {
        // Starting with and without a list shows that clearing also works on a model that has
        // none.
        for (const bool drawn : {false, true}) {
            RaidsModel model;
            if (drawn)
                model.RaidMissions = std::vector<RaidModelInfo>{RaidModelInfo("raid_a")};
            model.NextRaidRefillTime = 99;
            model.State = RaidState::Idle;
            model.FastRaidBuff = true;
            c.full ? model.ClearFull() : model.Clear();
            // Asserted because the next line dereferences the optional.
            ASSERT_TRUE(model.RaidMissions.has_value()) << c.name << ": the list is created when missing";
            EXPECT_TRUE(model.RaidMissions->empty()) << c.name;
            EXPECT_EQ(model.NextRaidRefillTime, 0) << c.name;
            EXPECT_EQ(model.State, RaidState::Start) << c.name;
            EXPECT_EQ(model.FastRaidBuff, c.perkAfter) << c.name;
        }
    }
}

} // namespace
} // namespace Metagame
