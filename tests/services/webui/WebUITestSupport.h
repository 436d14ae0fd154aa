#pragma once

#include "services/webui/IWebViewActivityInstaller.h"
#include "services/webui/NativeWebViewFactory.h"

#include "platform/engine/RealClock.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace WebUITest {

// The web-view library as a test drives it: it records the calls and reports only when told.
class FakeInstaller final : public Halvo::WebUI::Internal::IWebViewActivityInstaller {
public:
    void SetEngineActivity() override { calls.push_back("setEngineActivity"); }
    void SetOnLoadListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> listener) override {
        calls.push_back("setOnLoadListener");
        load = std::move(listener);
    }
    void SetOnErrorListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> listener) override {
        calls.push_back("setOnErrorListener");
        error = std::move(listener);
    }
    void SetOnCloseListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewCloseJavaProxyListener> listener) override {
        calls.push_back("setOnCloseListener");
        close = std::move(listener);
    }
    void StartWebViewActivity(const std::string& url) override {
        calls.push_back("startWebViewActivity");
        shown.push_back(url);
    }
    void CloseWebViewActivity() override { calls.push_back("closeWebViewActivity"); }

    std::vector<std::string> calls;
    std::vector<std::string> shown;
    std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> load;
    std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> error;
    std::shared_ptr<Halvo::WebUI::Internal::WebViewCloseJavaProxyListener> close;
};

// A test world with a hand-driven clock and a fresh web view factory.
class WebViewFixtureBase {
protected:
    WebViewFixtureBase() { Halvo::WebUI::Internal::NativeWebViewFactory::ResetForTests(); }
    ~WebViewFixtureBase() { Halvo::WebUI::Internal::NativeWebViewFactory::ResetForTests(); }

    // Runs frames of 50 ms, the clock moving with them, until the condition holds; the flows wait on the network
    // worker and on the clock.
    bool RunUntil(const std::function<bool()>& condition) {
        auto frames = Halvo::Testing::ForWorker();
        frames.dt = 0.05;
        frames.beforeFrame = [this](double dt) { clock.Advance(dt); };
        return Halvo::Testing::DrainUntil(condition, frames);
    }

    Halvo::Testing::TestWorld world;
    Engine::RealClock::Manual clock;
};

} // namespace WebUITest
