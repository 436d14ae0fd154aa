/*
 * Checks that AnalyticsEvent ties each parameter to the type it was added with, for reading,
 * testing and removing. It also covers the forms text can arrive in and the refusal of a repeated
 * name.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <gtest/gtest.h>

namespace Halvo::Analytics {
namespace {

// One event holding one parameter of each type, read back as every type.
class AnalyticsEventReadersTest : public ::testing::Test {
protected:
    AnalyticsEventReadersTest() {
        e.AddParam("text", "gems")
            .AddParam("int", 7)
            .AddParam("float", 1.5f)
            .AddParam("money", money)
            .AddParam("flag", true);
    }

    // Asks for type T under six names and accepts a hit only at owner. For std::int32_t, "int"
    // gives 7 while "float" gives 0, not a converted 1.
    template <class T> void ExpectOnlyNameHas(const std::string& owner, const T& value) {
        for (const char* name : {"text", "int", "float", "money", "flag", "missing"}) {
            SCOPED_TRACE(name);
            const bool own = owner == name;
            EXPECT_EQ(e.HasParam<T>(name), own);
            EXPECT_EQ(e.GetParam<T>(name), own ? value : T{});
        }
    }

    // Initialised before the constructor body runs, so it is ready when added there.
    Runtime::Decimal money = *Runtime::Decimal::Parse("0.99");
    AnalyticsEvent e{"reward"};
};

TEST_F(AnalyticsEventReadersTest, ReadersSeeAValueOnlyAsTheTypeItWasAddedWith) {
    ExpectOnlyNameHas<std::string>("text", "gems");
    ExpectOnlyNameHas<std::int32_t>("int", 7);
    ExpectOnlyNameHas<float>("float", 1.5f);
    ExpectOnlyNameHas<Runtime::Decimal>("money", money);
    ExpectOnlyNameHas<bool>("flag", true);
}

TEST_F(AnalyticsEventReadersTest, RemoveTakesTheEntryOnlyWhenTheTypeMatches) {
    // A mismatched type returns the default and leaves the entry in place; the matching call below
    // takes it, leaving four of five.
    EXPECT_EQ(e.RemoveParam<std::int32_t>("float"), 0);
    EXPECT_TRUE(e.HasParam<float>("float"));
    EXPECT_EQ(e.RemoveParam<float>("float"), 1.5f);
    EXPECT_FALSE(e.parameters().contains("float"));
    EXPECT_EQ(e.parameters().size(), 4u);
}

TEST(AnalyticsEventTest, TextInAnyFormIsTextAndARepeatedNameKeepsTheFirstValue) {
    AnalyticsEvent e("shop");
    const std::string owned = "owned";
    // A literal converts to bool more readily than to std::string in overload resolution, so it
    // needs its own check.
    e.AddParam("literal", "x").AddParam("string", owned).AddParam("view", std::string_view("v"));
    EXPECT_EQ(e.GetParam<std::string>("literal"), "x");
    EXPECT_EQ(e.GetParam<std::string>("string"), "owned");
    EXPECT_EQ(e.GetParam<std::string>("view"), "v");

    // The name alone decides: a value of another type is refused too.
    EXPECT_THROW(e.AddParam("literal", 1), std::invalid_argument);
    EXPECT_EQ(e.GetParam<std::string>("literal"), "x");
}

} // namespace
} // namespace Halvo::Analytics
