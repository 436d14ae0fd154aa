#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/IPriceInventory.h"
#include "data/models/InventoryPrice.h"
#include "data/models/Price.h"
#include "data/models/ResearchModel.h"
#include "platform/runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace UI::Utils {

// Price records as display text with the text renderer's sprite tags, and price cells of the tables as records.
// Stateless.
class PriceUtils {
public:
    PriceUtils() = delete;

    // The sprite of the currency in price texts; none for currencies without one.
    static std::optional<int> GetSpriteIndex(::Metagame::CurrencyType currencyType);

    // "150<sprite=0> 3<sprite=1>": each amount with its sprite tag, entries separated by one blank (also after
    // an entry without a sprite, which writes nothing).
    static std::string GetPriceText(const ::Metagame::Price& price);
    // The same walk; an amount is `format` with its digits as {0}, its tag `currencyFormat` with the sprite index
    // as {0}.
    static std::string GetPriceText(std::string_view format, std::string_view currencyFormat,
                                    const ::Metagame::Price& price);

    // The amounts the inventory does not cover, in the price's order; a currency the inventory lacks counts as
    // none held.
    static ::Metagame::Price GetShortPrice(const ::Metagame::Price& price,
                                           const ::Metagame::IPriceInventory& inventory);
    static std::string GetShortPriceText(const ::Metagame::Price& price, const ::Metagame::IPriceInventory& inventory);
    // The largest shortage (the first of equal ones); none when nothing above 0 is short.
    static std::optional<::Metagame::Price> GetShortCurrencyPrice(const ::Metagame::Price& price,
                                                                  const ::Metagame::IPriceInventory& inventory);
    // The emeralds the exchangeable entries are worth, each rounded up on its own; at most one Emerald entry.
    static ::Metagame::Price GetExchangePrice(const ::Metagame::Price& price,
                                              const ::Metagame::IPriceInventory& inventory);

    // A real-money price as the store reports it, with "{0}" left inside each sprite tag for the caller's
    // attributes; empty without a code or a localised text.
    static std::string FormatIAPPrice(std::optional<std::string_view> isoCurrencyCode, const Runtime::Decimal& price,
                                      std::optional<std::string_view> localizedPrice);

    // "Gold:100\nEmerald:5" as a price; none (logged) for an empty cell, an unknown currency or a bad amount.
    static std::optional<::Metagame::Price> ParsePrice(std::string_view strPrice);
    // Item ids with amounts; "Currency_Gold" is scaled by the gold research when a model is given.
    static std::optional<::Metagame::InventoryPrice>
    ParseInventoryPrice(std::string_view strPrice, const ::Metagame::Laboratory::ResearchModel* researchModel);
};

// Makes ParsePrice and ParseInventoryPrice the readers that table rows use (::Metagame::MetagameTablesData::PriceParser
// and InventoryPriceParser).
// Call once at start-up, before the configuration tables load; again is harmless.
void InstallPriceParsers();

} // namespace UI::Utils
