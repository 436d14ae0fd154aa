#pragma once

#include "services/webui/IWebViewActivityInstaller.h"

#include <memory>
#include <string>

namespace Halvo::WebUI::Internal {

// The web-view library where there is no Android web view: a screen-less view that really navigates. Shown an
// address, it fetches it over HTTP(S), reports every address that answered to the load listener (the full address,
// fragment included), and follows each redirect by its Location header, one request per hop, as a browser does.
// A transfer failure is reported to the error listener with the transport's text and ends the navigation; so do
// more than MaxRedirects hops ("too many redirects"). Closing it (CloseWebViewActivity, or the player leaving with
// CloseByUser) stops the navigation and reports a close. Reports come from the network worker thread, as the
// library's come from its own. Any thread.
class HostWebViewActivity final : public IWebViewActivityInstaller {
public:
    static constexpr int MaxRedirects = 20;

    HostWebViewActivity();
    ~HostWebViewActivity() override;
    HostWebViewActivity(const HostWebViewActivity&) = delete;
    HostWebViewActivity& operator=(const HostWebViewActivity&) = delete;

    void SetEngineActivity() override {}
    void SetOnLoadListener(std::shared_ptr<WebViewJavaProxyListener> listener) override;
    void SetOnErrorListener(std::shared_ptr<WebViewJavaProxyListener> listener) override;
    void SetOnCloseListener(std::shared_ptr<WebViewCloseJavaProxyListener> listener) override;
    // Opens the screen (again) on that address; a navigation still running is dropped.
    void StartWebViewActivity(const std::string& url) override;
    void CloseWebViewActivity() override;

    // The player leaves the screen.
    void CloseByUser();
    bool isOpen() const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

} // namespace Halvo::WebUI::Internal
