#pragma once

#include "services/webui/INativeWebView.h"
#include "services/webui/NativeWebViewEvents.h"

#include "platform/engine/CancellationToken.h"

#include <memory>
#include <string>

namespace Halvo::WebUI::Internal {

// A back end that opens nothing: shown an address, it reports it loaded, then, 500 ms later (real time), reports
// `responseUrl` loaded, by default the provider's denial on the default redirect page. Close does nothing.
class NativeWebViewEmulator final : public INativeWebView {
public:
    static constexpr const char* DefaultResponseUrl =
        "https://oauth.vk.com/"
        "blank.html#error=access_denied&error_reason=user_denied&error_description=User%20denied%20your%20request";
    static constexpr int ResponseDelayMilliseconds = 500;

    explicit NativeWebViewEmulator(std::weak_ptr<NativeWebViewEvents> listener,
                                   std::string responseUrl = DefaultResponseUrl);
    ~NativeWebViewEmulator() override;

    void Show(const std::string& url) override;
    void Close() override {}

private:
    std::weak_ptr<NativeWebViewEvents> _listener;
    std::string _responseUrl;
    Engine::CancellationTokenSource _released;
};

} // namespace Halvo::WebUI::Internal
