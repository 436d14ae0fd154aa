/*
 * Checks by a table of cases how a currency sign or a decimal tail is replaced inside a price
 * text.
 */
#include "metagame/offers/ReplaceLocalizedPriceSubString.h"

#include <gtest/gtest.h>

namespace {

using Metagame::Offers::ReplaceLocalizedPriceSubString;

// A tail goes if a digit stands before it and none after it. In "1.000.00" the first ".00" is
// followed by a 0 and stays, while the last one ends the text and goes, which leaves "1.000".
TEST(ReplaceLocalizedPriceSubStringTest, SignsGoEverywhereAndDecimalTailsOnlyAfterADigitBeforeNone) {
    const struct {
        const char* origin;
        const char* replacement;
        const char* value;
        const char* result;
    } cases[] = {
        {"\u20BD", "R", "1 \u20BD / 2 \u20BD", "1 R / 2 R"},
        {"\u20BD", "R", "", ""},
        {"", "R", "149", "149"},
        {".00", "", "4.00", "4"},
        {".00", "", "4.00 / 5.00", "4 / 5"},
        {".00", "", "1.000", "1.000"},
        {".00", "", "1.000.00", "1.000"},
        {".00", "", ".00", ".00"},
        {",00", "", "1,000,00", "1,000"},
        {",00", "", "149,00\u00A0\u20BD", "149\u00A0\u20BD"},
        {",5", "", "2,5", "2"},
        {",5", "", "2,55", "2,55"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceLocalizedPriceSubString(c.origin, c.replacement).Replace(c.value), c.result)
            << c.origin << " in " << c.value;
}

} // namespace
