/*
 * Checks the internet test from the bare request up to the service and the configuration it uses.
 * Requests go to a local HTTP server whose hits, parameters and replies the tests control, and the
 * captured log shows how far a request got. What counts as access is receiving response headers,
 * whatever the status code. The later tests cover how a URL is built from its pattern and the tick
 * count, how the service is bound and configured, and whether the shipped asset loads.
 */
#include "core/connectivity/InternetReachability.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "core/connectivity/InternetTestService.h"
#include "core/connectivity/Registration.h"
#include "core/patterns/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/ConnectivityTestSupport.h"
#include "tests/common/HttpServer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Halvo::Core {
namespace {

using Halvo::Testing::ConnectivityTest;

// "/" answers with a cookie, "/stall" only once the server goes away; anything else is 404.
class InternetReachabilityTest : public ConnectivityTest {
protected:
    InternetReachabilityTest() {
        server.Route("/", ::Halvo::Testing::HttpServer::Reply{.body = "ok",
                                                              .headers = {{"Set-Cookie", "session=secret-value"}}});
        server.Route("/stall", ::Halvo::Testing::HttpServer::Reply{.body = "late", .holdAfter = 0});
    }

    Halvo::Testing::HttpServer server;
};

TEST_F(InternetReachabilityTest, AnyResponseIsAccessAndANetworkErrorIsNot) {
    const Halvo::Testing::ClosedPort closedPort;
    const std::string closed = closedPort.Url("/");
    struct Case {
        std::string url;
        int timeout;
        bool access;
        const char* logged;
    } cases[] = {
        {server.Url("/"), 5, true, "response headers: "},
        {server.Url("/missing"), 5, true, "response headers: "}, // an HTTP error still carries headers
        {closed, 5, false, "request error: "},
        {server.Url("/stall"), 1, false, "request error: "}, // the time-out is a network error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Without this, lines logged for an earlier address could satisfy the checks of the
        // current one.
        log.Clear();
        EXPECT_EQ(Await(InternetReachability::HasInternetAccess(c.url, c.timeout)), c.access);
        EXPECT_TRUE(log.Contains("start request to " + c.url));
        EXPECT_TRUE(log.Contains("begin get response"));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(InternetReachabilityTest, LogsHeaderNamesButNeverTheirValues) {
    // Has to succeed first: only a request that received the cookie header can show that its value
    // was left out of the log.
    ASSERT_TRUE(Await(InternetReachability::HasInternetAccess(server.Url("/"), 5)));
    EXPECT_TRUE(log.Contains("Set-Cookie"));
    for (const std::string& message : log.Messages())
        EXPECT_EQ(message.find("secret-value"), std::string::npos);
}

TEST_F(InternetReachabilityTest, NoNetworkReportedMeansNoRequest) {
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::NotReachable);
    const auto task = InternetReachability::HasInternetAccess(server.Url("/"), 5);
    // No waiting here: the answer has to be ready when the call returns, as no request is sent
    // that could complete later.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(server.Hits("/"), 0);
    EXPECT_FALSE(log.Contains("start request to"));
}

TEST_F(InternetReachabilityTest, EachCheckBustsCachesWithTheTickCount) {
    // The {0} in the pattern is replaced by the current tick count each time the URL is formatted,
    // so one config gives a new address as time passes.
    const CheckInternetConfig config(server.Url("/?ticks={0}"), 5);
    EXPECT_EQ(config.FormatTestInternetUrl(), server.Url("/?ticks=1000"));
    EXPECT_TRUE(Await(config.CheckInternet()));
    // The count is a signed 32-bit number, so 2147483648 + 5 wraps around to -2147483648 + 5 =
    // -2147483643. The minus sign goes into the URL as it is.
    ticks = (std::int64_t{1} << 31) + 5; // past 24.9 days of uptime the count is negative
    EXPECT_TRUE(Await(config.CheckInternet()));
    EXPECT_EQ(server.ParamValues("/", "ticks"), (std::vector<std::string>{"1000", "-2147483643"}));

    const CheckInternetConfig defaults;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text has this prefix.
    EXPECT_EQ(defaults.FormatTestInternetUrl().rfind("https://", 0), 0u);
    EXPECT_TRUE(defaults.FormatTestInternetUrl().ends_with("/?ticks=-2147483643"));
}

TEST_F(InternetReachabilityTest, ServiceBindsItselfAndChecksThroughItsConfig) {
    Halvo::Testing::TestWorld world;
    // The override takes over the config, and the returned pointer is kept only to hand it to the
    // service.
    auto* config = Engine::Resources::AddOverride("Halvo.Core/CheckInternetConfig",
                                                  std::make_unique<CheckInternetConfig>(server.Url("/?ticks={0}"), 5));
    auto* service = Engine::SceneObject::Create("internet")->AddComponent<InternetTestService>(config);
    Game::Patterns::ServiceLocator locator;
    service->InstallBindings(locator);
    EXPECT_EQ(locator.Locate<InternetTestService>(), service);
    EXPECT_TRUE(Await(service->CheckInternet()));

    auto* unset = Engine::SceneObject::Create("unset")->AddComponent<InternetTestService>();
    // Without a config the call itself throws, before there is a task to await, so a caller can't
    // rely on finding this error in the task.
    EXPECT_THROW(unset->CheckInternet(), std::logic_error);
}

TEST_F(InternetReachabilityTest, TheShippedConfigIsKnownByNameAndBustsCachesWithinFiveSeconds) {
    const Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    RegisterTypes();
    RegisterTypes(); // again: nothing changes
    // Points at the content folder of the source tree, so the asset checked below is the real one
    // and not an override made by a test. It has to be set before the load.
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    const auto* shipped = Engine::Resources::Load<CheckInternetConfig>(CheckInternetConfig::resourcePath);
    ASSERT_NE(shipped, nullptr);
    // Looks the type up by its text name and compares it with the C++ type, so a registration
    // under another name or for another class fails here.
    EXPECT_EQ(Engine::Resources::FindType("CheckInternetConfig")->type, std::type_index(typeid(CheckInternetConfig)));
    const std::string url = shipped->FormatTestInternetUrl();
    EXPECT_TRUE(url.starts_with("https://")) << url;
    EXPECT_TRUE(url.ends_with("?ticks=1000")) << url;
    // The time-out is checked through the log text, which therefore has to keep ending in this
    // form.
    EXPECT_TRUE(shipped->ToLogText().ends_with("timeout 5 s")) << shipped->ToLogText();
}

} // namespace
} // namespace Halvo::Core
