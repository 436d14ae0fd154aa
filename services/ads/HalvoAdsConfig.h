#pragma once

#include "services/ads/AdsPlacement.h"
#include "services/ads/HalvoAdsModule.h"
#include "services/ads/HalvoEngineNetworkConfig.h"
#include "services/ads/HalvoMediationConfig.h"
#include "services/ads/PlacementInfo.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvo::Ads {

// The adverts configuration asset, loaded from defaultConfigPath.
class HalvoAdsConfig : public Engine::DataAsset {
public:
    static constexpr std::string_view defaultConfigPath = "Halvo.Ads/HalvoAdsConfig";

    HalvoAdsModule _defaultModule = HalvoAdsModule::Mediation;
    HalvoMediationConfig _mediationConfig;
    Engine::ObjectRef<AdsPlacement> _defaultPlacement;
    // Seconds an interstitial may take to load.
    int _loadAdTimeout = 10;
    std::vector<PlacementInfo> _placementInfos;
    HalvoEngineNetworkConfig _engineNetworkConfig;
    // The connectivity check asked before a rewarded video the SDK does not have: the game's shared asset.
    Engine::ObjectRef<Core::CheckInternetConfig> _checkInternetConfig;

    // The first placement of that kind, or nullptr.
    const PlacementInfo* GetPlacementInfo(PlacementType type) const;
    // For the log: everything but the application keys.
    std::string ToLogText() const;

    HALVO_FIELDS(HalvoAdsConfig, HALVO_FIELD(_defaultModule, "_defaultModule"),
                 HALVO_FIELD(_mediationConfig, "_mediationConfig"), HALVO_FIELD(_defaultPlacement, "_defaultPlacement"),
                 HALVO_FIELD(_loadAdTimeout, "_loadAdTimeout"), HALVO_FIELD(_placementInfos, "_placementInfos"),
                 HALVO_FIELD(_engineNetworkConfig, "_engineNetworkConfig"),
                 HALVO_FIELD(_checkInternetConfig, "_checkInternetConfig"))
};

} // namespace Halvo::Ads
