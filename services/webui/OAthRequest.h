#pragma once

#include "services/webui/NativeWebView.h"
#include "services/webui/OAthConfig.h"
#include "services/webui/OAthResponse.h"

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvo::WebUI::OAth {

// One OAuth implicit-grant sign-in in a native web view. The authorisation address carries a fresh random `state`;
// only a page loaded at exactly the redirect address's scheme, host, port and path counts as the provider's answer,
// and a token in it only when its fragment carries that same state. Runs once; frame thread only.
class OAthRequest {
public:
    static constexpr const char* NoAccessToken = "no access token";
    static constexpr const char* StateMismatch = "state mismatch";
    static constexpr const char* NetworkNotReachable = "Network not reachable";
    static constexpr const char* StateParameter = "state";
    static constexpr int ReleaseDelayMilliseconds = 500;

    explicit OAthRequest(OAthConfig config);
    OAthRequest(const OAthRequest&) = delete;
    OAthRequest& operator=(const OAthRequest&) = delete;

    const OAthConfig& config() const { return _config; }
    const OAthResponse& response() const { return _response; }
    const std::string& state() const { return _state; }

    // authUrl?client_id=..&scope=..&redirect_uri=..&display=..&response_type=token&state=..&time_wrap=<local ticks>,
    // the values percent-encoded.
    std::string CreateAuthUrl() const;

    // Shows the authorisation page and completes once the provider answered, the page failed or the view closed,
    // then releases the view 0.5 s (real time) later. Never fails for those: they end in response().errorMessage.
    // The request must outlive the task. A second call throws std::logic_error.
    Engine::Task<> Execute();

private:
    void OnLoad(const std::string& url);
    void OnLoadFail(const std::string& error);
    void OnClose();
    void ReadRedirect(const std::string& fragment);
    void FinishWithClosing();
    void Complete();

    OAthConfig _config;
    std::string _state;
    OAthResponse _response;
    bool _started = false;
    std::optional<Engine::TaskCompletionSource<>> _completeState;
    std::unique_ptr<Internal::NativeWebView> _nativeWebView;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

} // namespace Halvo::WebUI::OAth
