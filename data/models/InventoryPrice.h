#pragma once

#include "data/models/Amount.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Metagame {

// One amount of an inventory item, by catalogue id.
class InventoryCurrency {
public:
    InventoryCurrency() = default;
    InventoryCurrency(std::string currencyID, std::int32_t count);

    const std::string& CurrencyID() const { return _currencyID; }
    void SetCurrencyID(std::string currencyID) { _currencyID = std::move(currencyID); }
    std::int32_t Count() const { return _count; }
    // Saturates at the 32-bit limits (AddAmount).
    void Add(std::int32_t count) { _count = AddAmount(_count, count); }

    bool operator==(const InventoryCurrency&) const = default;

    HALVO_FIELDS(InventoryCurrency, HALVO_FIELD(_currencyID, "<CurrencyID>k__BackingField"),
                 HALVO_FIELD(_count, "_count"))

private:
    std::string _currencyID;
    std::int32_t _count = 0;
};

// Amounts of inventory items paid or received together; as Price, keyed by item id (exact comparison).
class InventoryPrice {
public:
    InventoryPrice() = default;
    explicit InventoryPrice(std::vector<InventoryCurrency> currencies);
    explicit InventoryPrice(InventoryCurrency currency);

    const std::vector<InventoryCurrency>& Currencies() const { return _currencies; }
    std::vector<InventoryCurrency>& Currencies() { return _currencies; }
    void SetCurrencies(std::vector<InventoryCurrency> currencies) { _currencies = std::move(currencies); }

    // Grows the first entry of the same id, or appends a copy of the entry when there is none.
    void Add(const InventoryCurrency& currency);
    void Add(const InventoryPrice& price);
    bool IsEmpty() const { return _currencies.empty(); }

    bool operator==(const InventoryPrice&) const = default;

    HALVO_FIELDS(InventoryPrice, HALVO_FIELD(_currencies, "<Currencies>k__BackingField"))

private:
    std::vector<InventoryCurrency> _currencies;
};

} // namespace Metagame
