/*
 * Adapts the static PriceUtils functions to an interface declared in the data layer, so inventory
 * code can call them through an object without including UI headers.
 */
#pragma once

#include "data/inventory/IInventoryPriceUtils.h"

namespace UI::Utils {

// The price utilities as the inventory's money dialogs reach them.
class InventoryPriceUtils final : public ::Metagame::Inventory::IInventoryPriceUtils {
public:
    std::string GetPriceText(const ::Metagame::Price& price) const override;
    std::string GetShortPriceText(const ::Metagame::Price& price,
                                  const ::Metagame::IPriceInventory& inventory) const override;
    // Empty when nothing above 0 is short, so test the result before reading it.
    std::optional<::Metagame::Price> GetShortCurrencyPrice(const ::Metagame::Price& price,
                                                           const ::Metagame::IPriceInventory& inventory) const override;
    ::Metagame::Price GetExchangePrice(const ::Metagame::Price& price,
                                       const ::Metagame::IPriceInventory& inventory) const override;
};

} // namespace UI::Utils
