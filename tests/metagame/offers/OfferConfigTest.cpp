/*
 * Pins how an offer's config text is read: the text goes in through an OfferModel row, and the
 * config taken back from that row answers lookups by key.
 */
#include "metagame/offers/OfferConfig.h"
#include "metagame/offers/OfferModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Metagame::Offers::OfferConfig;

OfferConfig Config(std::string_view text) {
    Metagame::Offers::OfferModel row;
    row.SetConfigString(text);
    return row.config();
}

TEST(OfferConfigTest, GetIntGivesTheDefaultForEmptyAndNonNumbers) {
    // 99999999999 is above 2147483647, the largest 32-bit int, and 2.5 is not whole, so both give
    // the default 5, while the spaces around -3 are ignored.
    const OfferConfig config = Config("Count:7\nWord:x\nEmpty:\nSpaced: -3 \nBig:99999999999\nHalf:2.5");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"Count", 7}, {"Word", 5}, {"Empty", 5}, {"Missing", 5}, {"Spaced", -3}, {"Big", 5}, {"Half", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(config.GetInt(c.key, 5), c.expected) << c.key;
}

TEST(OfferConfigTest, TheFirstPairOfAKeyWinsAndAMissingKeyIsEmpty) {
    const OfferConfig config = Config("Redirect:Chests\nRedirect:Smithy\nCount:1\nCount:2");
    EXPECT_EQ(config["Redirect"], "Chests");
    EXPECT_EQ(config.GetInt("Count", 0), 1);
    EXPECT_EQ(config["redirect"], "") << "keys compare exactly";
    EXPECT_EQ(OfferConfig()["Redirect"], "");
}

} // namespace
