#pragma once

#include "services/webui/IWebViewActivityInstaller.h"
#include "services/webui/NativeWebViewFactory.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/TestWorld.h"

#include <chrono>
#include <string>
#include <thread>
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

    // Drains and moves the clock on by 50 ms a pass until the condition holds; false after 10 s of wall time.
    template <class Condition> bool RunUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Engine::MainThreadContext::Main().Drain();
            clock.Advance(0.05);
            std::this_thread::yield();
        }
        return true;
    }

    Engine::TestWorld world;
    Engine::RealClock::Manual clock;
};

} // namespace WebUITest
