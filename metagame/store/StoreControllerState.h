#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Store {

// The in-app store's loading state as its window shows it.
enum class StoreControllerState : std::int32_t {
    Unknown = 0,
    WaitLoadingStore = 1,
    Valid = 2,
    NoInternetAccess = 3,
    FillProductError = 4,
    // Pushed to the window while a purchase waits; the controller's own state stays.
    StartBuy = 5,
};

HALVO_ENUM(StoreControllerState, Unknown, WaitLoadingStore, Valid, NoInternetAccess, FillProductError, StartBuy)

} // namespace Metagame::Store
