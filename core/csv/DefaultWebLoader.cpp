/*
 * Turns a callback-based GET into an awaitable task: Load sends the request, the callback settles
 * a completion source with the body or an exception, and Load awaits that source.
 */
#include "core/csv/DefaultWebLoader.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/net/WebRequest.h"

#include <stdexcept>

namespace CSV {

Engine::Task<std::string> DefaultWebLoader::Load(std::string url) {
    auto request = Engine::Net::WebRequest::Get(url);
    Engine::TaskCompletionSource<std::string> completion;
    request->SendWebRequest([completion](Engine::Net::WebRequest& done) {
        if (done.result() == Engine::Net::WebRequest::Result::Success)
            completion.TrySetResult(done.text());
        else
            completion.TrySetException(
                std::make_exception_ptr(std::runtime_error("GET " + done.url() + " failed: " + done.error())));
    });
    // The request is a local of this coroutine, so it stays held while the load is pending.
    co_return co_await completion.Task();
}

} // namespace CSV
