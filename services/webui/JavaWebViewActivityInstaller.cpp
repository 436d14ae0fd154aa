#include "services/webui/JavaWebViewActivityInstaller.h"

#include "platform/android/JavaProxy.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::WebUI::Internal {

namespace {

void ExpectInvoke(const Engine::Android::JavaProxy& proxy, std::string_view method, std::size_t given,
                  std::size_t wanted) {
    if (method != "invoke" || given != wanted)
        throw std::invalid_argument(proxy.javaInterface() + " has one method, invoke, taking " +
                                    std::to_string(wanted) + " argument(s); got " + std::string(method) + " with " +
                                    std::to_string(given));
}

class ListenerProxy final : public Engine::Android::JavaProxy {
public:
    explicit ListenerProxy(std::shared_ptr<WebViewJavaProxyListener> listener)
        : JavaProxy(std::string(WebViewJavaProxyListener::javaInterface))
        , _listener(std::move(listener)) {}

    void Invoke(std::string_view method, const std::vector<std::string>& args) override {
        ExpectInvoke(*this, method, args.size(), 1);
        _listener->invoke(args[0]);
    }

private:
    std::shared_ptr<WebViewJavaProxyListener> _listener;
};

class CloseListenerProxy final : public Engine::Android::JavaProxy {
public:
    explicit CloseListenerProxy(std::shared_ptr<WebViewCloseJavaProxyListener> listener)
        : JavaProxy(std::string(WebViewCloseJavaProxyListener::javaInterface))
        , _listener(std::move(listener)) {}

    void Invoke(std::string_view method, const std::vector<std::string>& args) override {
        ExpectInvoke(*this, method, args.size(), 0);
        _listener->invoke();
    }

private:
    std::shared_ptr<WebViewCloseJavaProxyListener> _listener;
};

template <class Listener> void RequireListener(const std::shared_ptr<Listener>& listener) {
    if (!listener)
        throw std::invalid_argument("JavaWebViewActivityInstaller: pass a listener");
}

} // namespace

JavaWebViewActivityInstaller::JavaWebViewActivityInstaller()
    : _class(IWebViewActivityInstaller::javaClass) {}

template <class... Args> void JavaWebViewActivityInstaller::CallStatic(std::string_view method, const Args&... args) {
    try {
        _class.CallStatic(method, args...);
    } catch (const Engine::Android::JavaException& error) {
        Runtime::Log::Error("WebViewActivityInstaller." + std::string(method) + " failed: " + error.what());
        if (_errorListener)
            _errorListener->invoke(error.what());
    }
}

void JavaWebViewActivityInstaller::SetEngineActivity() {
    CallStatic("setEngineActivity");
}

void JavaWebViewActivityInstaller::SetOnLoadListener(std::shared_ptr<WebViewJavaProxyListener> listener) {
    RequireListener(listener);
    std::shared_ptr<Engine::Android::JavaProxy> proxy = std::make_shared<ListenerProxy>(std::move(listener));
    CallStatic("setOnLoadListener", proxy);
}

void JavaWebViewActivityInstaller::SetOnErrorListener(std::shared_ptr<WebViewJavaProxyListener> listener) {
    RequireListener(listener);
    _errorListener = listener;
    std::shared_ptr<Engine::Android::JavaProxy> proxy = std::make_shared<ListenerProxy>(std::move(listener));
    CallStatic("setOnErrorListener", proxy);
}

void JavaWebViewActivityInstaller::SetOnCloseListener(std::shared_ptr<WebViewCloseJavaProxyListener> listener) {
    RequireListener(listener);
    std::shared_ptr<Engine::Android::JavaProxy> proxy = std::make_shared<CloseListenerProxy>(std::move(listener));
    CallStatic("setOnCloseListener", proxy);
}

void JavaWebViewActivityInstaller::StartWebViewActivity(const std::string& url) {
    CallStatic("startWebViewActivity", url);
}

void JavaWebViewActivityInstaller::CloseWebViewActivity() {
    CallStatic("closeWebViewActivity");
}

} // namespace Halvo::WebUI::Internal
