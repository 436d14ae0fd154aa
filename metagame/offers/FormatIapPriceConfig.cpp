/*
 * Turns a store price into label text. A format row for the currency code works from the numeric
 * price; without one, the store's own text is cleaned up by replacements. Two further functions
 * work back from a discounted price to the one before it.
 */
#include "metagame/offers/FormatIapPriceConfig.h"

#include "metagame/offers/PriceDecimal.h"

#include "platform/runtime/Format.h"

#include <algorithm>

namespace Metagame::Offers {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, as it would match at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

FormatIapPriceConfig::FormatIapPriceConfig()
    : _formats{{"RUR", "{0}<sprite=0 tint=1>"},
               {"RUB", "{0}<sprite=0 tint=1>"},
               {"EUR", "{0}<sprite=1 tint=1>"},
               {"USD", "${0}"}}
    , _replace{{".00", ""}, {",00", ""}, {"\u20BD", "<sprite=0 tint=1>"}, {"\u20AC", "<sprite=1 tint=1>"}} {}

const ReplaceLocalizedPriceSubString& FormatIapPriceConfig::hardCodedReplace() {
    static const ReplaceLocalizedPriceSubString lineBreak("\n", "");
    return lineBreak;
}

std::string FormatIapPriceConfig::FormatPrice(const FormatIapArgs& args) const {
    const auto format = std::find_if(_formats.begin(), _formats.end(), [&](const FormatIapCurrency& row) {
        return row.isoCurrencyCode() == args.isoCurrencyCode;
    });
    if (format != _formats.end())
        return format->Format(args.localizedPrice);
    // With the default replacements and a currency code that has no row, "12,00 €" loses its ",00"
    // and then has the euro sign swapped for its sprite tag.
    std::string text = hardCodedReplace().Replace(args.localizedPriceString);
    for (const ReplaceLocalizedPriceSubString& replace : _replace)
        text = replace.Replace(text);
    return text;
}

std::string FormatIapPriceConfig::FormatPriceLegacy(const FormatIapArgs& args) const {
    // The formats are built on the spot, so edits to the asset's rows and replacements do not
    // reach this form.
    if (args.isoCurrencyCode == "RUR" || args.isoCurrencyCode == "RUB")
        return FormatIapCurrency(args.isoCurrencyCode, "{0}<sprite=0>", true).Format(args.localizedPrice);
    if (args.isoCurrencyCode == "EUR")
        return FormatIapCurrency(args.isoCurrencyCode, "{0}<sprite=1>").Format(args.localizedPrice);
    std::string text = args.localizedPriceString;
    ReplaceAll(text, "\n", "");
    ReplaceAll(text, ".00", "");
    ReplaceAll(text, ",00", "");
    ReplaceAll(text, "\u20BD", "<sprite=0>");
    ReplaceAll(text, "\u20AC", "<sprite=1>");
    return text;
}

std::optional<Runtime::Decimal> FormatIapPriceConfig::CalcDiscount(const Runtime::Decimal& price, int discount) {
    if (discount >= 100)
        return std::nullopt;
    // The check above keeps the divisor at 1 or more, and widening to 64 bits keeps the
    // subtraction from overflowing. A price of 150 at 25 percent off gives 150 × 100 / 75 = 200.
    return PriceDecimal::MultiplyDivide(price, 100, 100 - static_cast<std::int64_t>(discount));
}

std::string FormatIapPriceConfig::FormatUnknownDiscount(const Runtime::Decimal& price, int discount) {
    const std::optional<Runtime::Decimal> previous = CalcDiscount(price, discount);
    if (!previous)
        return {};
    // A price of 100 at 30 percent off comes from about 142.86, shown as 143.
    return Runtime::Format("{0}", PriceDecimal::Ceiling(*previous));
}

} // namespace Metagame::Offers
