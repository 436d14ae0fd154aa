#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Engine::Sdk::Analytics {

// The activation settings of the client. The API key is a secret of the app: it is never logged or written.
struct AppMetricaConfig {
    std::string apiKey{};
    int sessionTimeout = 10; // seconds in the background before a new session starts
    bool logs = false;       // the SDK's own verbose log
    // Where every call is written as one JSON line, relative to the persistent data folder; empty writes nothing.
    std::string eventLogFile{};

    HALVO_FIELDS(AppMetricaConfig, HALVO_FIELD(apiKey, "apiKey"), HALVO_FIELD(sessionTimeout, "sessionTimeout"),
                 HALVO_FIELD(logs, "logs"), HALVO_FIELD(eventLogFile, "eventLogFile"))
};

} // namespace Engine::Sdk::Analytics
