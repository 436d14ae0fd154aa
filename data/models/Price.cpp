/*
 * Builds prices and sums them by currency. Adding a whole price goes entry by entry through the
 * single-currency Add, so new currencies land at the end in the order they first appear.
 */
#include "data/models/Price.h"

#include <algorithm>
#include <utility>

namespace Metagame {

PriceCurrency::PriceCurrency(Metagame::CurrencyType currencyType, std::int32_t count)
    : _currencyType(currencyType)
    , _count(count) {}

Price::Price(std::vector<PriceCurrency> currencies)
    : _currencies(std::move(currencies)) {}

Price::Price(PriceCurrency currency)
    : _currencies{std::move(currency)} {}

void Price::Add(const PriceCurrency& currency) {
    const auto same = std::find_if(_currencies.begin(), _currencies.end(), [&](const PriceCurrency& entry) {
        return entry.GetCurrencyType() == currency.GetCurrencyType();
    });
    // With Gold 10 held, adding Gold 5 leaves one entry of 15, not two entries.
    if (same != _currencies.end()) {
        same->Add(currency.Count());
    } else {
        _currencies.push_back(currency);
    }
}

void Price::Add(const Price& price) {
    // A copy, so that adding a price to itself walks its entries as they were.
    const std::vector<PriceCurrency> entries = price._currencies;
    for (const PriceCurrency& entry : entries) {
        Add(entry);
    }
}

} // namespace Metagame
