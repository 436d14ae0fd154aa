#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// How a price in one store currency is written: a format whose {0} takes the price, in a culture's number form.
class FormatIapCurrency {
public:
    FormatIapCurrency() = default;
    FormatIapCurrency(std::string isoCurrencyCode, std::string format, bool celling = false, std::string culture = {})
        : _isoCurrencyCode(std::move(isoCurrencyCode))
        , _format(std::move(format))
        , _celling(celling)
        , _culture(std::move(culture)) {}

    const std::string& isoCurrencyCode() const { return _isoCurrencyCode; }

    // The price with its own places (none once rounded up) in `_format`; a format that does not fit is logged and
    // shown as it stands.
    std::string Format(const Runtime::Decimal& price) const;

    HALVO_FIELDS(FormatIapCurrency, HALVO_FIELD(_isoCurrencyCode, "_isoCurrencyCode"), HALVO_FIELD(_format, "_format"),
                 HALVO_FIELD(_celling, "_celling"), HALVO_FIELD(_culture, "_culture"))

private:
    std::string _isoCurrencyCode;
    std::string _format;
    // Round up to a whole number first.
    bool _celling = false;
    // A culture name ("ru-RU"); empty is the device's current culture.
    std::string _culture;
};

} // namespace Metagame::Offers
