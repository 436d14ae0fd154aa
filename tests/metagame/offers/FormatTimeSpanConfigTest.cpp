/*
 * Checks how a remaining time is turned into text by a config of hour ranges, each with an outer
 * format and a localisation term. The config chooses a range by the length of the time and returns
 * a text object, which is put into words only when it is resolved; a time outside the ranges uses
 * the config's own term. Small configs written as JSON cover the bounds, the gaps and the language
 * switch, and the last test runs the shipped asset with the shipped terms. The terms live in
 * static state, so the fixture resets them before and after a test.
 */
#include "metagame/offers/FormatTimeSpanConfig.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/common/TablesTestJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Localization::LocalizationManager;
using Metagame::Offers::FormatTimeSpanConfig;
using Metagame::Offers::LocFormatText;
using Runtime::TimeSpan;

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

// The test terms print different parts of the time, so the text tells which range answered. "%h"
// and "%d" are single components and not totals: 50 hours is 2 days and 2 hours, and "Days" prints
// the 2 days.
class FormatTimeSpanConfigTest : public ::testing::Test {
protected:
    FormatTimeSpanConfigTest() {
        LocalizationManager::ResetForTests();
        // In the raw string the doubled backslash is JSON's escape, so the term itself reads
        // "mm\:ss", with the colon as a literal.
        LocalizationManager::LoadTermsFromJson(R"({"languages": ["English"], "terms": {
            "Short": ["{0:mm\\:ss} left"], "Long": ["{0:%h} h"], "Days": ["{0:%d} days"], "Other": ["other {0:%h}"]}})");
    }
    ~FormatTimeSpanConfigTest() override { LocalizationManager::ResetForTests(); }
};

TEST_F(FormatTimeSpanConfigTest, TheFirstRangeHoldingTheHoursAnswersAndAGapFallsToTheConfigsTerm) {
    // Under an hour; 2 to 24 hours (a gap between 1 and 2); from 24 hours on, overlapping the second at 24.
    const auto config = TablesTest::ReadAsset<FormatTimeSpanConfig>(R"({
        "_formats": [
            {"_hoursRange": {"min": 0, "max": 1}, "_format": "<{0}>", "_locFormat": "Short"},
            {"_hoursRange": {"min": 2, "max": 24}, "_format": "{0}", "_locFormat": "Long"},
            {"_hoursRange": {"min": 24, "max": 1000}, "_format": "{0}!", "_locFormat": "Days"}],
        "_locFormat": "Other"})");
    // Both bounds belong to a range and the first match wins. At 24 hours "Long" answers ahead of
    // "Days", and as 24 hours is 1 day and 0 hours it prints "0 h". 2000 hours is 83 days and 8
    // hours, past the last range, hence "other 8".
    const struct {
        const char* name;
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {"nothing left is in the first range", TimeSpan::Zero(), "<00:00 left>"},
        {"the upper bound of a range uses it", Hours(1), "<00:00 left>"},
        {"inside the first range", TimeSpan::FromSeconds(125), "<02:05 left>"},
        {"just past the first range's bound is in the gap", Hours(1) + TimeSpan::FromSeconds(1), "other 1"},
        {"inside the gap", Hours(1.5), "other 1"},
        {"the lower bound of the next range uses it", Hours(2), "2 h"},
        {"a bound of two ranges goes to the first", Hours(24), "0 h"},
        {"past it the last range answers", Hours(50), "2 days!"},
        {"beyond every range", Hours(2000), "other 8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config->LocFormat(c.left).Resolve(), c.shown) << c.name;
}

TEST_F(FormatTimeSpanConfigTest, HoursCompareAsSingleFloats) {
    // 0.1 h as a float is just above the double 0.1: a time of exactly 0.1 h still meets a float bound of 0.1.
    const auto config = TablesTest::ReadAsset<FormatTimeSpanConfig>(R"({
        "_formats": [{"_hoursRange": {"min": 0, "max": 0.1}, "_format": "{0}", "_locFormat": "Short"}],
        "_locFormat": "Other"})");
    // Six minutes is 0.1 hour, right on the bound. Had the range missed it, the config's term
    // would have answered with "other 0".
    EXPECT_EQ(config->LocFormat(TimeSpan::FromMinutes(6)).Resolve(), "06:00 left");
}

TEST_F(FormatTimeSpanConfigTest, TheTextIsMadeInTheLanguageCurrentWhenShown) {
    // Brings in a second language for the term; English, the first, is the one in use until the
    // test switches.
    LocalizationManager::LoadTermsFromJson(
        R"({"languages": ["English", "Russian"], "terms": {"Long": ["{0:%h} h", "{0:%h} ч"]}})");
    const auto config = TablesTest::ReadAsset<FormatTimeSpanConfig>(
        R"({"_formats": [{"_hoursRange": {"min": 0, "max": 10}, "_format": "[{0}]", "_locFormat": "Long"}]})");
    // The text is made once and resolved twice. It has a plain format and no term of its own, so
    // the localised part sits in its argument and is looked up anew at each call of Resolve.
    const LocFormatText text = config->LocFormat(Hours(3));
    EXPECT_TRUE(text.term().empty());
    EXPECT_EQ(text.format(), "[{0}]");
    EXPECT_EQ(text.Resolve(), "[3 h]");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(text.Resolve(), "[3 \u0447]");
}

TEST_F(FormatTimeSpanConfigTest, ATextThatDoesNotFitItsArgumentShowsAsItStands) {
    LocalizationManager::LoadTermsFromJson(R"({"languages": ["English"], "terms": {"Bad": ["{0:qq} {1}"]}})");
    // With no ranges at all, the config's own term answers whatever the time is. Here the term
    // asks for an unknown time format and for a second argument that is not supplied.
    const auto config = TablesTest::ReadAsset<FormatTimeSpanConfig>(R"({"_locFormat": "Bad"})");
    EXPECT_EQ(config->LocFormat(Hours(3)).Resolve(), "{0:qq} {1}");
}

TEST_F(FormatTimeSpanConfigTest, TheShippedAssetCoversUnderAnHourHoursAndDays) {
    Engine::TestDataRoot root;
    FormatsTesting::ShippedContent content;
    // The fixture has loaded its own small terms, so the shipped ones have to be loaded before
    // anything is resolved.
    FormatsTesting::ShippedContent::LoadShippedTerms();
    const auto* config = Engine::Resources::Load<FormatTimeSpanConfig>(std::string(FormatTimeSpanConfig::resourcePath));
    ASSERT_NE(config, nullptr);
    // The times sit on both sides of a change of form: 59:59 is the last second without hours, and
    // one second later the text is "01:00:00". Likewise 23:59:59 still shows a clock and 24 hours
    // shows "1d 0h". 53 hours is 2 * 24 + 5, hence "2d 5h".
    const struct {
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {TimeSpan::FromSeconds(59 * 60 + 59), "59:59"},
        {Hours(1), "01:00:00"},
        {TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59), "23:59:59"},
        {Hours(24), "1d 0h"},
        {Hours(53), "2d 5h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config->LocFormat(c.left).Resolve(), c.shown) << c.left.ToString();
}

} // namespace
