#pragma once

#include "services/webui/IWebViewActivityInstaller.h"

#include "platform/android/JavaClass.h"

#include <memory>
#include <string>
#include <string_view>

namespace Halvo::WebUI::Internal {

// The web-view library reached over the Java bridge: each call is the static method of the same name of
// IWebViewActivityInstaller::javaClass, and the listeners go to Java as proxies implementing the library's listener
// interfaces. A Java exception from a call is logged once and reported to the error listener, as the library reports
// a page that fails to load; nothing is thrown. Holds the class reference while alive. Frame thread only.
class JavaWebViewActivityInstaller final : public IWebViewActivityInstaller {
public:
    // Throws JavaException when the library's class is missing: the build lacks the library.
    JavaWebViewActivityInstaller();

    void SetEngineActivity() override;
    void SetOnLoadListener(std::shared_ptr<WebViewJavaProxyListener> listener) override;
    void SetOnErrorListener(std::shared_ptr<WebViewJavaProxyListener> listener) override;
    void SetOnCloseListener(std::shared_ptr<WebViewCloseJavaProxyListener> listener) override;
    void StartWebViewActivity(const std::string& url) override;
    void CloseWebViewActivity() override;

private:
    template <class... Args> void CallStatic(std::string_view method, const Args&... args);

    Engine::Android::JavaClass _class;
    std::shared_ptr<WebViewJavaProxyListener> _errorListener; // where a failed call is reported
};

} // namespace Halvo::WebUI::Internal
