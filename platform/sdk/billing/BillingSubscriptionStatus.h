#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"

#include <optional>

namespace Engine::Sdk::Billing {

// The store's flags on a subscription product.
enum class BillingSubscriptionStatus {
    None = 0,
    Subscribed = 1,
    Expired = 2,
    FreeTrial = 4,
};

HALVO_ENUM(BillingSubscriptionStatus, None, Subscribed, Expired, FreeTrial)

constexpr BillingSubscriptionStatus operator|(BillingSubscriptionStatus a, BillingSubscriptionStatus b) {
    return static_cast<BillingSubscriptionStatus>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BillingSubscriptionStatus operator&(BillingSubscriptionStatus a, BillingSubscriptionStatus b) {
    return static_cast<BillingSubscriptionStatus>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flag` is set; None only in None.
constexpr bool HasFlag(BillingSubscriptionStatus status, BillingSubscriptionStatus flag) {
    return flag == BillingSubscriptionStatus::None ? status == flag : (status & flag) == flag;
}

// What the store reports of a subscription: its flags and, once known, when it runs out.
struct SubscriptionInfo {
    BillingSubscriptionStatus Status = BillingSubscriptionStatus::None;
    std::optional<Runtime::DateTime> ExpireDate;

    bool operator==(const SubscriptionInfo&) const = default;
};

} // namespace Engine::Sdk::Billing
