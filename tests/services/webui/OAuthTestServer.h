#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace WebUITest {

// A provider's authorisation server on 127.0.0.1. GET /authorize answers 302 to where the scenario says, built from
// the request's redirect_uri and state; GET /login answers 302 to the redirect page with a token (a second hop);
// any other GET is a plain page. Every query is recorded.
class OAuthTestServer {
public:
    enum class Scenario { Success, Denial, MissingState, WrongState, WrongHost, WrongPath, TwoHops };

    static constexpr const char* AccessToken = "tok en/secret+1";

    OAuthTestServer();
    ~OAuthTestServer();

    void SetScenario(Scenario scenario);
    std::string Url(const std::string& path) const;
    std::string HostUrl(const std::string& host, const std::string& path) const;
    // The decoded parameters of the last /authorize request.
    std::multimap<std::string, std::string> lastAuthorizeParams() const;

private:
    std::string Location(const std::string& redirect, const std::string& state) const;

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    Scenario _scenario = Scenario::Success;
    std::multimap<std::string, std::string> _lastParams;
};

} // namespace WebUITest
