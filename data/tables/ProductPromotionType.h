#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// The promotion label of a store product.
enum class ProductPromotionType : std::int32_t {
    None = 0,
    FirstSale = 1,
    Profitably = 2,
    Popularly = 3,
};

HALVO_ENUM(ProductPromotionType, None, FirstSale, Profitably, Popularly)

} // namespace Metagame::MetagameTablesData
