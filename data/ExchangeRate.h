#pragma once

#include "data/CurrencyType.h"
#include "platform/runtime/Record.h"

namespace Metagame {

// Units of a currency one emerald is worth; 0 means the currency cannot be exchanged.
struct ExchangeRate {
    Metagame::CurrencyType CurrencyType = Metagame::CurrencyType::Gold;
    float Rate = 0.0f;

    bool operator==(const ExchangeRate&) const = default;

    HALVO_FIELDS(ExchangeRate, HALVO_FIELD(CurrencyType, "CurrencyType"), HALVO_FIELD(Rate, "Rate"))
};

} // namespace Metagame
