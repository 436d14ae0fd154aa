/*
 * Hands library callbacks over to the main thread by posting them. The constructors refuse an
 * empty std::function, so the mistake shows at creation and not later, when the posted call runs.
 */
#include "services/webui/WebViewJavaProxyListener.h"

#include "platform/engine/MainThreadContext.h"

#include <stdexcept>

namespace Halvo::WebUI::Internal {

WebViewJavaProxyListener::WebViewJavaProxyListener(std::function<void(const std::string&)> callback)
    : _callback(std::move(callback)) {
    if (!_callback)
        throw std::invalid_argument("WebViewJavaProxyListener: pass a callback");
}

void WebViewJavaProxyListener::invoke(const std::string& value) const {
    // Captures copies, because the posted call may run after this listener and the caller's string
    // are gone.
    Engine::MainThreadContext::Main().Post([callback = _callback, value] { callback(value); });
}

WebViewCloseJavaProxyListener::WebViewCloseJavaProxyListener(std::function<void()> callback)
    : _callback(std::move(callback)) {
    if (!_callback)
        throw std::invalid_argument("WebViewCloseJavaProxyListener: pass a callback");
}

void WebViewCloseJavaProxyListener::invoke() const {
    Engine::MainThreadContext::Main().Post(_callback);
}

} // namespace Halvo::WebUI::Internal
