#pragma once

#include "data/models/CurrencyType.h"

namespace UI::Metagame::Utils {

// How many units of a currency one emerald buys; 0 means the currency cannot be exchanged.
struct ExchangeRate {
    ExchangeRate() = default;
    ExchangeRate(::Metagame::CurrencyType currencyType, float rate)
        : CurrencyType(currencyType)
        , Rate(rate) {}

    ::Metagame::CurrencyType CurrencyType = ::Metagame::CurrencyType::Gold;
    float Rate = 0.0f;

    bool operator==(const ExchangeRate&) const = default;
};

} // namespace UI::Metagame::Utils
