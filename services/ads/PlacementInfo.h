#pragma once

#include "services/ads/PlacementType.h"

#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Ads {

// One placement of the configuration: its kind and the network's identifier.
struct PlacementInfo {
    PlacementType _placmentType = PlacementType::RewardedVideo;
    std::string _placmentId;

    PlacementType GetPlacmentType() const { return _placmentType; }
    const std::string& GetPlacementID() const { return _placmentId; }
    std::string ToString() const { return Ads::ToString(_placmentType) + ":" + _placmentId; }

    HALVO_FIELDS(PlacementInfo, HALVO_FIELD(_placmentType, "_placmentType"), HALVO_FIELD(_placmentId, "_placmentId"))
};

} // namespace Halvo::Ads
