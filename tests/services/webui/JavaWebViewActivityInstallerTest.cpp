/*
 * Checks the Android web view installer against a scripted host Java environment: what it
 * registers, what it forwards and how reports come back. Show and Close travel from the back end
 * through the installer to the host library, and the library's reports return through the
 * listeners to the shared events. Those reports are posted to the main-thread context, so a test
 * sees them after it calls Drain. The context and the Java environment are process-wide, which is
 * why the fixture prepares and clears both around each test.
 */
#include "services/webui/JavaWebViewActivityInstaller.h"

#include "services/webui/NativeWebViewAndroid.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/HostWebViewLibrary.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Halvo::WebUI::Internal;
using Engine::Android::HostJavaEnvironment;
using Engine::Android::HostWebViewLibrary;

// A back end over the bridge to the host's library, with what its events reported and on which thread.
class JavaWebViewActivityInstallerTest : public ::testing::Test {
protected:
    JavaWebViewActivityInstallerTest() {
        // Has to come before the view is created, since creating it takes the class reference that
        // the tests count.
        HostJavaEnvironment::Reset();
        Engine::MainThreadContext::Main().BindToCurrentThread();
        auto note = [this](std::string what) {
            // The flag is sticky: one report on a wrong thread keeps it false for the rest of the
            // test.
            allOnFrameThread = allOnFrameThread && Engine::MainThreadContext::Main().IsMainThread();
            reported.push_back(std::move(what));
        };
        subscriptions.push_back(
            events->onLoad.SubscribeScoped([note](const std::string& url) { note("load " + url); }));
        subscriptions.push_back(
            events->onLoadFail.SubscribeScoped([note](const std::string& error) { note("fail " + error); }));
        subscriptions.push_back(events->onClose.SubscribeScoped([note] { note("close"); }));
        // Built after the subscriptions, so that a report made during its setup could not be
        // missed.
        view = std::make_unique<NativeWebViewAndroid>(std::make_shared<JavaWebViewActivityInstaller>(), events);
    }
    ~JavaWebViewActivityInstallerTest() override {
        // The view holds the installer, and the installer holds the class reference, so the view
        // must go before the count can reach zero.
        view.reset();
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "the installer class reference was not released";
        HostJavaEnvironment::Reset();
        Engine::MainThreadContext::Main().Clear();
    }

    // Bound before the constructor body runs, so it relies on Reset keeping the same library
    // object.
    HostWebViewLibrary& library = HostWebViewLibrary::Current();
    Runtime::LogCapture log;
    std::shared_ptr<NativeWebViewEvents> events = std::make_shared<NativeWebViewEvents>();
    std::vector<Runtime::ScopedSubscription> subscriptions;
    std::vector<std::string> reported;
    bool allOnFrameThread = true;
    std::unique_ptr<NativeWebViewAndroid> view;
};

TEST_F(JavaWebViewActivityInstallerTest, RegistersWithTheLibraryAndHandsItStartAndClose) {
    EXPECT_TRUE(library.engineActivitySet);
    ASSERT_TRUE(library.loadListener && library.errorListener && library.closeListener);
    EXPECT_EQ(library.loadListener->javaInterface(), WebViewJavaProxyListener::javaInterface);
    EXPECT_EQ(library.errorListener->javaInterface(), WebViewJavaProxyListener::javaInterface);
    EXPECT_EQ(library.closeListener->javaInterface(), WebViewCloseJavaProxyListener::javaInterface);
    EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 1u); // the class reference, held by the installer

    // With no reactions scripted, the test looks at what the library received and not at any
    // report.
    library.onStart = nullptr;
    library.onClose = nullptr;
    view->Show("https://example.test/authorize");
    view->Close();
    EXPECT_EQ(library.started, std::vector<std::string>{"https://example.test/authorize"});
    EXPECT_EQ(library.closeRequests, 1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(JavaWebViewActivityInstallerTest, LibraryReportsReachTheEventsOnTheFrameThreadAfterADrain) {
    // Both reports are raised inside the start call itself, so the empty list after Show proves
    // that they were queued.
    library.onStart = [](HostWebViewLibrary& self, const std::string& url) {
        self.ReportLoad(url);
        self.ReportClose();
    };
    view->Show("https://example.test/blank.html#access_token=SECRET");
    EXPECT_TRUE(reported.empty()) << "reports are posted, not run inside the Java call";

    Engine::MainThreadContext::Main().Drain();
    const std::vector<std::string> expected{"load https://example.test/blank.html#access_token=SECRET", "close"};
    EXPECT_EQ(reported, expected);
    EXPECT_TRUE(allOnFrameThread);
    // The fragment with the token has to reach the event whole and yet stay out of the log.
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(JavaWebViewActivityInstallerTest, JavaExceptionOnStartIsLoggedOnceAndReportedAsTheError) {
    const std::string failure = "java.lang.IllegalStateException: no engine activity";
    // Makes the named Java call throw. The same text must then appear in a single error line at
    // once, and in a load failure after the drain.
    HostJavaEnvironment::Script().FailOn("startWebViewActivity", failure);
    view->Show("https://example.test/authorize");
    EXPECT_TRUE(library.started.empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, failure));

    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(reported, std::vector<std::string>{"fail " + failure});

    // The library's close reaction is left in place here, unlike in the first test, so Close leads
    // to a close report.
    view->Close(); // the view still closes afterwards
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(reported.back(), "close");
}

} // namespace
