#include "services/webui/NativeWebViewEmulator.h"

#include "platform/engine/Task.h"

namespace Halvo::WebUI::Internal {

namespace {

Engine::Task<> ReportLater(std::weak_ptr<NativeWebViewEvents> listener, std::string url,
                           Engine::CancellationToken released) {
    co_await Engine::Task<>::Delay(NativeWebViewEmulator::ResponseDelayMilliseconds, released);
    if (auto events = listener.lock())
        events->InvokeOnLoad(url);
}

} // namespace

NativeWebViewEmulator::NativeWebViewEmulator(std::weak_ptr<NativeWebViewEvents> listener, std::string responseUrl)
    : _listener(std::move(listener))
    , _responseUrl(std::move(responseUrl)) {}

NativeWebViewEmulator::~NativeWebViewEmulator() {
    _released.Cancel();
}

void NativeWebViewEmulator::Show(const std::string& url) {
    if (auto events = _listener.lock())
        events->InvokeOnLoad(url);
    Engine::Forget(ReportLater(_listener, _responseUrl, _released.Token()));
}

} // namespace Halvo::WebUI::Internal
