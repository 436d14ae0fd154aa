/*
 * Turns a callback-style web request into a task: Run sends and waits, OnCompleted fills the
 * result and wakes it.
 */
#include "data/startup/CheckUrlRunner.h"

#include "platform/runtime/Log.h"

#include <string>

namespace Data {

Engine::Task<CheckUrlResult> CheckUrlRunner::Run() {
    Runtime::Log::Info("begin get response");
    // The source and its task exist before sending, so even an immediate completion finds them.
    // The callback captures this runner, which must live until then.
    _completionSource.emplace();
    auto result = _completionSource->Task();
    _request.SendWebRequest([this](Engine::Net::WebRequest& done) { OnCompleted(done); });
    co_return co_await result;
}

void CheckUrlRunner::OnCompleted(Engine::Net::WebRequest& request) {
    CheckUrlResult result;
    result.responseCode = std::to_string(request.responseCode());
    result.error = request.error();
    if (!request.isNetworkError() && !request.isHttpError())
        for (const Engine::Net::HttpHeader& header : request.GetResponseHeaders())
            result.headers += header.name + ":" + header.value + "\n";
    _completionSource->TrySetResult(std::move(result));
}

} // namespace Data
