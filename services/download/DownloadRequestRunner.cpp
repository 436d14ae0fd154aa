#include "services/download/DownloadRequestRunner.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Download {

DownloadRequestRunner::DownloadRequestRunner(std::unique_ptr<Engine::Net::WebRequest> request)
    : _request(std::move(request)) {
    if (!_request)
        throw std::invalid_argument("DownloadRequestRunner: pass the request to run");
}

Engine::Task<> DownloadRequestRunner::Run() {
    Runtime::Log::Info("begin get response");
    // Completing the source resumes the awaiting coroutine inline, which may destroy this runner: the listener
    // captures only what it needs and touches nothing after completing.
    _completed = _request->completed.SubscribeScoped([source = _completionSource](Engine::Net::WebRequest& request) {
        if (request.isNetworkError())
            Runtime::Log::Info(request.error());
        else
            Runtime::Log::Info(request.isDone() ? "request is done" : "request is not done");
        source.TrySetResult(0);
    });
    _request->SendWebRequest();
    co_await _completionSource.Task();
}

void DownloadRequestRunner::Cleanup() {
    _completed.Reset();
    _request->Dispose();
    Engine::MainThreadContext::Main().Post(
        [source = _completionSource] { source.TrySetException(std::make_exception_ptr(DownloadCleanedUp())); });
}

} // namespace Halvo::Download
