#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/sdk/analytics/AppMetricaCall.h"

#include <optional>
#include <string>

namespace Halvo::Analytics {

// One device id request to the SDK, turned into a task.
class AppMetricaIdRequest {
public:
    // Throws what the SDK throws when it can't take the request.
    static Engine::Task<std::string> Execute();

    // The SDK's answer: the id, or "" when an error is present.
    void AppMetricaCallback(const std::string& id,
                            std::optional<Engine::Sdk::Analytics::AppMetricaRequestDeviceIDError> error);

private:
    Engine::TaskCompletionSource<std::string> _appMetricaIdSource;
};

} // namespace Halvo::Analytics
