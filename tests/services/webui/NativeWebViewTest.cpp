/*
 * Checks the web view, and the authorisation request built on it, against a fake library that
 * records its calls and lets a test fire the load, error and close listeners by hand. A report
 * fired this way is posted to the main-thread context and reaches subscribers when that context is
 * drained. The earlier tests look at the view alone; the later ones take a request through its
 * steps, with the test playing both the library and the clock. The installer and the reachability
 * are process-wide, so the fixture sets the first and resets the second.
 */
#include "WebUITestSupport.h"

#include "services/webui/NativeWebView.h"
#include "services/webui/NativeWebViewEmulator.h"
#include "services/webui/NativeWebViewListener.h"
#include "services/webui/OAthRequest.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Halvo::WebUI::Internal;
using Halvo::WebUI::OAth::OAthConfig;
using Halvo::WebUI::OAth::OAthRequest;

class NativeWebViewTest : public ::testing::Test, protected WebUITest::WebViewFixtureBase {
protected:
    // Member initialisers run before this body, so the library already exists when it is handed
    // over.
    NativeWebViewTest() { NativeWebViewFactory::SetInstaller(library); }
    // Two tests cut the network. Resetting it here restores it for the next test however the
    // current one ends.
    ~NativeWebViewTest() override {
        Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    std::shared_ptr<WebUITest::FakeInstaller> library = std::make_shared<WebUITest::FakeInstaller>();
    Runtime::LogCapture log;
};

TEST_F(NativeWebViewTest, AndroidBackEndDrivesTheLibraryInItsOrder) {
    NativeWebView view;
    view.Show("https://example.test/authorize");
    view.Close();

    // The listeners have to be in place before the start call, or an early report would find
    // nobody to take it.
    const std::vector<std::string> expected{"setEngineActivity",  "setOnLoadListener",    "setOnErrorListener",
                                            "setOnCloseListener", "startWebViewActivity", "closeWebViewActivity"};
    EXPECT_EQ(library->calls, expected);
    EXPECT_EQ(library->shown, std::vector<std::string>{"https://example.test/authorize"});
    EXPECT_TRUE(log.Contains("call Close"));
}

TEST_F(NativeWebViewTest, ReportsFromTheLibraryThreadArriveOnTheFrameThreadWithoutTheFragmentInTheLog) {
    NativeWebView view;
    std::vector<std::string> events;
    bool allOnFrameThread = true;
    auto note = [&](std::string what) {
        allOnFrameThread = allOnFrameThread && Engine::MainThreadContext::Main().IsMainThread();
        events.push_back(std::move(what));
    };
    auto load = view.onLoad.SubscribeScoped([&](const std::string& url) { note("load " + url); });
    auto fail = view.onLoadFail.SubscribeScoped([&](const std::string& error) { note("fail " + error); });
    auto close = view.onClose.SubscribeScoped([&] { note("close"); });

    std::thread javaSide([&] {
        library->load->invoke("https://example.test/blank.html#access_token=SECRET");
        library->error->invoke("net::ERR_FAILED");
        library->close->invoke();
    });
    // After the join all three listeners have been called, so the empty list proves that the
    // reports were queued and not merely late.
    javaSide.join();
    EXPECT_TRUE(events.empty());

    Engine::MainThreadContext::Main().Drain();
    const std::vector<std::string> expected{"load https://example.test/blank.html#access_token=SECRET",
                                            "fail net::ERR_FAILED", "close"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(allOnFrameThread);
    // The page address is logged without the part after '#', so a load can be traced while the
    // token stays out.
    EXPECT_TRUE(log.Contains("callback https://example.test/blank.html"));
    EXPECT_FALSE(log.Contains("SECRET"));
    EXPECT_TRUE(log.Contains("Close callback"));
}

TEST_F(NativeWebViewTest, ReportsAfterReleaseReachNobody) {
    auto view = std::make_unique<NativeWebView>();
    int loads = 0;
    auto load = view->onLoad.SubscribeScoped([&](const std::string&) { ++loads; });
    // Queued while the view is alive but drained after its release, so a check made at posting
    // time alone would let this report through.
    library->load->invoke("https://example.test/late");
    view.reset();
    Engine::MainThreadContext::Main().Drain();
    EXPECT_EQ(loads, 0);
}

TEST_F(NativeWebViewTest, WithoutNetworkShowFailsAtOnceAndOpensNothing) {
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::NotReachable);
    NativeWebView view;
    std::vector<std::string> failures;
    auto fail = view.onLoadFail.SubscribeScoped([&](const std::string& error) { failures.push_back(error); });
    view.Show("https://example.test/authorize");
    // There is no drain before this check: the failure has to be raised within Show itself.
    EXPECT_EQ(failures, std::vector<std::string>{NativeWebView::NetworkNotReachable});
    EXPECT_TRUE(library->shown.empty());
}

TEST_F(NativeWebViewTest, MessageReceiversAreNamedInOrderAndDispatchByName) {
    auto events = std::make_shared<NativeWebViewEvents>();
    std::vector<std::string> seen;
    auto load = events->onLoad.SubscribeScoped([&](const std::string& url) { seen.push_back("load " + url); });
    auto close = events->onClose.SubscribeScoped([&] { seen.push_back("close"); });

    // The expected suffixes 0 and 1 hold while the numbering is at its start, so creating another
    // proxy earlier in this test would shift them.
    NativeWebViewListener* first = NativeWebViewFactory::CreateSceneObjectProxy(events);
    NativeWebViewListener* second = NativeWebViewFactory::CreateSceneObjectProxy(events);
    EXPECT_EQ(first->sceneObject().name(), "NativeWebViewListener_0");
    EXPECT_EQ(second->sceneObject().name(), "NativeWebViewListener_1");

    // No drain is needed on this path: the events fire before SendMessage returns. A false result
    // means that no receiver has the given name.
    EXPECT_TRUE(first->SendMessage("WebViewLoad", "https://example.test/"));
    // A close carries no argument, so the text sent along with it is dropped.
    EXPECT_TRUE(first->SendMessage("WebViewClose", "ignored"));
    EXPECT_TRUE(first->SendMessage("WebViewLog", "from the library"));
    EXPECT_FALSE(first->SendMessage("WebViewExplode", ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"load https://example.test/", "close"}));
    EXPECT_TRUE(log.Contains("from the library"));
}

// Sets just what these tests use; the client id, the scope and the other parameter names keep
// their defaults.
OAthConfig DefaultVkConfig() {
    OAthConfig config;
    config.authUrl = "https://oauth.vk.com/authorize";
    config.redirectUrl = "https://oauth.vk.com/blank.html";
    config.paramNameAccessToken = "access_token";
    config.paramNameUserId = "user_id";
    return config;
}

// The library as a test drives it, for the request's own steps.
class OAthRequestStepsTest : public NativeWebViewTest {
protected:
    // Runs what the library's reports have queued. Time is moved separately, through the clock.
    void Deliver() { Engine::MainThreadContext::Main().Drain(); }
};

TEST_F(OAthRequestStepsTest, ClosingBeforeAnyRedirectGivesNoAccessToken) {
    OAthRequest request(DefaultVkConfig());
    Engine::Task<> task = request.Execute();
    // The first address is an ordinary page on the way. The second merely begins like the redirect
    // address, with "blank.htmlx" in place of "blank.html"; it carries a token and the right
    // state, so turning it down rests on the path alone.
    library->load->invoke("https://oauth.vk.com/login?act=form");
    library->load->invoke("https://oauth.vk.com/blank.htmlx#access_token=t&state=" + request.state());
    Deliver();
    EXPECT_FALSE(task.IsCompleted());

    library->close->invoke();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(request.response().errorMessage, OAthRequest::NoAccessToken);
    // The view was closed from the library's side, so the request must not ask for a second close.
    EXPECT_EQ(std::count(library->calls.begin(), library->calls.end(), "closeWebViewActivity"), 0);
}

TEST_F(OAthRequestStepsTest, ALoadErrorClosesTheViewAndOutlivesTheLaterCloseReport) {
    OAthRequest request(DefaultVkConfig());
    Engine::Task<> task = request.Execute();
    // Both reports are queued before either is handled. The error comes first, and its message
    // must not be replaced by the missing-token message that a close gives on its own.
    library->error->invoke("net::ERR_NAME_NOT_RESOLVED");
    library->close->invoke();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(request.response().errorMessage, "net::ERR_NAME_NOT_RESOLVED");
    EXPECT_EQ(library->calls.back(), "closeWebViewActivity");
}

TEST_F(OAthRequestStepsTest, NoNetworkAtTheStartOpensNoView) {
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::NotReachable);
    OAthRequest request(DefaultVkConfig());
    Engine::Task<> task = request.Execute();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(request.response().errorMessage, OAthRequest::NetworkNotReachable);
    // Not even the listener registration has happened, so the network check comes before the view
    // is set up.
    EXPECT_TRUE(library->calls.empty());
}

TEST_F(OAthRequestStepsTest, TheViewIsReleasedHalfASecondAfterTheAnswer) {
    OAthRequest request(DefaultVkConfig());
    Engine::Task<> task = request.Execute();
    // The state has to be the request's own, or the answer would count as a mismatch and give no
    // token.
    library->load->invoke("https://oauth.vk.com/blank.html#access_token=t&user_id=7&state=" + request.state());
    Deliver();
    // The response can be read as soon as the redirect is handled, while the task itself is still
    // waiting to release the view.
    ASSERT_TRUE(request.response().token.has_value());
    EXPECT_EQ(request.response().token->userId, "7");
    // 0.4 s is short of the half second, and 0.4 + 0.2 = 0.6 s is past it. Staying away from
    // exactly 0.5 s keeps rounding from deciding the result.
    clock.Advance(0.4);
    Deliver();
    EXPECT_FALSE(task.IsCompleted());
    clock.Advance(0.2);
    Deliver();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(OAthRequestStepsTest, AddressesOfOneRequestDifferOnlyInTimeWrap) {
    OAthRequest request(DefaultVkConfig());
    const std::string first = request.CreateAuthUrl();
    std::string second = request.CreateAuthUrl();
    // Two addresses made within one tick are equal. The cap of 1,000,000 tries turns a clock that
    // stands still into a failed check below instead of an endless loop.
    for (int tries = 0; second == first && tries < 1'000'000; ++tries) // until the local clock's ticks move on
        second = request.CreateAuthUrl();
    const auto wrap = first.find("&time_wrap=");
    ASSERT_NE(wrap, std::string::npos);
    // The position found in the first address serves for the second too, since equal beginnings
    // put the parameter in the same place.
    EXPECT_EQ(first.substr(0, wrap), second.substr(0, wrap));
    EXPECT_NE(first, second);
    // The state ties an answer to its request, so two requests with the same config still need
    // different ones.
    EXPECT_NE(OAthRequest(DefaultVkConfig()).state(), request.state());
}

TEST_F(NativeWebViewTest, EmulatorDeniesEveryRequestHalfASecondAfterTheFirstPage) {
    // Selected after the fixture has installed the fake library, so the empty call list below
    // shows that the emulator is used in its place.
    NativeWebViewFactory::UseBackEnd(NativeWebViewBackEnd::Emulator);
    OAthRequest request(DefaultVkConfig());
    Engine::Task<> task = request.Execute();
    EXPECT_TRUE(library->calls.empty());
    // 0.45 s is just short of the half second, so there must be no answer yet.
    clock.Advance(0.45);
    Engine::MainThreadContext::Main().Drain();
    EXPECT_FALSE(request.response().errorMessage.has_value());

    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(request.response().token.has_value());
    // The emulator's denial ends in the same message as a view closed without a redirect.
    EXPECT_EQ(request.response().errorMessage, OAthRequest::NoAccessToken);
}

} // namespace
