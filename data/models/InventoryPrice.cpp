/*
 * Merges amounts into a price by item id. Adding a whole price goes entry by entry through the
 * single-amount Add, so both follow the same matching rule.
 */
#include "data/models/InventoryPrice.h"

#include <algorithm>
#include <utility>

namespace Metagame {

InventoryCurrency::InventoryCurrency(std::string currencyID, std::int32_t count)
    : _currencyID(std::move(currencyID))
    , _count(count) {}

InventoryPrice::InventoryPrice(std::vector<InventoryCurrency> currencies)
    : _currencies(std::move(currencies)) {}

InventoryPrice::InventoryPrice(InventoryCurrency currency)
    : _currencies{std::move(currency)} {}

void InventoryPrice::Add(const InventoryCurrency& currency) {
    const auto same = std::find_if(_currencies.begin(), _currencies.end(), [&](const InventoryCurrency& entry) {
        return entry.CurrencyID() == currency.CurrencyID();
    });
    if (same != _currencies.end()) {
        same->Add(currency.Count());
    } else {
        // New ids go to the end, so the order of existing entries holds.
        _currencies.push_back(currency);
    }
}

void InventoryPrice::Add(const InventoryPrice& price) {
    // Copied so that adding a price to itself does not loop over the list being changed: a single
    // entry of 5 becomes 10.
    const std::vector<InventoryCurrency> entries = price._currencies;
    for (const InventoryCurrency& entry : entries) {
        Add(entry);
    }
}

} // namespace Metagame
