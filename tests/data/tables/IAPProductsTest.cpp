/*
 * Checks the product list that answers price and product queries by store id. Fill replaces the
 * whole list at once, and queries before it or for unknown ids give a placeholder price rather
 * than an error. A simple product class supplies fixed values, and shared pointers let the tests
 * check that the very same object comes back.
 */
#include "data/tables/IAPProducts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Metagame {
namespace {

// A product as the store service will list it.
class TestProduct final : public IBillingProduct {
public:
    // The display text and the numeric amount are given separately, so a test can see that neither
    // is derived from the other.
    TestProduct(std::string id, std::string price, Runtime::Decimal amount, std::string currency)
        : _id(std::move(id))
        , _price(std::move(price))
        , _amount(amount)
        , _currency(std::move(currency)) {}

    const std::string& definitionId() const override { return _id; }
    const std::string& isoCurrencyCode() const override { return _currency; }
    const std::string& localizedPriceString() const override { return _price; }
    Runtime::Decimal localizedPrice() const override { return _amount; }

private:
    std::string _id, _price;
    Runtime::Decimal _amount;
    std::string _currency;
};

TEST(IAPProductsTest, PricesComeFromTheFilledListByExactId) {
    IAPProducts products;
    EXPECT_FALSE(products.IsValid());
    // Even before the first fill the state is MissProductID, not NotInited.
    EXPECT_EQ(products.GetPrice("gems_100").PriceState, PriceState::MissProductID);
    EXPECT_EQ(products.GetProduct("gems_100"), nullptr);

    const auto gems =
        std::make_shared<TestProduct>("gems_100", "149,00 ₽", Runtime::Decimal::Parse("149").value(), "RUB");
    // The wanted product is placed second, so returning just the first entry would fail.
    products.Fill({std::make_shared<TestProduct>("starter", "99 ₽", Runtime::Decimal(99), "RUB"), gems});
    EXPECT_TRUE(products.IsValid());
    EXPECT_EQ(products.GetProduct("gems_100"), gems);

    const PriceInfo price = products.GetPrice("gems_100");
    EXPECT_EQ(price.PriceState, PriceState::Valid);
    EXPECT_EQ(price.LocalizedPrice, "149,00 ₽");
    EXPECT_EQ(price.Price, Runtime::Decimal(149));
    EXPECT_EQ(price.IsoCurrencyCode, "RUB");

    // Ids are compared with their case, so the upper-case spelling is a different product.
    const PriceInfo missing = products.GetPrice("GEMS_100");
    EXPECT_EQ(missing.PriceState, PriceState::MissProductID);
    EXPECT_EQ(missing.LocalizedPrice, "0");
    EXPECT_EQ(missing.Price, Runtime::Decimal());
    EXPECT_TRUE(missing.IsoCurrencyCode.empty());

    // An empty list still counts as filled, and the earlier products are gone.
    products.Fill({});
    EXPECT_TRUE(products.IsValid());
    EXPECT_EQ(products.GetProduct("gems_100"), nullptr);
}

// A price built from a state alone gets the text "0" and a zero amount, so it can be displayed as
// it is.
TEST(IAPProductsTest, ThePriceBeforeTheFirstFillReadsZero) {
    const PriceInfo notInited(PriceState::NotInited);
    EXPECT_EQ(notInited.PriceState, PriceState::NotInited);
    EXPECT_EQ(notInited.LocalizedPrice, "0");
    EXPECT_EQ(notInited.Price, Runtime::Decimal());
}

TEST(IAPProductsTest, AMissingProductIsRefusedAndTheListKept) {
    IAPProducts products;
    products.Fill({std::make_shared<TestProduct>("starter", "99", Runtime::Decimal(99), "RUB")});
    // The null entry must be noticed before the old list is given up; otherwise "starter" would be
    // lost.
    EXPECT_THROW(products.Fill({nullptr}), std::invalid_argument);
    EXPECT_NE(products.GetProduct("starter"), nullptr);
}

} // namespace
} // namespace Metagame
