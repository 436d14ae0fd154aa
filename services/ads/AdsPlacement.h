#pragma once

#include "services/ads/HalvoAdsModule.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Ads {

// An asset naming one placement on one module directly.
class AdsPlacement : public Engine::DataAsset {
public:
    std::string _placementId;
    std::string _placementAndroidId;
    std::string _placementIosId;
    HalvoAdsModule _adsModule = HalvoAdsModule::None;

    // The Android identifier when there is one, else the generic one.
    const std::string& placementId() const { return _placementAndroidId.empty() ? _placementId : _placementAndroidId; }
    const std::string& GetPlatformPlacementId() const { return _placementAndroidId; }

    HALVO_FIELDS(AdsPlacement, HALVO_FIELD(_placementId, "_placementId"),
                 HALVO_FIELD(_placementAndroidId, "_placementAndroidId"),
                 HALVO_FIELD(_placementIosId, "_placementIosId"), HALVO_FIELD(_adsModule, "_adsModule"))
};

} // namespace Halvo::Ads
