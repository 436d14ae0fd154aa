#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Halvo::Ads {

// The key of an advert module in the facade's module table.
enum class HalvoAdsModule { None = 0, EngineNetwork = 1, SecondNetwork = 2, ThirdNetwork = 3, Mediation = 4 };

HALVO_ENUM(HalvoAdsModule, None, EngineNetwork, SecondNetwork, ThirdNetwork, Mediation)

std::string ToString(HalvoAdsModule module);

} // namespace Halvo::Ads
