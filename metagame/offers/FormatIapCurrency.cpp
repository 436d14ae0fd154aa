/*
 * Writes a price in three steps: optional rounding up, conversion to text in the culture, then
 * insertion into the format. With rounding on, 149.10 is written as 150.
 */
#include "metagame/offers/FormatIapCurrency.h"

#include "metagame/offers/PriceDecimal.h"

#include "platform/runtime/Format.h"

#include <array>

namespace Metagame::Offers {

std::string FormatIapCurrency::Format(const Runtime::Decimal& price) const {
    const Runtime::Decimal shown = _celling ? PriceDecimal::Ceiling(price) : price;
    const std::array<std::string, 1> arguments = {PriceDecimal::ToCultureString(shown, _culture)};
    return Runtime::FormatDataText(_format, arguments, "FormatIapCurrency " + _isoCurrencyCode);
}

} // namespace Metagame::Offers
