/*
 * Looks up view mappings by item id; both filters go through the same lookup, so they agree on
 * which items count as currencies.
 */
#include "metagame/offers/CurrencyViewConfig.h"

namespace Metagame::Offers {

// The pointer leads into the mapping vector, so SetMappings invalidates it.
const CurrencyViewMapping* CurrencyViewConfig::operator[](std::string_view id) const {
    for (const CurrencyViewMapping& mapping : _currencyViewMapping)
        if (mapping.id() == id)
            return &mapping;
    return nullptr;
}

std::vector<OfferItem> CurrencyViewConfig::CurrencyFilter(std::span<const OfferItem> items) const {
    std::vector<OfferItem> mapped;
    for (const OfferItem& item : items)
        if ((*this)[item.id()] != nullptr)
            mapped.push_back(item);
    return mapped;
}

std::vector<CurrencyViewData> CurrencyViewConfig::CurrencyViewFilter(std::span<const OfferItem> items) const {
    std::vector<CurrencyViewData> data;
    // Entries are not merged: a mapped id occurring twice, with counts 5 and 2, gives two cells.
    for (const OfferItem& item : items)
        if (const CurrencyViewMapping* mapping = (*this)[item.id()])
            data.push_back({mapping->icon(), mapping->format(), item.count()});
    return data;
}

} // namespace Metagame::Offers
