#pragma once

#include "data/models/IPriceInventory.h"
#include "data/models/Price.h"

#include <optional>
#include <string>

namespace Metagame::Inventory {

// The price texts and shortage sums the inventory's money dialogs need. The UI's price utilities
// (UI::Utils::PriceUtils, through UI::Utils::InventoryPriceUtils) implement it; the map screen binds them with its dialog provider.
class IInventoryPriceUtils {
public:
    virtual ~IInventoryPriceUtils() = default;

    // Each amount with its currency's sprite tag.
    virtual std::string GetPriceText(const Price& price) const = 0;
    // The text of the amounts the inventory does not cover.
    virtual std::string GetShortPriceText(const Price& price, const IPriceInventory& inventory) const = 0;
    // The one currency with the largest shortage; none when nothing is missing.
    virtual std::optional<Price> GetShortCurrencyPrice(const Price& price, const IPriceInventory& inventory) const = 0;
    // The emeralds that buy the amounts; empty when no currency of the price can be exchanged.
    virtual Price GetExchangePrice(const Price& price, const IPriceInventory& inventory) const = 0;
};

} // namespace Metagame::Inventory
