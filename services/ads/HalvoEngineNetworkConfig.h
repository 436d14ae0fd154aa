#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Ads {

// Settings of the engine's own ad network. No module reads them; they are kept so the asset round-trips.
struct HalvoEngineNetworkConfig {
    std::string _androidGameId = "gameId";
    std::string _iosGameId = "gameId";
    std::string _editorGameId = "gameId";
    std::string _defaultPlacementId = "rewardedVideo";
    // "{0}" is replaced by the device's millisecond tick count, so no cache answers the test.
    std::string _testInternetUrl;
    int _timeout = 5;

    bool isAdSupported() const { return true; }
    std::string FormatTestInternetUrl() const;

    HALVO_FIELDS(HalvoEngineNetworkConfig, HALVO_FIELD(_androidGameId, "_androidGameId"),
                 HALVO_FIELD(_iosGameId, "_iosGameId"), HALVO_FIELD(_editorGameId, "_editorGameId"),
                 HALVO_FIELD(_defaultPlacementId, "_defaultPlacementId"),
                 HALVO_FIELD(_testInternetUrl, "_testInternetUrl"), HALVO_FIELD(_timeout, "_timeout"))
};

} // namespace Halvo::Ads
