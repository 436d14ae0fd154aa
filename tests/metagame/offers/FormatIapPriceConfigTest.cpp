/*
 * Checks how an in-app price becomes the text shown to the player, and how the price before a
 * discount is worked out from the discounted one. Tables of cases go through one helper, which
 * packs the currency code, the store's text and the decimal price into the arguments and calls the
 * formatting method it is given. The same default table runs against a newly made config and
 * against the shipped asset, so a change to either one alone makes its test fail. Single currency
 * formats are tested under a swapped current culture, and the last test covers how the arguments
 * are filled from two kinds of product.
 */
#include "metagame/offers/FormatIapPriceConfig.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "data/tables/IBillingProduct.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Culture.h"
#include "platform/sdk/billing/BillingProduct.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::FormatIapArgs;
using Metagame::Offers::FormatIapCurrency;
using Metagame::Offers::FormatIapPriceConfig;
using Runtime::Decimal;

// Prices are parsed from text so that 4.99 is exactly that decimal; a floating-point literal would
// bring in its binary rounding. The text must parse, as the result is unwrapped without a check.
Decimal Amount(const char* text) {
    return Decimal::Parse(text).value();
}

// One price with what the store says about it. The number and the store's text are separate
// inputs: roubles at 149.00 with the store text "149,00 ₽" show "149.00" and a sprite, point
// included, so the digits come from the number, while a code without a format of its own is shown
// from the store's text.
struct PriceCase {
    const char* name;
    const char* code;
    const char* price;
    const char* storeText;
    const char* shown;
};

using PriceForm = std::string (FormatIapPriceConfig::*)(const FormatIapArgs&) const;

// The form is a pointer to a member, so the current and the legacy formatting share this loop. The
// arguments take the store text before the price, the other way round from the fields of
// PriceCase.
void ExpectPrices(const FormatIapPriceConfig& config, const std::vector<PriceCase>& cases,
                  PriceForm form = &FormatIapPriceConfig::FormatPrice) {
    for (const PriceCase& c : cases)
        EXPECT_EQ((config.*form)({c.code, c.storeText, Amount(c.price)}), c.shown) << c.name;
}

// The defaults, the rouble sign written as "₽" and the euro sign as "€".
const std::vector<PriceCase> DefaultCases = {
    {"dollars take the dollar sign before the store's places", "USD", "4.99", "$4.99", "$4.99"},
    {"roubles show the number and the rouble sprite", "RUB", "149.00", "149,00 \u20BD", "149.00<sprite=0 tint=1>"},
    {"the old rouble code too", "RUR", "75", "75 \u20BD", "75<sprite=0 tint=1>"},
    {"euros show the euro sprite", "EUR", "1.99", "1,99 \u20AC", "1.99<sprite=1 tint=1>"},
    {"codes compare exactly", "rub", "149", "149,00 \u20BD", "149 <sprite=0 tint=1>"},
    {"an unlisted code keeps the store's text without its break and tail", "GBP", "4", "\u00A34.00\n", "\u00A34"},
    {"a comma tail goes too", "UAH", "39", "39,00 \u20B4", "39 \u20B4"},
    {"thousands before a tail stay", "KZT", "1000", "1,000.00 \u20B8", "1,000 \u20B8"},
    {"thousands without a tail stay", "KZT", "1000", "1,000 \u20B8", "1,000 \u20B8"},
    {"a point for thousands stays", "BRL", "1000", "R$ 1.000,00", "R$ 1.000"},
    {"places other than zeros stay", "INR", "1000.50", "\u20B91,000.50", "\u20B91,000.50"},
    {"an empty store text stays empty", "XYZ", "0", "", ""},
};

// The order of the entries is checked along with their number, since the test reads them by index:
// old roubles first and dollars last among the formats, the rouble sign third among the
// replacements.
TEST(FormatIapPriceConfigTest, ANewAssetHasTheFourFormatsAndReplacements) {
    const FormatIapPriceConfig config;
    ASSERT_EQ(config.formats().size(), 4u);
    EXPECT_EQ(config.formats()[0].isoCurrencyCode(), "RUR");
    EXPECT_EQ(config.formats()[3].isoCurrencyCode(), "USD");
    ASSERT_EQ(config.replacements().size(), 4u);
    EXPECT_EQ(config.replacements()[2].origin(), "\u20BD");
    EXPECT_EQ(config.replacements()[3].replacement(), "<sprite=1 tint=1>");
    ExpectPrices(config, DefaultCases);
}

// The data root is made before the content and so outlives it: locals are destroyed in reverse
// order, and the resources are reset while the root is still there.
TEST(FormatIapPriceConfigTest, TheShippedAssetFormatsAsTheDefaults) {
    Engine::TestDataRoot root;
    FormatsTesting::ShippedContent content;
    const auto* config = Engine::Resources::Load<FormatIapPriceConfig>(std::string(FormatIapPriceConfig::resourcePath));
    ASSERT_NE(config, nullptr);
    ExpectPrices(*config, DefaultCases);
}

// Where a culture is named, the current mark is set to the opposite one, so "4,99" for ru-RU under
// a current "." can only come from the named culture. Rounding goes up to the next whole number,
// 4.01 to 5, and leaves 149.00 at 149.
TEST(FormatIapPriceConfigTest, ACurrencyFormatRoundsUpAndWritesItsCulturesMark) {
    const struct {
        const char* name;
        FormatIapCurrency format;
        const char* price;
        const char* currentMark;
        const char* shown;
    } cases[] = {
        {"a named culture's comma", {"RUB", "{0} rub", false, "ru-RU"}, "4.99", ".", "4,99 rub"},
        {"a named culture's point", {"USD", "${0}", false, "en-US"}, "4.99", ",", "$4.99"},
        {"an empty culture is the current one", {"EUR", "{0} eur", false, ""}, "4.99", ",", "4,99 eur"},
        {"rounding up drops the places", {"RUB", "{0}", true, "ru-RU"}, "4.01", ".", "5"},
        {"a whole amount stays when rounded up", {"RUB", "{0}", true}, "149.00", ".", "149"},
        {"a format without the price", {"RUB", "free", false}, "4.99", ".", "free"},
        {"a bad format shows as it stands", {"RUB", "{1}", false}, "4.99", ".", "{1}"},
    };
    for (const auto& c : cases) {
        Runtime::Culture culture;
        // Only the mark differs from a default culture. The scope is local to the loop body, so it
        // ends before the next case installs its own, and the culture is declared first to outlive
        // it.
        culture.decimalMark = c.currentMark;
        const Runtime::Culture::Scope scope(culture);
        EXPECT_EQ(c.format.Format(Amount(c.price)), c.shown) << c.name;
    }
}

// The expected values follow price * 100 / (100 - discount): 90 at 10% is 9000 / 90 = 100, and 110
// at -10% is 11000 / 110 = 100. The shown text is that value rounded up, so 4.99 at 30% gives
// 7.128... and shows "8".
TEST(FormatIapPriceConfigTest, ThePreviousPriceOfADiscount) {
    const struct {
        const char* price;
        int discount;
        std::optional<const char*> previous;
        const char* shown;
    } cases[] = {
        {"90", 10, "100", "100"},
        {"99.5", 50, "199", "199"},
        {"4.99", 30, "7.128571428571428571", "8"},
        {"149", 0, "149", "149"},
        {"0.99", 99, "99", "99"},
        {"110", -10, "100", "100"},
        // A discount of 100 or more leaves no previous price: no division by zero, no negative price.
        {"90", 100, std::nullopt, ""},
        {"90", 150, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.price) + " at " + std::to_string(c.discount) + "%";
        const std::optional<Decimal> previous = FormatIapPriceConfig::CalcDiscount(Amount(c.price), c.discount);
        // Stops the test on a mismatch, so checking one optional below is enough before both are
        // dereferenced.
        ASSERT_EQ(previous.has_value(), c.previous.has_value()) << name;
        if (previous) {
            EXPECT_EQ(*previous, Amount(*c.previous)) << name << ": " << previous->ToString();
        }
        EXPECT_EQ(FormatIapPriceConfig::FormatUnknownDiscount(Amount(c.price), c.discount), c.shown) << name;
    }
}

// The legacy form differs from the current one in three visible ways: roubles are rounded up
// (149.50 to 150), the sprites carry no tint, and the zero places are cut wherever they occur. In
// "1,000 ₸" the cut takes ",00" out of the middle and leaves "10 ₸".
TEST(FormatIapPriceConfigTest, TheLegacyFormKeepsItsFixedRules) {
    const std::vector<PriceCase> cases = {
        {"roubles rounded up", "RUB", "149.50", "149,50 \u20BD", "150<sprite=0>"},
        {"old roubles rounded up", "RUR", "75", "75 \u20BD", "75<sprite=0>"},
        {"euros with their places", "EUR", "1.99", "1,99 \u20AC", "1.99<sprite=1>"},
        {"other codes clean the store's text", "GBP", "4", "\u00A34.00\n", "\u00A34"},
        {"signs become plain sprites", "XXX", "5", "5,00 \u20AC", "5 <sprite=1>"},
        // It replaces in the whole text, thousands included.
        {"thousands are cut as before", "KZT", "1000", "1,000 \u20B8", "10 \u20B8"},
    };
    ExpectPrices(FormatIapPriceConfig(), cases, &FormatIapPriceConfig::FormatPriceLegacy);
}

// The strings are fields because the interface returns them by reference; a string built inside
// the method would be gone before the caller read it.
class ListedProduct final : public Metagame::IBillingProduct {
public:
    const std::string& definitionId() const override { return _id; }
    const std::string& isoCurrencyCode() const override { return _code; }
    const std::string& localizedPriceString() const override { return _text; }
    Decimal localizedPrice() const override { return Amount("149.00"); }

private:
    std::string _id = "com.halvo.game.gems_small";
    std::string _code = "RUB";
    std::string _text = "149,00 \u20BD";
};

TEST(FormatIapPriceConfigTest, ArgumentsComeFromTheProductsMetadata) {
    // The product is a temporary that ends with this statement, so the strings compared below have
    // to belong to the arguments themselves.
    const FormatIapArgs listed = Metagame::ToFormatIapArgs(ListedProduct());
    Engine::Sdk::Billing::BillingProduct product;
    product.MetaData = {"EUR", Amount("1.99"), "1,99 \u20AC"};
    const FormatIapArgs platform = Metagame::Offers::FormatIapArgsExtension::ToFormatIapArgs(product);
    const struct {
        const FormatIapArgs& args;
        const char* code;
        const char* text;
        const char* price;
    } cases[] = {{listed, "RUB", "149,00 \u20BD", "149.00"}, {platform, "EUR", "1,99 \u20AC", "1.99"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.args.isoCurrencyCode, c.code);
        EXPECT_EQ(c.args.localizedPriceString, c.text);
        // Compared as text, which also checks that the two decimal places of 149.00 survive the
        // conversion.
        EXPECT_EQ(c.args.localizedPrice.ToString(), c.price);
    }
}

} // namespace
