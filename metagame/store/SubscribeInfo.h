#pragma once

#include "metagame/store/LocalizedParam.h"

#include "data/views/BaseRefreshInfo.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Metagame::Store {

// What a subscription slot shows.
enum class PurchaseState : std::int32_t {
    // Not active and the store lists no product for it (offline, say).
    Unknown = 0,
    // Active today.
    Purchased = 1,
    // Not active, on sale: the price is known.
    NotPurchased = 2,
};

HALVO_ENUM(PurchaseState, Unknown, Purchased, NotPurchased)

// The view record of one subscription slot.
class SubscribeInfo : public BaseRefreshInfo {
public:
    std::string SubscriptionName;
    // One per perk of the subscription that has a perk row, in the subscription's order: the perk's description
    // with its parameter.
    std::vector<LocalizedParam> BuffDescriptions;
    // The store's price as PriceUtils.FormatIAPPrice gives it, "{0}" left for the currency format; NotPurchased only.
    std::string PriceText;
    // The subscription lists the daily gift and is held.
    bool HasDailyGift = false;
    Store::PurchaseState PurchaseState = Store::PurchaseState::Unknown;
    std::function<void()> BuyAction;
    std::function<void()> RefreshAction;
};

} // namespace Metagame::Store
