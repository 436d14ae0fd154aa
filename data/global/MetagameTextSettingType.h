/*
 * Names the popups whose title and text are looked up by type, so a caller of
 * IGameAuthProvider::ShowPopup passes one of these values and no wording of its own.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame {

// The keys of the text-setting popups.
enum class MetagameTextSettingType : std::int32_t {
    OpenChest = 0,
    ShortMonyText = 1,
    NotEnoughResources = 2,
    AdditionalPurchase = 3,
    ErrorPurchase = 4,
    NotIntertetAccess = 5,
    MissionExit = 6,
    StorageIsFull = 7,
    BoughtQuarryCongratulation = 8,
    UpgradeQuarryCongratulation = 9,
    CheckInternetAccess = 10,
    SubscriptionCongratulation = 11,
    AdvertisingNotReady = 12,
    UserCancelPurchase = 13,
    LoadData = 14,
    NoEmailAuth = 15,
    SuccessRestorePurchases = 16,
    FailRestorePurchases = 17,
};

// The list repeats the enumerators by hand, so a new member goes in both places, spelled letter
// for letter as above, NotIntertetAccess included.
HALVO_ENUM(MetagameTextSettingType, OpenChest, ShortMonyText, NotEnoughResources, AdditionalPurchase, ErrorPurchase,
           NotIntertetAccess, MissionExit, StorageIsFull, BoughtQuarryCongratulation, UpgradeQuarryCongratulation,
           CheckInternetAccess, SubscriptionCongratulation, AdvertisingNotReady, UserCancelPurchase, LoadData,
           NoEmailAuth, SuccessRestorePurchases, FailRestorePurchases)

} // namespace UI::Metagame
