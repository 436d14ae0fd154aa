#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Ads {

// The mediation SDK's application keys.
struct HalvoMediationConfig {
    std::string _androidGameId;
    std::string _iosGameId;
    std::string _editorGameId;

    // The key the SDK is started with: the Android one.
    const std::string& actualGameId() const { return _androidGameId; }
    // For the log: says which keys are set, never the keys themselves.
    std::string ToLogText() const;

    HALVO_FIELDS(HalvoMediationConfig, HALVO_FIELD(_androidGameId, "_androidGameId"),
                 HALVO_FIELD(_iosGameId, "_iosGameId"), HALVO_FIELD(_editorGameId, "_editorGameId"))
};

} // namespace Halvo::Ads
