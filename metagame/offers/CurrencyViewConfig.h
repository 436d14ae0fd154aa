#pragma once

#include "metagame/offers/CurrencyViewData.h"
#include "metagame/offers/CurrencyViewMapping.h"
#include "metagame/offers/OfferItem.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <span>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The icons and count formats of the currencies that offers grant, by catalogue item id.
class CurrencyViewConfig final : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "Offers/CurrencyViewConfig";

    const std::vector<CurrencyViewMapping>& mappings() const { return _currencyViewMapping; }
    void SetMappings(std::vector<CurrencyViewMapping> mappings) { _currencyViewMapping = std::move(mappings); }

    // The first mapping of exactly that id, or null.
    const CurrencyViewMapping* operator[](std::string_view id) const;
    // The items that have a mapping, in their order.
    std::vector<OfferItem> CurrencyFilter(std::span<const OfferItem> items) const;
    // One cell's data per item that has a mapping, in their order: so the items after an unmapped one move up a
    // cell.
    std::vector<CurrencyViewData> CurrencyViewFilter(std::span<const OfferItem> items) const;

    HALVO_FIELDS(CurrencyViewConfig, HALVO_FIELD(_currencyViewMapping, "_currencyViewMapping"))

private:
    std::vector<CurrencyViewMapping> _currencyViewMapping;
};

} // namespace Metagame::Offers
