#include "core/connectivity/WebRequestRunner.h"

#include "platform/runtime/Log.h"

#include <memory>

namespace Halvo::Core {

Engine::Task<std::string> WebRequestRunner::Run() {
    Runtime::Log::Info("begin get response");
    _request.SendWebRequest([this](Engine::Net::WebRequest& done) { AsyncOperationOnCompleted(done); });
    co_return co_await _completionSource.Task();
}

void WebRequestRunner::AsyncOperationOnCompleted(Engine::Net::WebRequest& operation) {
    if (operation.isNetworkError()) {
        Runtime::Log::Info("request error: " + operation.error());
        _completionSource.TrySetResult(std::string());
        return;
    }
    std::string headers;
    std::string names;
    for (const Engine::Net::HttpHeader& header : operation.GetResponseHeaders()) {
        headers += header.name + ":" + header.value + "\n";
        names += (names.empty() ? "" : ", ") + header.name;
    }
    Runtime::Log::Info("response headers: " + names);
    _completionSource.TrySetResult(std::move(headers));
}

Engine::Task<std::string> WebRequestRunner::ExecuteHead(std::string testUrl, int timeout) {
    Runtime::Log::Info("start request to " + testUrl);
    // Owned by this frame: leaving it, normally or by an error, disposes of the request.
    const std::unique_ptr<Engine::Net::WebRequest> request = Engine::Net::WebRequest::Head(testUrl);
    request->SetTimeout(timeout);
    WebRequestRunner runner(*request);
    co_return co_await runner.Run();
}

} // namespace Halvo::Core
