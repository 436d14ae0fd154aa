/*
 * Checks how a building's last-take time is loaded and saved, and how the collection creates
 * entries on demand. The saved time may sit under either of two keys, so JSON is built by hand for
 * each combination, read, compared, then written and read again. The collection test runs on the
 * scenario's clock, because a new entry is stamped with the current game time.
 */
#include "data/models/BuildingsModel.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/Json.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Metagame::BuildingModel;
using Metagame::BuildingsModel;
using Metagame::BuildingType;
using Runtime::DateTime;

const DateTime Monday(2026, 3, 2, 8, 30, 0, Runtime::DateTimeKind::Local);
const DateTime Tuesday(2026, 3, 3, 9, 0, 0, Runtime::DateTimeKind::Local);

std::string Binary(DateTime time) {
    return std::to_string(time.ToBinary());
}

TEST(BuildingsModelTest, EitherSavedFormOfTheLastTakeReadsTheSameAndTheLaterOneIsKept) {
    struct Case {
        const char* name;
        std::string json;
        DateTime expected;
    };
    // Both keys hold the same kind of number, and the two mixed cases swap which key is later, so
    // a reader that simply preferred one key would fail one of them.
    const Case cases[] = {
        {"binary only", R"({"Type":4,"_lastTakeTime":)" + Binary(Monday) + "}", Monday},
        {"date-time only", R"({"Type":4,"LastTakeTime":)" + Binary(Monday) + "}", Monday},
        {"date-time later",
         R"({"Type":4,"LastTakeTime":)" + Binary(Tuesday) + R"(,"_lastTakeTime":)" + Binary(Monday) + "}", Tuesday},
        {"binary later",
         R"({"Type":4,"LastTakeTime":)" + Binary(Monday) + R"(,"_lastTakeTime":)" + Binary(Tuesday) + "}", Tuesday},
    };
    for (const Case& c : cases) {
        auto read = Runtime::FromJson<BuildingModel>(c.json);
        ASSERT_TRUE(read.has_value()) << c.name;
        BuildingModel model = *read;
        EXPECT_EQ(model.Type, BuildingType::Mine) << c.name;
        EXPECT_EQ(model.LastTookTime(), c.expected) << c.name;
        // In the case named date-time later the field was loaded as Monday and must now hold
        // Tuesday.
        EXPECT_EQ(model._lastTakeTime, c.expected.ToBinary()) << c.name << ": the later time is written back";
        // Both time keys belong to the model, so neither may be left among the unknown ones.
        EXPECT_TRUE(model.otherSavedKeys.keys().empty()) << c.name;

        // Written and read again, the model is the same.
        auto again = Runtime::FromJson<BuildingModel>(Runtime::ToJson(model));
        ASSERT_TRUE(again.has_value()) << c.name;
        EXPECT_EQ(*again, model) << c.name;
    }
}

TEST(BuildingsModelTest, SettingTheLastTakeStoresTheBinaryFormAndUnknownKeysSurvive) {
    auto read = Runtime::FromJson<BuildingModel>(R"({"Type":7,"Unlocked":true,"Later":"kept"})");
    ASSERT_TRUE(read.has_value());
    BuildingModel model = *read;
    model.SetLastTookTime(Tuesday);
    const std::string json = Runtime::ToJson(model);
    // The search is case-sensitive and the expected key _lastTakeTime has a small l, so it does
    // not match; just the other form would.
    EXPECT_EQ(json.find("LastTakeTime\""), std::string::npos) << json << ": no date-time form without a time";
    EXPECT_NE(json.find("\"Later\":\"kept\""), std::string::npos) << json;
    auto again = Runtime::FromJson<BuildingModel>(json);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->Unlocked);
    EXPECT_EQ(again->LastTookTime(), Tuesday);
}

TEST(BuildingsModelTest, AMissingBuildingModelIsMadeLockedAndLastTakenNow) {
    Halvo::Testing::Scenario scenario;
    BuildingsModel buildings;
    const DateTime now = Halvo::Core::TimeUtils::GameDateTime::Now();

    BuildingModel& mine = buildings.GetBuildingModel(BuildingType::Mine);
    EXPECT_EQ(mine.Type, BuildingType::Mine);
    EXPECT_FALSE(mine.Unlocked);
    EXPECT_EQ(mine.LastTookTime(), now);
    mine.Unlocked = true;

    // The two hours separate the stamps: Quarry gets the later time. Asking for Mine again must
    // find the first entry, which the size of 2 confirms.
    scenario.Advance(Runtime::TimeSpan::FromHours(2));
    buildings.GetBuildingModel(BuildingType::Quarry);
    EXPECT_TRUE(buildings.GetBuildingModel(BuildingType::Mine).Unlocked) << "the first of its type is found again";
    ASSERT_EQ(buildings.Buildings->size(), 2u);
    EXPECT_EQ(buildings.GetBuildingModel(BuildingType::Quarry).LastTookTime(), now.AddHours(2));

    buildings.Clear();
    EXPECT_TRUE(buildings.Buildings->empty());
}

} // namespace
