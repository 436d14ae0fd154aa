#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"

#include <string>

namespace Halvo::Core {

// Sends one request and gives its response headers as text, one "Name:value" line each in the order received;
// empty text on a network error (no connection, failed name lookup, time-out). An HTTP error status is not one.
// Header values are never logged (they may carry cookies): only their names.
class WebRequestRunner {
public:
    // The request must outlive the run.
    explicit WebRequestRunner(Engine::Net::WebRequest& request)
        : _request(request) {}
    WebRequestRunner(const WebRequestRunner&) = delete;
    WebRequestRunner& operator=(const WebRequestRunner&) = delete;

    // Once per runner, as the request can be sent once.
    Engine::Task<std::string> Run();

    // A HEAD request of the address with a time-out in seconds, run and disposed of: the checks' one request step.
    static Engine::Task<std::string> ExecuteHead(std::string testUrl, int timeout);

private:
    void AsyncOperationOnCompleted(Engine::Net::WebRequest& operation);

    Engine::Net::WebRequest& _request;
    Engine::TaskCompletionSource<std::string> _completionSource;
};

} // namespace Halvo::Core
