/*
 * Defines the outcomes a show request can have, and lists them again in HALVO_ENUM for the
 * runtime's enum support, so a new value belongs in both lists.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Ads {

// The outcome of one show request.
enum class AdsShowResult {
    None = 0,
    Finished = 1,
    CloseOffer = 2,
    Skipped = 3,
    Failed = 4,
    NotReady = 5,
    NotInitialized = 6,
    NoInternet = 7,
    NotSupported = 8,
    Unknown = 9,
};

HALVO_ENUM(AdsShowResult, None, Finished, CloseOffer, Skipped, Failed, NotReady, NotInitialized, NoInternet,
           NotSupported, Unknown)

std::string ToString(AdsShowResult result);

} // namespace Halvo::Ads
