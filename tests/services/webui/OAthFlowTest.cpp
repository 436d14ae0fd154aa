/*
 * Runs complete authorisation requests through a host web view that loads pages from a test
 * server, and checks which redirects give a token and which end in an error. The scenario set on
 * the server decides where it sends the view, so it has to be chosen before the request starts.
 * The request judges the addresses that the view reports, and the test then reads the response,
 * the log and the state of the view. In the outcomes checked here a response holds either a token
 * or an error message, not both.
 */
#include "OAuthTestServer.h"
#include "WebUITestSupport.h"

#include "services/webui/HostWebViewActivity.h"
#include "services/webui/OAthRequest.h"

#include "platform/runtime/Log.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

namespace {

using Halvo::WebUI::Internal::HostWebViewActivity;
using Halvo::WebUI::OAth::OAthConfig;
using Halvo::WebUI::OAth::OAthRequest;
using WebUITest::OAuthTestServer;
using Scenario = WebUITest::OAuthTestServer::Scenario;

// The whole flow against a local provider: the host web view really follows the redirects.
class OAthFlowTest : public ::testing::Test, protected WebUITest::WebViewFixtureBase {
protected:
    // The fixture keeps its own reference to the installer, so tests can see whether the view is
    // open and close it as a player would.
    OAthFlowTest() { Halvo::WebUI::Internal::NativeWebViewFactory::SetInstaller(activity); }

    OAthConfig Config() const {
        OAthConfig config;
        config.authUrl = server.Url("/authorize");
        config.redirectUrl = server.Url("/blank.html");
        // The '&' and '=' here and the space in the scope show whether values are escaped. Sent
        // raw, "app&id=1" would arrive as a client_id of "app" and a separate parameter "id" of
        // "1".
        config.clientID = "app&id=1";
        config.scope = "email offline";
        config.display = "mobile";
        config.paramNameAccessToken = "access_token";
        config.paramNameExpiresIn = "expires_in";
        config.paramNameUserId = "user_id";
        config.paramNameEmail = "email";
        return config;
    }

    // Runs the request to its end, released web view included.
    void Run(OAthRequest& request) {
        Engine::Task<> task = request.Execute();
        // A failed ASSERT leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        // Completion alone does not tell success from failure; fetching the result brings out an
        // exception the task ended with.
        task.GetResult();
    }

    std::shared_ptr<HostWebViewActivity> activity = std::make_shared<HostWebViewActivity>();
    OAuthTestServer server;
    Runtime::LogCapture log;
};

TEST_F(OAthFlowTest, TokenRedirectYieldsDecodedTokenAndNeverLogsIt) {
    for (const Scenario scenario : {Scenario::Success, Scenario::TwoHops}) {
        // Both scenarios share the checks below, so the trace tells which one failed.
        SCOPED_TRACE(static_cast<int>(scenario));
        server.SetScenario(scenario);
        OAthRequest request(Config());
        Run(request);

        const auto& response = request.response();
        ASSERT_TRUE(response.token.has_value());
        EXPECT_FALSE(response.errorMessage.has_value());
        EXPECT_EQ(response.token->accessToken, OAuthTestServer::AccessToken);
        EXPECT_EQ(response.token->expiresIn, "86400");
        EXPECT_EQ(response.token->userId, "42");
        EXPECT_FALSE(response.token->email.has_value());
        EXPECT_FALSE(activity->isOpen());
        EXPECT_FALSE(log.Contains("secret"));
        // Looking for the parameter name as well catches a logged fragment even if the token text
        // in it were cut or changed. The capture is not cleared between the scenarios, so the
        // second pass covers the lines of both.
        EXPECT_FALSE(log.Contains("access_token"));
    }
}

TEST_F(OAthFlowTest, AuthorisationAddressCarriesEscapedValuesAndState) {
    OAthRequest request(Config());
    Run(request);

    const auto params = server.lastAuthorizeParams();
    // The "<absent>" marker keeps a parameter that was not sent apart from one sent with an empty
    // value.
    auto value = [&](const std::string& name) {
        const auto found = params.find(name);
        return found == params.end() ? std::string("<absent>") : found->second;
    };
    EXPECT_EQ(params.count("client_id"), 1u);
    EXPECT_EQ(value("client_id"), "app&id=1");
    EXPECT_EQ(value("scope"), "email offline");
    EXPECT_EQ(value("redirect_uri"), Config().redirectUrl);
    EXPECT_EQ(value("response_type"), "token");
    EXPECT_EQ(value("state"), request.state());
    EXPECT_EQ(request.state().size(), 32u);
}

// One redirect that must end without a token. The name becomes the suffix of the generated test,
// so it has to be unique and made of letters, digits or underscores.
struct RefusedCase {
    const char* name;
    Scenario scenario;
    const char* error;
};

class OAthRefusedTest : public OAthFlowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(OAthRefusedTest, EndsWithoutToken) {
    server.SetScenario(GetParam().scenario);
    OAthRequest request(Config());
    Run(request);

    EXPECT_FALSE(request.response().token.has_value());
    // The message is optional, so this comparison also fails when no error was set.
    EXPECT_EQ(request.response().errorMessage, GetParam().error);
}

// A missing state is treated like a wrong one, while a denial is reported as the lack of a token.
INSTANTIATE_TEST_SUITE_P(Redirects, OAthRefusedTest,
                         ::testing::Values(RefusedCase{"Denial", Scenario::Denial, OAthRequest::NoAccessToken},
                                           RefusedCase{"MissingState", Scenario::MissingState,
                                                       OAthRequest::StateMismatch},
                                           RefusedCase{"WrongState", Scenario::WrongState, OAthRequest::StateMismatch}),
                         [](const auto& info) { return std::string(info.param.name); });

// A look-alike of the redirect page is only a page: the flow waits on, and the player closing it gets no token.
TEST_F(OAthFlowTest, LookAlikeRedirectIsNotTheAnswer) {
    struct Case {
        Scenario scenario;
        std::string page;
    };
    // The first page has the right path under a different host name; the second only extends the
    // right path. Comparing paths alone would accept the first, and a plain prefix match would
    // accept the second.
    for (const Case& c : {Case{Scenario::WrongHost, server.HostUrl("localhost", "/blank.html")},
                          Case{Scenario::WrongPath, server.Url("/blank.html.evil")}}) {
        SCOPED_TRACE(c.page);
        server.SetScenario(c.scenario);
        log.Clear();
        OAthRequest request(Config());
        Engine::Task<> task = request.Execute();
        // Waits until the page has been reported to the view. Without this, the two checks that
        // follow could pass merely because the page had not loaded yet.
        ASSERT_TRUE(RunUntil([&] { return log.Contains("callback " + c.page); }));
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_TRUE(activity->isOpen());

        // The look-alike left the request open, so it takes this close to end it, and the result
        // is the same as for a view closed with no redirect at all.
        activity->CloseByUser();
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(request.response().token.has_value());
        EXPECT_EQ(request.response().errorMessage, OAthRequest::NoAccessToken);
    }
}

TEST_F(OAthFlowTest, UnreachableProviderReportsTheTransportErrorNotTheClose) {
    const Halvo::Testing::ClosedPort closed;
    const int port = closed.port();
    OAthConfig config = Config();
    config.authUrl = "http://127.0.0.1:" + std::to_string(port) + "/authorize";
    OAthRequest request(config);
    Run(request);

    EXPECT_FALSE(request.response().token.has_value());
    ASSERT_TRUE(request.response().errorMessage.has_value());
    // A close on its own would give NoAccessToken. The log shows that a close was reported here
    // too, so this check proves that it did not replace the transport error.
    EXPECT_NE(request.response().errorMessage, OAthRequest::NoAccessToken);
    // The wording comes from the transport, so the test looks for nothing more than the port
    // number in it.
    EXPECT_NE(request.response().errorMessage->find(std::to_string(port)), std::string::npos);
    EXPECT_TRUE(log.Contains("Close callback"));
}

} // namespace
