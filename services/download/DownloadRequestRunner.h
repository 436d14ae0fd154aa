#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>
#include <stdexcept>

namespace Halvo::Download {

// What a download step waiting on a request ends with when the request is cleaned up under it.
class DownloadCleanedUp : public std::runtime_error {
public:
    DownloadCleanedUp()
        : std::runtime_error("the download was stopped: its request was cleaned up") {}
};

// Runs one web request and lets a coroutine await its end. The runner owns the request; network and HTTP errors
// do not fail Run: read the outcome from request() afterwards (DownloadResponse).
class DownloadRequestRunner {
public:
    explicit DownloadRequestRunner(std::unique_ptr<Engine::Net::WebRequest> request);
    DownloadRequestRunner(const DownloadRequestRunner&) = delete;
    DownloadRequestRunner& operator=(const DownloadRequestRunner&) = delete;

    // Sends the request and completes, on the frame thread, when it has ended. Once per runner.
    Engine::Task<> Run();
    // Detaches the completion listener and stops the request; the download handler is not called again. A Run
    // still waiting ends with a DownloadCleanedUp error on a later frame, so that every step waiting on it ends
    // too, and the caller of Cleanup (an owner going away) is not re-entered by them.
    void Cleanup();

    Engine::Net::WebRequest& request() const { return *_request; }

private:
    std::unique_ptr<Engine::Net::WebRequest> _request;
    Engine::TaskCompletionSource<int> _completionSource;
    Runtime::ScopedSubscription _completed;
};

} // namespace Halvo::Download
