/*
 * Turns the SDK's callback into an awaitable task: Execute hands out the task and the callback
 * completes it.
 */
#include "services/analytics/AppMetricaIdRequest.h"

#include "platform/sdk/analytics/AppMetricaClient.h"

#include <memory>

namespace Halvo::Analytics {

Engine::Task<std::string> AppMetricaIdRequest::Execute() {
    auto request = std::make_shared<AppMetricaIdRequest>();
    Engine::Task<std::string> task = request->_appMetricaIdSource.Task();
    // The lambda's copy of the pointer keeps the request and its completion source alive after
    // Execute returns, for as long as the SDK holds the callback.
    Engine::Sdk::Analytics::AppMetrica::Instance().RequestAppMetricaDeviceID(
        [request](const std::string& id, std::optional<Engine::Sdk::Analytics::AppMetricaRequestDeviceIDError> error) {
            request->AppMetricaCallback(id, error);
        });
    return task;
}

void AppMetricaIdRequest::AppMetricaCallback(
    const std::string& id, std::optional<Engine::Sdk::Analytics::AppMetricaRequestDeviceIDError> error) {
    // A second answer from the SDK changes nothing.
    _appMetricaIdSource.TrySetResult(error ? std::string() : id);
}

} // namespace Halvo::Analytics
