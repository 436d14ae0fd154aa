#pragma once

#include "metagame/offers/OfferModel.h"

#include "data/tables/GoogleTableConfig.h"

#include <string_view>

namespace Metagame::Offers {

// The offer table, in sheet order.
class OffersConfig final : public MetagameTablesData::GoogleTableConfig<OfferModel> {
public:
    // The asset's name in the content package "default" and the stem of its sheet.
    static constexpr std::string_view AssetName = "OffersConfig";
};

} // namespace Metagame::Offers
