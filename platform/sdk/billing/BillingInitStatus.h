#pragma once

#include "platform/runtime/Enum.h"

namespace Engine::Sdk::Billing {

// Where the store service's initialisation stands.
enum class BillingInitStatus {
    None = 0,
    Success = 1,
    Initializing = 2,
    Fail = 3,
};

HALVO_ENUM(BillingInitStatus, None, Success, Initializing, Fail)

} // namespace Engine::Sdk::Billing
