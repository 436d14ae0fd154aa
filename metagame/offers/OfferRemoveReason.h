#pragma once

#include <cstdint>
#include <string_view>

namespace Metagame::Offers {

// Why a current offer leaves the offers while the map is shown.
enum class OfferRemoveReason : std::int32_t {
    None = 0,
    Expired = 1,
    Purchased = 2,
    Owned = 3,
};

// The reason's name as the "remove_offers" report carries it.
constexpr std::string_view NameOf(OfferRemoveReason reason) {
    switch (reason) {
    case OfferRemoveReason::Expired:
        return "Expired";
    case OfferRemoveReason::Purchased:
        return "Purchased";
    case OfferRemoveReason::Owned:
        return "Owned";
    case OfferRemoveReason::None:
        break;
    }
    return "None";
}

} // namespace Metagame::Offers
