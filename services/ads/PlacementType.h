/*
 * Advert kinds of a placement; MediationAdsModule shows RewardedVideo and Interstitial and answers
 * Unknown to the others.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Ads {

enum class PlacementType { RewardedVideo = 0, Offerwall = 1, Interstitial = 2, Banner = 3 };

HALVO_ENUM(PlacementType, RewardedVideo, Offerwall, Interstitial, Banner)

std::string ToString(PlacementType type);

} // namespace Halvo::Ads
