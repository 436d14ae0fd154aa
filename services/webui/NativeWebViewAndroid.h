#pragma once

#include "services/webui/INativeWebView.h"
#include "services/webui/IWebViewActivityInstaller.h"
#include "services/webui/NativeWebViewEvents.h"

#include <memory>

namespace Halvo::WebUI::Internal {

// The back end over the web-view library. Made, it hands the library the engine activity and its three listeners,
// replacing any earlier ones; the library's reports reach `listener` on the frame thread, and none after the
// listener is gone. Load and error reports are logged cut at their first '#', so that a redirect's fragment, which
// holds the access token, never reaches the log.
class NativeWebViewAndroid final : public INativeWebView {
public:
    NativeWebViewAndroid(std::shared_ptr<IWebViewActivityInstaller> installer,
                         std::weak_ptr<NativeWebViewEvents> listener);

    void Show(const std::string& url) override;
    void Close() override;

private:
    std::shared_ptr<IWebViewActivityInstaller> _installerClass;
    std::weak_ptr<NativeWebViewEvents> _listener;
};

} // namespace Halvo::WebUI::Internal
