#pragma once

#include "data/models/Amount.h"
#include "data/models/CurrencyType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Metagame {

// One amount of a currency.
class PriceCurrency {
public:
    PriceCurrency() = default;
    PriceCurrency(Metagame::CurrencyType currencyType, std::int32_t count);

    Metagame::CurrencyType GetCurrencyType() const { return _currencyType; }
    void SetCurrencyType(Metagame::CurrencyType currencyType) { _currencyType = currencyType; }
    std::int32_t Count() const { return _count; }
    // Saturates at the 32-bit limits (AddAmount).
    void Add(std::int32_t count) { _count = AddAmount(_count, count); }

    bool operator==(const PriceCurrency&) const = default;

    HALVO_FIELDS(PriceCurrency, HALVO_FIELD(_currencyType, "<CurrencyType>k__BackingField"),
                 HALVO_FIELD(_count, "_count"))

private:
    Metagame::CurrencyType _currencyType = Metagame::CurrencyType::Gold;
    std::int32_t _count = 0;
};

// Amounts of currencies paid or received together. Add keeps one entry per currency; the constructors take their
// entries as given, duplicates included.
class Price {
public:
    Price() = default;
    explicit Price(std::vector<PriceCurrency> currencies);
    explicit Price(PriceCurrency currency);

    const std::vector<PriceCurrency>& Currencies() const { return _currencies; }
    std::vector<PriceCurrency>& Currencies() { return _currencies; }
    void SetCurrencies(std::vector<PriceCurrency> currencies) { _currencies = std::move(currencies); }

    // Grows the first entry of the same currency, or appends a copy of the entry when there is none.
    void Add(const PriceCurrency& currency);
    // Adds every entry of the other price, in its order.
    void Add(const Price& price);
    bool IsEmpty() const { return _currencies.empty(); }

    bool operator==(const Price&) const = default;

    HALVO_FIELDS(Price, HALVO_FIELD(_currencies, "<Currencies>k__BackingField"))

private:
    std::vector<PriceCurrency> _currencies;
};

} // namespace Metagame
