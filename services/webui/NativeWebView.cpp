#include "services/webui/NativeWebView.h"

#include "services/webui/NativeWebViewFactory.h"

#include "platform/net/Reachability.h"
#include "platform/runtime/Log.h"

namespace Halvo::WebUI::Internal {

NativeWebView::NativeWebView()
    : _events(std::make_shared<NativeWebViewEvents>()) {
    _forwards.push_back(_events->onLoad.SubscribeScoped([this](const std::string& url) {
        Runtime::Log::Info("NativeWebViewListener_OnLoad");
        onLoad.Raise(url);
    }));
    _forwards.push_back(_events->onLoadFail.SubscribeScoped([this](const std::string& error) {
        Runtime::Log::Info("NativeWebViewListener_OnLoadFail");
        onLoadFail.Raise(error);
    }));
    _forwards.push_back(_events->onClose.SubscribeScoped([this] {
        Runtime::Log::Info("NativeWebViewListener_OnClose");
        onClose.Raise();
    }));
    _nativeWebView = NativeWebViewFactory::Create(_events);
}

NativeWebView::~NativeWebView() = default;

void NativeWebView::Show(const std::string& url) {
    if (Engine::Net::Reachability::Get() == Engine::Net::NetworkReachability::NotReachable) {
        Runtime::Log::Info("NativeWebViewListener_OnLoadFail");
        onLoadFail.Raise(NetworkNotReachable);
        return;
    }
    _nativeWebView->Show(url);
}

void NativeWebView::Close() {
    _nativeWebView->Close();
}

} // namespace Halvo::WebUI::Internal
