#pragma once

#include <string>

namespace Halvo::Ads {

enum class PlacementType { RewardedVideo = 0, Offerwall = 1, Interstitial = 2, Banner = 3 };

std::string ToString(PlacementType type);

} // namespace Halvo::Ads
