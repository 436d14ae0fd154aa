/*
 * Pins down how prices become text, how shortages and exchange sums are computed, and how price
 * cells from the tables are read. Most tests run a table of named cases through one PriceUtils
 * call, using the case name to label a failure. Shortage and exchange tests feed a price and a
 * fake inventory to the same utilities and often compare the result as text, so they also depend
 * on the sprite numbers fixed by the first test. The cell tests cover two readers, one for
 * currencies and one for named items, and end with the reader installed for table rows.
 */
#include "ui/utils/PriceUtils.h"

#include "data/tables/InventoryPriceParser.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Metagame::CurrencyType;
using Metagame::Price;
using Metagame::PriceCurrency;
using UI::Utils::PriceUtils;

Price MakePrice(std::vector<PriceCurrency> entries) {
    return Price(std::move(entries));
}

// The inventory as the price texts read it: held counts and exchange rates by currency.
class FakeInventory final : public Metagame::IPriceInventory {
public:
    // A second call for the same currency replaces the count. Returning the object lets a test
    // chain its whole setup.
    FakeInventory& Hold(CurrencyType currency, std::int32_t count) {
        _items.insert_or_assign(currency, Metagame::MetagameTablesData::InventoryItems::InventoryItem("item", count));
        return *this;
    }
    FakeInventory& Rate(CurrencyType currency, float rate) {
        _rates[currency] = rate;
        return *this;
    }
    const Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(CurrencyType currency) const override {
        const auto found = _items.find(currency);
        // A currency never held gives null, which differs from one held with a count of 0; the
        // tests use both. The pointer leads into the map and stays valid while other currencies
        // are added.
        return found == _items.end() ? nullptr : &found->second;
    }
    float GetExchangeRate(CurrencyType currency) const override {
        const auto found = _rates.find(currency);
        // A rate of 0 stands for "no rate", so the exchange code must not divide by it.
        return found == _rates.end() ? 0.0f : found->second;
    }

private:
    std::map<CurrencyType, Metagame::MetagameTablesData::InventoryItems::InventoryItem> _items;
    std::map<CurrencyType, float> _rates;
};

struct TextCase {
    std::string name;
    Price price;
    std::string text;
};

TEST(PriceUtilsTest, PriceTextsWriteEachAmountWithItsSpriteAndOneBlankBetweenEntries) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // The separator is written between entries even when one of them yields no text. Gold 5,
    // BombCards 2, Emerald 3 therefore has two blanks in a row, and a trailing BombCards leaves
    // one blank at the end.
    const std::vector<TextCase> cases = {
        {"empty", Price(), ""},
        {"one entry has no blank", MakePrice({{CurrencyType::Gold, 150}}), "150<sprite=0>"},
        {"two entries", MakePrice({{CurrencyType::Gold, 150}, {CurrencyType::Emerald, 3}}),
         "150<sprite=0> 3<sprite=1>"},
        {"an entry without a sprite keeps its blank",
         MakePrice({{CurrencyType::Gold, 5}, {CurrencyType::BombCards, 2}, {CurrencyType::Emerald, 3}}),
         "5<sprite=0>  3<sprite=1>"},
        {"a last entry without a sprite", MakePrice({{CurrencyType::Gold, 5}, {CurrencyType::BombCards, 2}}),
         "5<sprite=0> "},
        {"13 follows 8", MakePrice({{CurrencyType::HorseOnThroneFlowers, 1}, {CurrencyType::PupZemliStones, 2}}),
         "1<sprite=8> 2<sprite=13>"},
        {"big and negative amounts, no grouping",
         MakePrice({{CurrencyType::Metal, max}, {CurrencyType::Scrolls, -40}, {CurrencyType::LotteryTickets, 0}}),
         "2147483647<sprite=3> -40<sprite=4> 0<sprite=7>"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(PriceUtils::GetPriceText(c.price), c.text) << c.name;
}

TEST(PriceUtilsTest, PriceTextsWithFormatsTakeTheDigitsAndTheSpriteIndex) {
    const Price price =
        MakePrice({{CurrencyType::Gold, 1234567}, {CurrencyType::BombCards, 2}, {CurrencyType::PupZemliStones, 7}});
    // Each format receives its own {0}: the first takes the amount, the second the sprite index.
    // BombCards has no sprite, so neither format is applied to it and only the two blanks around
    // it remain.
    EXPECT_EQ(PriceUtils::GetPriceText("<b>{0}</b>", "<sprite index={0}>", price),
              "<b>1234567</b><sprite index=0>  <b>7</b><sprite index=13>");
    // The culture does not group or mark the digits.
    Runtime::Culture::Scope culture({",", ".", "-", "%"});
    EXPECT_EQ(PriceUtils::GetPriceText("{0}", "[{0}]", price), "1234567[0]  7[13]");
}

TEST(PriceUtilsTest, ShortagesCountWhatTheInventoryDoesNotCover) {
    FakeInventory inventory;
    inventory.Hold(CurrencyType::Gold, 100).Hold(CurrencyType::Emerald, 10).Hold(CurrencyType::Herbage, 0);
    // Gold lacks 150 - 100 = 50, Emerald is covered by 10 against 5, and Herbage lacks all 7.
    // Covered currencies vanish from the result instead of staying with a count of 0.
    const Price price = MakePrice({{CurrencyType::Gold, 150}, {CurrencyType::Emerald, 5}, {CurrencyType::Herbage, 7}});

    EXPECT_EQ(PriceUtils::GetShortPrice(price, inventory),
              MakePrice({{CurrencyType::Gold, 50}, {CurrencyType::Herbage, 7}}));
    EXPECT_EQ(PriceUtils::GetShortPriceText(price, inventory), "50<sprite=0> 7<sprite=2>");
    EXPECT_EQ(price.Currencies().front().Count(), 150); // the argument stays

    // Gold matches its holding exactly, which counts as covered. With nothing short, GetShortPrice
    // returns an empty price while GetShortCurrencyPrice returns no price at all, so callers must
    // handle the two differently.
    const Price covered = MakePrice({{CurrencyType::Gold, 100}, {CurrencyType::Emerald, 10}});
    EXPECT_TRUE(PriceUtils::GetShortPrice(covered, inventory).IsEmpty());
    EXPECT_EQ(PriceUtils::GetShortPriceText(covered, inventory), "");
    EXPECT_EQ(PriceUtils::GetShortCurrencyPrice(covered, inventory), std::nullopt);
}

TEST(PriceUtilsTest, ACurrencyTheInventoryLacksCountsAsNoneHeld) {
    FakeInventory inventory;
    // The inventory returns null for both currencies. DarkCrystals is short by the full 30, while
    // Gold asks for 0 and so leaves no entry.
    const Price price = MakePrice({{CurrencyType::DarkCrystals, 30}, {CurrencyType::Gold, 0}});
    EXPECT_EQ(PriceUtils::GetShortPrice(price, inventory), MakePrice({{CurrencyType::DarkCrystals, 30}}));
}

TEST(PriceUtilsTest, ShortageOfANegativeHoldingSaturates) {
    FakeInventory inventory;
    inventory.Hold(CurrencyType::Gold, -10);
    // The plain difference would be 2147483647 + 10, which does not fit in 32 bits; the result has
    // to stop at the maximum instead of wrapping to a negative count.
    const Price price = MakePrice({{CurrencyType::Gold, std::numeric_limits<std::int32_t>::max()}});
    EXPECT_EQ(PriceUtils::GetShortPrice(price, inventory),
              MakePrice({{CurrencyType::Gold, std::numeric_limits<std::int32_t>::max()}}));
}

TEST(PriceUtilsTest, TheLargestShortageWinsAndTheFirstOfEqualOnesStays) {
    FakeInventory inventory;
    inventory.Hold(CurrencyType::Gold, 95).Hold(CurrencyType::Herbage, 0).Hold(CurrencyType::Metal, 10);
    // The shortages are Gold 5, Herbage 40 and Metal 40. Herbage and Metal tie, and Herbage is
    // kept because it comes first in the price. Neither the price nor the holding decides: Gold
    // costs the most but lacks the least.
    const Price price = MakePrice({{CurrencyType::Gold, 100}, {CurrencyType::Herbage, 40}, {CurrencyType::Metal, 50}});
    EXPECT_EQ(PriceUtils::GetShortCurrencyPrice(price, inventory), MakePrice({{CurrencyType::Herbage, 40}}));
}

TEST(PriceUtilsTest, ExchangePricesRoundEachCurrencyUpBeforeTheSum) {
    FakeInventory inventory;
    // A rate is the amount of that currency worth one emerald, so amounts are divided by it.
    inventory.Rate(CurrencyType::Gold, 100.0f).Rate(CurrencyType::Metal, 20.0f).Rate(CurrencyType::Herbage, 0.5f);
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // 250 / 100 = 2.5 becomes 3 and 30 / 20 = 1.5 becomes 2, giving 5; rounding only the sum of
    // 4.0 would give 4. Herbage at 0.5 doubles the largest 32-bit count, so the total is held at
    // that maximum.
    const std::vector<TextCase> cases = {
        {"two currencies", MakePrice({{CurrencyType::Gold, 250}, {CurrencyType::Metal, 30}}), "5<sprite=1>"},
        {"emeralds are dropped", MakePrice({{CurrencyType::Emerald, 10}}), ""},
        {"one unit rounds up", MakePrice({{CurrencyType::Gold, 1}}), "1<sprite=1>"},
        {"an exact quotient is kept", MakePrice({{CurrencyType::Gold, 200}}), "2<sprite=1>"},
        {"no rate", MakePrice({{CurrencyType::Scrolls, 3}}), ""},
        {"the sum saturates", MakePrice({{CurrencyType::Herbage, max}, {CurrencyType::Gold, 100}}),
         "2147483647<sprite=1>"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(PriceUtils::GetPriceText(PriceUtils::GetExchangePrice(c.price, inventory)), c.text) << c.name;
    // The text alone could hide several entries, so this checks that both currencies were merged
    // into a single one.
    EXPECT_EQ(PriceUtils::GetExchangePrice(MakePrice({{CurrencyType::Gold, 250}, {CurrencyType::Metal, 30}}), inventory)
                  .Currencies()
                  .size(),
              1u);
}

// An unset code or localized text means the store supplied none, which differs from an empty
// string. The views point at string literals, so they stay valid as long as the table.
struct StoreCase {
    std::string name;
    std::optional<std::string_view> code;
    std::string price;
    std::optional<std::string_view> localized;
    std::string text;
};

TEST(PriceUtilsTest, StorePricesByCurrencyCode) {
    // RUB and RUR use the numeric price rounded up to a whole number, and EUR uses it with its
    // decimals; both ignore the store's text, hence the "x". Other codes start from the store's
    // text, where a zero fraction and line breaks are dropped and the rouble and euro signs become
    // sprites. The {0} inside the sprite tag is left unfilled in the result. A missing code or
    // text gives an empty string, even for RUB, which would not have used the text.
    const std::vector<StoreCase> cases = {
        {"roubles round up", "RUB", "149.50", "149,50 \u20BD", "150<sprite=0 {0}>"},
        {"roubles, small fraction", "RUB", "99.01", "x", "100<sprite=0 {0}>"},
        {"old rouble code", "RUR", "99", "x", "99<sprite=0 {0}>"},
        {"euros keep their places", "EUR", "1.99", "x", "1.99<sprite=1 {0}>"},
        {"and their trailing zeros", "EUR", "2.50", "x", "2.50<sprite=1 {0}>"},
        {"whole roubles stay", "RUB", "149.00", "x", "149<sprite=0 {0}>"},
        {"other codes use the store's text", "KZT", "1990", "1 990,00 \u20B8", "1 990 \u20B8"},
        {"codes compare with case", "rub", "149.5", "149.50\u20BD", "149.50<sprite=0 {0}>"},
        {"line breaks and signs", "USD", "1", "1.00\n\u20AC", "1<sprite=1 {0}>"},
        {"plain text passes", "USD", "4.99", "$4.99", "$4.99"},
        {"no code", std::nullopt, "1", "1 \u20BD", ""},
        {"no text", "RUB", "1", std::nullopt, ""},
    };
    for (const StoreCase& c : cases)
        EXPECT_EQ(PriceUtils::FormatIAPPrice(c.code, *Runtime::Decimal::Parse(c.price), c.localized), c.text) << c.name;
}

TEST(PriceUtilsTest, EuroPricesUseTheCulturesDecimalMark) {
    Runtime::Culture::Scope culture({",", " ", "-", "%"});
    // The decimal mark is the first culture field. The "x" again shows that the digits come from
    // the number and not from the store's text.
    EXPECT_EQ(PriceUtils::FormatIAPPrice("EUR", *Runtime::Decimal::Parse("1.99"), "x"), "1,99<sprite=1 {0}>");
}

struct ParseCase {
    std::string name;
    std::string cell;
    std::optional<Price> price;
};

TEST(PriceUtilsTest, PriceCellsReadAsWholePricesOrNone) {
    // An amount that does not fit in 32 bits is refused on its own line, but amounts that fit and
    // overflow only when summed are held at the maximum. One unreadable line discards the lines
    // that were read before it.
    const std::vector<ParseCase> cases = {
        {"two lines", "Gold:100\nEmerald:5", MakePrice({{CurrencyType::Gold, 100}, {CurrencyType::Emerald, 5}})},
        {"a currency twice is summed", "Gold:10\nGold:5", MakePrice({{CurrencyType::Gold, 15}})},
        {"blanks and blank lines", " Metal : 7 \n\n", MakePrice({{CurrencyType::Metal, 7}})},
        {"a number names the member", "39:2", MakePrice({{CurrencyType::PupZemliStones, 2}})},
        {"32-bit limit", "Gold:2147483647", MakePrice({{CurrencyType::Gold, 2147483647}})},
        {"the sum saturates", "Gold:2147483647\nGold:1", MakePrice({{CurrencyType::Gold, 2147483647}})},
        {"empty", "", std::nullopt},
        {"a word for the amount", "Gold:ten", std::nullopt},
        {"beyond 32 bits", "Gold:2147483648", std::nullopt},
        {"a bad line spoils the whole cell", "Gold:10\nGems:5", std::nullopt},
        {"names keep their case", "gold:10", std::nullopt},
        {"a number no member has", "99:1", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(PriceUtils::ParsePrice(c.cell), c.price) << c.name;
}

TEST(PriceUtilsTest, ABadPriceCellIsLoggedWithItsText) {
    // The capture has to exist before the calls whose messages it checks.
    Runtime::LogCapture log;
    EXPECT_EQ(PriceUtils::ParsePrice("Gold:ten"), std::nullopt);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Gold:ten"));
    EXPECT_EQ(PriceUtils::ParseInventoryPrice("Currency_Gold:x", nullptr), std::nullopt);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Currency_Gold:x"));
}

TEST(PriceUtilsTest, ItemPriceCellsScaleGoldByTheGoldResearchOnly) {
    Halvo::Testing::TestWorld world;
    Metagame::Laboratory::ResearchModel research;
    research.AddModifier(Metagame::Laboratory::ResearchType::GoldResearch, 0.5f); // multiplier 1.5
    const std::string cell = "Currency_Gold:101\nCurrency_Metal:10\nCurrency_Gold:1";

    // Scaling happens line by line before equal names are summed, with fractions dropped: 101 x
    // 1.5 gives 151 and 1 x 1.5 gives 1, together 152. Summing first would give 102 x 1.5 = 153.
    // Metal keeps its 10.
    const Metagame::InventoryPrice scaled = *PriceUtils::ParseInventoryPrice(cell, &research);
    EXPECT_EQ(scaled, Metagame::InventoryPrice(
                          std::vector<Metagame::InventoryCurrency>{{"Currency_Gold", 152}, {"Currency_Metal", 10}}));
    // Passing no research leaves the amounts unscaled, so the gold lines simply add up to 102.
    const Metagame::InventoryPrice plain = *PriceUtils::ParseInventoryPrice(cell, nullptr);
    EXPECT_EQ(plain, Metagame::InventoryPrice(
                         std::vector<Metagame::InventoryCurrency>{{"Currency_Gold", 102}, {"Currency_Metal", 10}}));
    EXPECT_EQ(PriceUtils::ParseInventoryPrice("", &research), std::nullopt);
    EXPECT_EQ(PriceUtils::ParseInventoryPrice("Currency_Gold:5\nSword:many", nullptr), std::nullopt);
}

TEST(PriceUtilsTest, TheInstalledReaderServesTableRows) {
    Halvo::Testing::TestWorld world;
    using Metagame::MetagameTablesData::InventoryPriceParser;
    // The reader is shared state behind static calls, so this holds only if no reader is installed
    // when the test begins.
    EXPECT_FALSE(InventoryPriceParser::IsSet());
    UI::Utils::InstallPriceParsers();
    // The rows' parser now gives the same results as the item cell reader: repeated names are
    // summed, 2 + 3 = 5, and a bad amount yields nothing.
    EXPECT_EQ(InventoryPriceParser::Parse("Sword:2\nSword:3", nullptr),
              Metagame::InventoryPrice(Metagame::InventoryCurrency("Sword", 5)));
    EXPECT_EQ(InventoryPriceParser::Parse("Sword:two", nullptr), std::nullopt);
}

} // namespace
