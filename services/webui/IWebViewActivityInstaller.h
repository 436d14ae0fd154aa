#pragma once

#include "services/webui/WebViewJavaProxyListener.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::WebUI::Internal {

// The web-view library's entry, the static methods of its Java class WebViewActivityInstaller. The library keeps
// the last listener of each kind and reports through them only, on a thread of its own.
class IWebViewActivityInstaller {
public:
    static constexpr std::string_view javaClass = "ru.pirrel.webuilib.WebViewActivityInstaller";

    virtual ~IWebViewActivityInstaller() = default;
    virtual void SetEngineActivity() = 0;                                                    // setEngineActivity
    virtual void SetOnLoadListener(std::shared_ptr<WebViewJavaProxyListener> listener) = 0;  // setOnLoadListener
    virtual void SetOnErrorListener(std::shared_ptr<WebViewJavaProxyListener> listener) = 0; // setOnErrorListener
    virtual void SetOnCloseListener(std::shared_ptr<WebViewCloseJavaProxyListener> listener) = 0;
    virtual void StartWebViewActivity(const std::string& url) = 0; // startWebViewActivity
    virtual void CloseWebViewActivity() = 0;                       // closeWebViewActivity
};

} // namespace Halvo::WebUI::Internal
