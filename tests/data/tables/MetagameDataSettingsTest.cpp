/*
 * Checks how text settings become typed values, first on single SettingData rows and then through
 * the getters of MetagameData. Row tests cover number formats, cultures, lists and trimming, with
 * a default that differs from every valid result so that a refusal is visible. Table tests cover
 * lookup by id, the fallback to defaults, and the difference between an empty table and an absent
 * one, including how each passes through JSON.
 */
#include "data/tables/MetagameData.h"
#include "data/tables/SettingData.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

// Swaps the two marks, so a point becomes the group separator and a comma the decimal mark.
Runtime::Culture CommaCulture() {
    Runtime::Culture culture;
    culture.decimalMark = ",";
    culture.groupSeparator = ".";
    return culture;
}

// The asset is an engine object, so tests hold it by pointer.
std::unique_ptr<MetagameData> WithSettings(std::vector<SettingData> rows) {
    auto data = std::make_unique<MetagameData>();
    // Settings is optional, so assigning even an empty vector makes the table present. An absent
    // table needs a MetagameData whose Settings is never assigned.
    data->Settings = std::move(rows);
    return data;
}

// A fresh asset read from the text; null when the text can't be read.
std::unique_ptr<MetagameData> ReadAsset(std::string_view json) {
    Runtime::Json document;
    std::string error;
    auto data = std::make_unique<MetagameData>();
    // The document is read into the asset only if parsing succeeded, and a failure of either step
    // gives null.
    if (!Runtime::ParseJson(json, document).Ok() || !Runtime::ReadValue(document, *data, error)) {
        return nullptr;
    }
    return data;
}

// One text with the value expected under each culture; the default stands where the text must be
// refused.
struct FloatCase {
    const char* value;
    float pointCulture; // read where the decimal mark is '.'
    float commaCulture; // read where it is ','
};

TEST(SettingDataTest, FloatsReadCommaEverywhereAndPointOnlyWhereItIsTheMark) {
    const float d = 1.0f;
    // "2.5" under the comma culture gives the default and not 25, so group separators are not
    // skipped. Mixed marks such as "1,000.5" are refused in both cultures, and "1e40" is refused
    // because it exceeds the range of float.
    const FloatCase cases[] = {
        {"2,5", 2.5f, 2.5f},     {"2.5", 2.5f, d},
        {"1e2", 100.0f, 100.0f}, {" -0,25 ", -0.25f, -0.25f},
        {"+3", 3.0f, 3.0f},      {"1,5E-1", 0.15f, 0.15f},
        {"1,000.5", d, d},       {"1.000,5", d, d},
        {"abc", d, d},           {"", d, d},
        {"2,5x", d, d},          {"1e40", d, d},
    };
    for (const FloatCase& c : cases) {
        const SettingData row("id", c.value);
        EXPECT_FLOAT_EQ(row.GetValueFloat(d), c.pointCulture) << c.value;
        // The scope ends with each pass of the loop, so the next row is again read first under the
        // point culture. The same row object serves both reads, which shows that the culture is
        // applied on reading and not when the row is built.
        const Runtime::Culture::Scope comma(CommaCulture());
        EXPECT_FLOAT_EQ(row.GetValueFloat(d), c.commaCulture) << c.value;
    }
}

TEST(SettingDataTest, FloatCommaBecomesAMultiByteDecimalMark) {
    Runtime::Culture culture;
    // The mark takes two bytes, so replacing the comma changes the length of the text. A plain
    // point is not the mark here and gives the default 9.
    culture.decimalMark = "\xD9\xAB"; // U+066B ARABIC DECIMAL SEPARATOR
    const Runtime::Culture::Scope scope(culture);
    EXPECT_FLOAT_EQ(SettingData("id", "0,5").GetValueFloat(9.0f), 0.5f);
    EXPECT_FLOAT_EQ(SettingData("id", "0.5").GetValueFloat(9.0f), 9.0f);
}

TEST(SettingDataTest, IntegersAllowBlanksAndASignOnly) {
    // The whole text must be an integer: "12abc" gives 7 and not 12. 2147483648 is one above the
    // largest 32-bit int and also falls back.
    const std::pair<const char*, int> cases[] = {
        {"12", 12}, {" -3 ", -3}, {"+4", 4}, {"12abc", 7}, {"1.5", 7}, {"1,000", 7}, {"", 7}, {"2147483648", 7},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(SettingData("id", value).GetValueInt(7), expected) << value;
    }
}

TEST(SettingDataTest, IntegerListsKeepTheIntegerKeysOfTheirItems) {
    const std::vector<int> d = {-1};
    // Items are split at ';' and only the part before ':' counts, so "300:1" gives 300 and "5:x"
    // gives 5. Items without an integer key are dropped, and the default is used only when none
    // remain, as for ":5;x:1".
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"100;200;abc;300:1", {100, 200, 300}},
        {"3;5:x;7", {3, 5, 7}},
        {" 1 ; ;\n2 ", {1, 2}},
        {"abc", d},
        {"", d},
        {":5;x:1", d},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(SettingData("id", value).GetValueIntArray(d), expected) << value;
    }
}

TEST(SettingDataTest, NoBreakSpacesAroundValuesAndListItemsAreTrimmed) {
    // U+00A0, U+2007 and U+202F, UTF-8 encoded, as spreadsheets paste them.
    const std::string spaces[] = {"\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF"};
    const std::vector<int> d = {-1};
    for (const std::string& s : spaces) {
        EXPECT_EQ(SettingData("id", s + "12" + s).GetValueInt(7), 12) << s;
        EXPECT_EQ(SettingData("id", " " + s + "\t-3" + s + " ").GetValueInt(7), -3) << s;
        // Only the ends are trimmed; a space inside the digits makes the text invalid instead of
        // giving 1000.
        EXPECT_EQ(SettingData("id", "1" + s + "000").GetValueInt(7), 7) << s;
        EXPECT_FLOAT_EQ(SettingData("id", s + "0,5" + s).GetValueFloat(9.0f), 0.5f) << s;
        EXPECT_EQ(SettingData("id", s + "1" + s + ";" + s + "2:x" + s + ";" + s).GetValueIntArray(d),
                  (std::vector<int>{1, 2}))
            << s;
        EXPECT_EQ(SettingData("id", s).GetValueIntArray(d), d) << s;
        // The string getter returns the stored text untrimmed.
        EXPECT_EQ(SettingData("id", s + "x").GetValueString(), s + "x") << s;
    }
}

TEST(MetagameDataSettingsTest, GettersReadTheFirstRowWithTheExactId) {
    // The three level rows differ in case or position: an exact match gives 30, a match ignoring
    // the order could give 50, and the lower-case id is a separate setting with 99.
    const auto holder = WithSettings({
        {"MaxPlayerLevel", "30"},
        {"maxplayerlevel", "99"},
        {"MaxPlayerLevel", "50"},
        {"Koef", "0,5"},
        {"Prices", "1;2"},
        {"Music", "map_theme"},
    });
    const MetagameData& data = *holder;
    EXPECT_EQ(data.GetSettingIntParametr(MetagameData::MaxPlayerLevel, -1), 30);
    EXPECT_FLOAT_EQ(data.GetSettingFloatParametr("Koef", 0.0f), 0.5f);
    EXPECT_EQ(data.GetSettingIntArrayParametr("Prices", {9}), (std::vector<int>{1, 2}));
    EXPECT_EQ(data.GetSettingStringParametr("Music"), "map_theme");
    EXPECT_EQ(data.FindSetting("maxplayerlevel")->GetValueString(), "99");
}

TEST(MetagameDataSettingsTest, MissingRowsAndBadValuesGiveTheDefault) {
    const auto holder = WithSettings({{"Bad", "12abc"}, {"Empty", ""}});
    const MetagameData& data = *holder;
    EXPECT_EQ(data.GetSettingIntParametr("Bad", 7), 7);
    EXPECT_EQ(data.GetSettingIntParametr("Missing", 7), 7);
    EXPECT_FLOAT_EQ(data.GetSettingFloatParametr("Bad", 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(data.GetSettingFloatParametr("Missing", 1.5f), 1.5f);
    EXPECT_EQ(data.GetSettingIntArrayParametr("Empty", {4, 5}), (std::vector<int>{4, 5}));
    EXPECT_EQ(data.GetSettingIntArrayParametr("Missing", {4}), (std::vector<int>{4}));
    // With a table present, a missing row reads as empty text, the same as a row whose value is
    // empty. Only FindSetting, which returns null, tells them apart.
    EXPECT_EQ(data.GetSettingStringParametr("Missing"), std::string());
    EXPECT_EQ(data.GetSettingStringParametr("Empty"), std::string());
    EXPECT_EQ(data.FindSetting("Missing"), nullptr);
}

TEST(MetagameDataSettingsTest, AbsentTableGivesDefaultsAndNoText) {
    const MetagameData data;
    EXPECT_EQ(data.GetSettingIntParametr("MaxPlayerLevel", -1), -1);
    EXPECT_FLOAT_EQ(data.GetSettingFloatParametr("Koef", 2.0f), 2.0f);
    EXPECT_EQ(data.GetSettingIntArrayParametr("Prices", {3}), (std::vector<int>{3}));
    // No table at all gives nullopt, while the empty table on the next line gives an empty string.
    // Callers can use this to tell the two states apart.
    EXPECT_EQ(data.GetSettingStringParametr("Music"), std::nullopt);
    EXPECT_EQ(WithSettings({})->GetSettingStringParametr("Music"), std::string());
}

TEST(MetagameDataSettingsTest, AssetReadsItsSettingsTableAndKnowsWhenItIsAbsent) {
    const auto withTable = ReadAsset(R"({"Settings":[{"_parametrID":"ShowSurveyRate","_value":"3"}]})");
    ASSERT_NE(withTable, nullptr);
    EXPECT_EQ(withTable->GetSettingIntParametr("ShowSurveyRate", 1), 3);
    Runtime::Json written;
    ASSERT_TRUE(Runtime::ParseJson(Runtime::ToJson(*withTable), written).Ok());
    // Writing the asset back must keep the field names and the value as text, "3" and not 3.
    EXPECT_EQ(Runtime::DumpJson(written["Settings"]), R"([{"_parametrID":"ShowSurveyRate","_value":"3"}])");

    // A missing key and an explicit null must both leave the table absent, not empty.
    for (const char* json : {"{}", R"({"Settings":null})"}) {
        const auto without = ReadAsset(json);
        ASSERT_NE(without, nullptr) << json;
        EXPECT_FALSE(without->Settings.has_value()) << json;
        EXPECT_EQ(without->GetSettingStringParametr("ShowSurveyRate"), std::nullopt) << json;
    }
    const MetagameData empty;
    Runtime::Json emptyWritten;
    ASSERT_TRUE(Runtime::ParseJson(Runtime::ToJson(empty), emptyWritten).Ok());
    // An absent table is written as null, which the loop above shows is read back as absent.
    EXPECT_TRUE(emptyWritten.at("Settings").is_null());
    // A row with a number as its value and no id fails the whole read; it is not skipped or filled
    // with defaults.
    EXPECT_EQ(ReadAsset(R"({"Settings":[{"_value":3}]})"), nullptr);
}

} // namespace
} // namespace Metagame::MetagameTablesData
