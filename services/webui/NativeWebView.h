#pragma once

#include "services/webui/INativeWebView.h"
#include "services/webui/NativeWebViewEvents.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvo::WebUI::Internal {

// A web view over the back end NativeWebViewFactory::Create gives. Its events are raised on the frame thread,
// each logged first ("NativeWebViewListener_OnLoad", "..._OnLoadFail", "..._OnClose"). Released by destruction;
// nothing is reported after.
class NativeWebView {
public:
    static constexpr const char* NetworkNotReachable = "Network not reachable";

    NativeWebView();
    ~NativeWebView();
    NativeWebView(const NativeWebView&) = delete;
    NativeWebView& operator=(const NativeWebView&) = delete;

    // Without network reachability reports onLoadFail("Network not reachable") before returning.
    void Show(const std::string& url);
    void Close();

    Runtime::Event<const std::string&> onLoad;
    Runtime::Event<const std::string&> onLoadFail;
    Runtime::Event<> onClose;

private:
    std::shared_ptr<NativeWebViewEvents> _events;
    std::vector<Runtime::ScopedSubscription> _forwards;
    std::unique_ptr<INativeWebView> _nativeWebView;
};

} // namespace Halvo::WebUI::Internal
