#include "services/webui/NativeWebViewAndroid.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::WebUI::Internal {

namespace {

void LogCallback(const std::string& value) {
    Runtime::Log::Info("callback " + value.substr(0, value.find('#')));
}

} // namespace

NativeWebViewAndroid::NativeWebViewAndroid(std::shared_ptr<IWebViewActivityInstaller> installer,
                                           std::weak_ptr<NativeWebViewEvents> listener)
    : _installerClass(std::move(installer))
    , _listener(std::move(listener)) {
    if (!_installerClass)
        throw std::invalid_argument("NativeWebViewAndroid: pass the web-view library's installer");
    _installerClass->SetEngineActivity();
    _installerClass->SetOnLoadListener(
        std::make_shared<WebViewJavaProxyListener>([listener = _listener](const std::string& url) {
            LogCallback(url);
            if (auto events = listener.lock())
                events->InvokeOnLoad(url);
        }));
    _installerClass->SetOnErrorListener(
        std::make_shared<WebViewJavaProxyListener>([listener = _listener](const std::string& error) {
            LogCallback(error);
            if (auto events = listener.lock())
                events->InvokeOnLoadFail(error);
        }));
    _installerClass->SetOnCloseListener(std::make_shared<WebViewCloseJavaProxyListener>([listener = _listener] {
        Runtime::Log::Info("Close callback");
        if (auto events = listener.lock())
            events->InvokeOnClose();
    }));
}

void NativeWebViewAndroid::Show(const std::string& url) {
    _installerClass->StartWebViewActivity(url);
}

void NativeWebViewAndroid::Close() {
    Runtime::Log::Info("call Close");
    _installerClass->CloseWebViewActivity();
}

} // namespace Halvo::WebUI::Internal
