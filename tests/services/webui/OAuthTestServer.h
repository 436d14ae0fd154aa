#pragma once

#include "tests/common/HttpServer.h"

#include <atomic>
#include <map>
#include <string>

namespace WebUITest {

// A provider's authorisation server on the test server. GET /authorize answers 302 to where the scenario says, built
// from the request's redirect_uri and state; GET /login answers 302 to the redirect page with a token (a second hop);
// any other GET is a plain page.
class OAuthTestServer {
public:
    enum class Scenario { Success, Denial, MissingState, WrongState, WrongHost, WrongPath, TwoHops };

    static constexpr const char* AccessToken = "tok en/secret+1";

    OAuthTestServer();

    void SetScenario(Scenario scenario) { _scenario = scenario; }
    std::string Url(const std::string& path) const { return _server.Url(path); }
    std::string HostUrl(const std::string& host, const std::string& path) const { return _server.HostUrl(host, path); }
    // The decoded parameters of the last /authorize request.
    std::multimap<std::string, std::string> lastAuthorizeParams() const;

private:
    std::string Location(const std::string& redirect, const std::string& state) const;

    Halvo::Testing::HttpServer _server;
    std::atomic<Scenario> _scenario = Scenario::Success;
};

} // namespace WebUITest
