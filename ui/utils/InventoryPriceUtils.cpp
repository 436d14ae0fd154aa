/*
 * Forwards to the static PriceUtils function of the same name and keeps no state, so a change to a
 * price rule belongs in PriceUtils.
 */
#include "ui/utils/InventoryPriceUtils.h"

#include "ui/utils/PriceUtils.h"

namespace UI::Utils {

std::string InventoryPriceUtils::GetPriceText(const ::Metagame::Price& price) const {
    return PriceUtils::GetPriceText(price);
}

std::string InventoryPriceUtils::GetShortPriceText(const ::Metagame::Price& price,
                                                   const ::Metagame::IPriceInventory& inventory) const {
    return PriceUtils::GetShortPriceText(price, inventory);
}

// Gives one currency even when several are short; GetShortPriceText is the call that lists them
// all.
std::optional<::Metagame::Price>
InventoryPriceUtils::GetShortCurrencyPrice(const ::Metagame::Price& price,
                                           const ::Metagame::IPriceInventory& inventory) const {
    return PriceUtils::GetShortCurrencyPrice(price, inventory);
}

::Metagame::Price InventoryPriceUtils::GetExchangePrice(const ::Metagame::Price& price,
                                                        const ::Metagame::IPriceInventory& inventory) const {
    return PriceUtils::GetExchangePrice(price, inventory);
}

} // namespace UI::Utils
