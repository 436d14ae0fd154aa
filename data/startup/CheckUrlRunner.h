#pragma once

#include "data/startup/CheckUrlResult.h"

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"

#include <optional>

namespace Data {

// Sends one request and gives its response code, error and, for a request that succeeded, its headers, one
// "Name:value" line each.
class CheckUrlRunner {
public:
    // The request must outlive the run.
    explicit CheckUrlRunner(Engine::Net::WebRequest& request)
        : _request(request) {}
    CheckUrlRunner(const CheckUrlRunner&) = delete;
    CheckUrlRunner& operator=(const CheckUrlRunner&) = delete;

    // Once per runner, as the request can be sent once.
    Engine::Task<CheckUrlResult> Run();

private:
    void OnCompleted(Engine::Net::WebRequest& request);

    Engine::Net::WebRequest& _request;
    std::optional<Engine::TaskCompletionSource<CheckUrlResult>> _completionSource;
};

} // namespace Data
