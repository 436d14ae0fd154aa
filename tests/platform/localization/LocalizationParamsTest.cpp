/*
 * Checks how ApplyParams fills {[NAME]} placeholders from a LocalizationParams, and that a name
 * set twice keeps its last entry.
 */
#include "platform/localization/LocalizationParams.h"

#include <gtest/gtest.h>

using namespace Engine::Localization;

TEST(LocalizationParams, FillsKnownPlaceholdersOnly) {
    LocalizationParams params;
    params.SetParameterValue("COUNT", "3")
        .SetParameterValue("NAME", "{[COUNT]}")
        .SetParameterTerm("ITEM", "Items/Bomb");
    // The angle brackets mark text that went through the callback, so the cases show that terms
    // are translated and values are not.
    const auto translate = [](std::string_view term) { return "<" + std::string(term) + ">"; };

    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Names are matched with their letter case. In "{[{[COUNT]}" the first "{[" stays as text and
    // the inner placeholder is still filled, giving "{[3".
    const Case cases[] = {
        {"no placeholders", "no placeholders"},
        {"{[COUNT]} left", "3 left"},
        {"{[COUNT]}/{[COUNT]}", "3/3"},
        {"take {[ITEM]}", "take <Items/Bomb>"},
        {"{[MISSING]} stays", "{[MISSING]} stays"},
        {"{[count]} is another name", "{[count]} is another name"},
        {"values are not searched again: {[NAME]}", "values are not searched again: {[COUNT]}"},
        {"{[{[COUNT]}", "{[3"},
        {"unclosed {[COUNT", "unclosed {[COUNT"},
        {"{0} and {COUNT} are not ours", "{0} and {COUNT} are not ours"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyParams(c.text, params, translate), c.expected) << c.text;
}

TEST(LocalizationParams, LaterValueReplacesEarlier) {
    LocalizationParams params;
    // The value also resets isTerm; otherwise "plain" would be looked up as a term.
    params.SetParameterTerm("X", "Term").SetParameterValue("X", "plain");
    ASSERT_NE(params.Find("X"), nullptr);
    EXPECT_EQ(params.Find("X")->text, "plain");
    EXPECT_FALSE(params.Find("X")->isTerm);
    EXPECT_EQ(params.Find("Y"), nullptr);
}
