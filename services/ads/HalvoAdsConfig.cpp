/*
 * Finds placements by kind, fills the tick count into the test address, and describes the
 * configuration for the log, where a key appears only as "set" or "empty".
 */
#include "services/ads/HalvoAdsConfig.h"

#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Format.h"

namespace Halvo::Ads {

namespace {

const char* KeyState(const std::string& key) { return key.empty() ? "empty" : "set"; }

} // namespace

std::string HalvoMediationConfig::ToLogText() const {
    return std::string("HalvoMediationConfig{androidGameId=") + KeyState(_androidGameId) +
           ", iosGameId=" + KeyState(_iosGameId) + ", editorGameId=" + KeyState(_editorGameId) + "}";
}

std::string HalvoEngineNetworkConfig::FormatTestInternetUrl() const {
    return Runtime::Format(_testInternetUrl, Engine::Environment::TickCount());
}

// When two entries have the same kind, the earlier one wins. The pointer leads into
// _placementInfos, so it must not be kept across a change to that vector or beyond the
// configuration's life.
const PlacementInfo* HalvoAdsConfig::GetPlacementInfo(PlacementType type) const {
    for (const PlacementInfo& info : _placementInfos)
        if (info._placmentType == type)
            return &info;
    return nullptr;
}

std::string HalvoAdsConfig::ToLogText() const {
    std::string placements;
    for (const PlacementInfo& info : _placementInfos)
        placements += (placements.empty() ? "" : ", ") + info.ToString();
    return "HalvoAdsConfig{defaultModule=" + ToString(_defaultModule) +
           ", loadAdTimeout=" + std::to_string(_loadAdTimeout) + ", placements=[" + placements + "]}";
}

} // namespace Halvo::Ads
