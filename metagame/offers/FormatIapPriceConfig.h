#pragma once

#include "metagame/offers/FormatIapArgs.h"
#include "metagame/offers/FormatIapCurrency.h"
#include "metagame/offers/ReplaceLocalizedPriceSubString.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The text of a store price on a price label: a format per store currency, else the store's own text cleaned up.
class FormatIapPriceConfig final : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "Offers/FormatIapPriceConfig";

    // Starts with the rouble, euro and dollar formats and the four replacements of tails and currency signs.
    FormatIapPriceConfig();

    const std::vector<FormatIapCurrency>& formats() const { return _formats; }
    const std::vector<ReplaceLocalizedPriceSubString>& replacements() const { return _replace; }
    // Shared by every asset, applied before the asset's own replacements: the line break goes.
    static const ReplaceLocalizedPriceSubString& hardCodedReplace();

    // The first format of the exact currency code; without one, the store's text through the line-break removal
    // and then the replacements in order.
    std::string FormatPrice(const FormatIapArgs& args) const;
    // The older fixed form: roubles rounded up and euros with their sprites, any other currency the store's text
    // without line breaks, ".00" and ",00" and with the rouble and euro signs as sprites.
    std::string FormatPriceLegacy(const FormatIapArgs& args) const;

    // The price before a discount of `discount` percent: price × 100 / (100 − discount). None for a discount of
    // 100 or more, which leaves no previous price.
    static std::optional<Runtime::Decimal> CalcDiscount(const Runtime::Decimal& price, int discount);
    // That price rounded up to a whole number, without a currency; empty when there is no previous price.
    static std::string FormatUnknownDiscount(const Runtime::Decimal& price, int discount);

    HALVO_FIELDS(FormatIapPriceConfig, HALVO_FIELD(_formats, "_formats"), HALVO_FIELD(_replace, "_replace"))

private:
    std::vector<FormatIapCurrency> _formats;
    std::vector<ReplaceLocalizedPriceSubString> _replace;
};

} // namespace Metagame::Offers
