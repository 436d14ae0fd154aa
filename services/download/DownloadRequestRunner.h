#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>

namespace Halvo::Download {

// Runs one web request and lets a coroutine await its end. The runner owns the request; network and HTTP errors
// do not fail Run: read the outcome from request() afterwards (DownloadResponse).
class DownloadRequestRunner {
public:
    explicit DownloadRequestRunner(std::unique_ptr<Engine::Net::WebRequest> request);
    DownloadRequestRunner(const DownloadRequestRunner&) = delete;
    DownloadRequestRunner& operator=(const DownloadRequestRunner&) = delete;

    // Sends the request and completes, on the frame thread, when it has ended. Once per runner.
    Engine::Task<> Run();
    // Detaches the completion listener and stops the request: a Run still waiting never completes (its awaiting
    // coroutines are released with the runner), and the download handler is not called again.
    void Cleanup();

    Engine::Net::WebRequest& request() const { return *_request; }

private:
    std::unique_ptr<Engine::Net::WebRequest> _request;
    Engine::TaskCompletionSource<int> _completionSource;
    Runtime::ScopedSubscription _completed;
};

} // namespace Halvo::Download
