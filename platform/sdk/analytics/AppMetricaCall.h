#pragma once

#include "platform/runtime/Enum.h"
#include "platform/sdk/analytics/AppMetricaRevenue.h"
#include "platform/sdk/analytics/EventParameters.h"

#include <optional>
#include <string>
#include <variant>

namespace Engine::Sdk::Analytics {

enum class AppMetricaActivationStatus { Activated, AlreadyActivated, InvalidApiKey, Rejected };
enum class AppMetricaRequestDeviceIDError { Unknown, Network, InvalidResponse };

HALVO_ENUM(AppMetricaActivationStatus, Activated, AlreadyActivated, InvalidApiKey, Rejected)
// Named as the service spells its error codes.
HALVO_ENUM_NAMED(AppMetricaRequestDeviceIDError, (Unknown, "UNKNOWN"), (Network, "NETWORK"),
                 (InvalidResponse, "INVALID_RESPONSE"))

std::string ToString(AppMetricaActivationStatus status);
std::string ToString(AppMetricaRequestDeviceIDError error);

// The records of the calls the client took, in the order it took them.
struct AppMetricaActivationCall {
    AppMetricaActivationStatus status = AppMetricaActivationStatus::Activated;
    int sessionTimeout = 0; // the key is left out on purpose
};
struct AppMetricaEventCall {
    std::string name;
    EventParameters parameters;
};
struct AppMetricaDeviceIdCall {
    std::string deviceId; // empty when the answer is an error
    std::optional<AppMetricaRequestDeviceIDError> error;
};

using AppMetricaCall = std::variant<AppMetricaActivationCall, AppMetricaEventCall, AppMetricaRevenue,
                                    AppMetricaAdRevenue, AppMetricaDeviceIdCall>;

// One compact JSON object: {"call":"reportEvent","name":...}. Absent optional fields are left out.
std::string ToJsonLine(const AppMetricaCall& call);

} // namespace Engine::Sdk::Analytics
