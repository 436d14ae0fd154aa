#pragma once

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

std::string ToString(AdsShowResult result);

} // namespace Halvo::Ads
