/*
 * Runs a purchase that the player cannot afford and checks that the amounts in the inventory's
 * dialogs match the text built by PriceUtils. The fixture plugs InventoryPriceUtils into the
 * inventory, so both the exchange offer and the short-money message get their wording from it.
 */
#include "ui/utils/InventoryPriceUtils.h"
#include "tests/data/inventory/InventoryTestSupport.h"
#include "ui/utils/PriceUtils.h"

namespace UI::Utils {
namespace {

using namespace ::Metagame::Inventory::Testing;
using ::Metagame::CurrencyType;
using ::Metagame::Price;
using ::Metagame::PriceCurrency;

// The inventory's exchange offer worded by the game's own price utilities.
class InventoryPriceUtilsTest : public InventoryTest {
protected:
    void SetUp() override {
        inventory.Initialization(progress, tables, upgrades, storyline, research, &dialogs, &prices);
        Drain();
        // The balances make both steps fall short: 40 gold against a price of 100, then 1 emerald
        // against the 3 asked in exchange.
        Hold("Currency_Gold", 40);
        Hold("Currency_Emerald", 1);
    }

    InventoryPriceUtils prices;
};

TEST_F(InventoryPriceUtilsTest, TheExchangeOfferAndTheShortMoneyTextShowSpriteTaggedAmounts) {
    const Price price(std::vector<PriceCurrency>{{CurrencyType::Gold, 100}});
    EXPECT_FALSE(inventory.BuyOperation(price, {}, Reason::BuyOnMarket));
    ASSERT_EQ(dialogs.simple.size(), 1u);
    // The offer covers only the gap, 100 - 40 = 60 gold.
    const Price missing(std::vector<PriceCurrency>{{CurrencyType::Gold, 60}});
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "0"), PriceUtils::GetPriceText(missing));
    const Price emeralds(std::vector<PriceCurrency>{{CurrencyType::Emerald, 3}});
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "1"), PriceUtils::GetPriceText(emeralds));
    // Pins part of the literal text, so two equally wrong strings could not satisfy the comparison
    // above.
    EXPECT_NE(DialogsDouble::Param(dialogs.simple[0].text, "1").find("3<sprite="), std::string::npos);

    // Confirmed with one emerald of three: the short-money text names the two missing.
    dialogs.simple[0].answer.SetResult(true);
    ASSERT_EQ(dialogs.shortMoney.size(), 1u);
    const Price shortEmeralds(std::vector<PriceCurrency>{{CurrencyType::Emerald, 2}});
    EXPECT_EQ(DialogsDouble::Param(dialogs.shortMoney[0], "0"), PriceUtils::GetPriceText(shortEmeralds));
    // A failed exchange must take nothing, neither the gold nor the one emerald.
    EXPECT_EQ(Count("Currency_Gold"), 40);
    EXPECT_EQ(Count("Currency_Emerald"), 1);
}

} // namespace
} // namespace UI::Utils
