#pragma once

#include "platform/runtime/Enum.h"

namespace Engine::Sdk::Billing {

// The kind of a product definition in the store's catalogue.
enum class BillingProductType {
    None = 0,
    Consumable = 1,
    NonConsumable = 2,
    Subscription = 3,
};

HALVO_ENUM(BillingProductType, None, Consumable, NonConsumable, Subscription)

} // namespace Engine::Sdk::Billing
