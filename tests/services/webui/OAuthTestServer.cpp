#include "OAuthTestServer.h"

#include "services/webui/OAthUrl.h"

#include <stdexcept>

namespace WebUITest {

namespace {

std::string TokenFragment(const std::string& state) {
    return "#access_token=" + Halvo::WebUI::OAth::EscapeDataString(OAuthTestServer::AccessToken) +
           "&expires_in=86400&user_id=42" + (state.empty() ? "" : "&state=" + state);
}

} // namespace

OAuthTestServer::OAuthTestServer() {
    // One request per connection: a kept-alive one would hold the server's stop for its time-out.
    _server.set_keep_alive_max_count(1);
    _server.Get("/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(_mutex);
        _lastParams = {req.params.begin(), req.params.end()};
        res.status = 302;
        res.set_header("Location", Location(req.get_param_value("redirect_uri"), req.get_param_value("state")));
    });
    _server.Get("/login", [this](const httplib::Request& req, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/blank.html" + TokenFragment(req.get_param_value("state")));
    });
    _server.Get(R"(/.*)",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("page", "text/html"); });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("OAuthTestServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

OAuthTestServer::~OAuthTestServer() {
    _server.stop();
    _thread.join();
}

void OAuthTestServer::SetScenario(Scenario scenario) {
    std::lock_guard lock(_mutex);
    _scenario = scenario;
}

std::string OAuthTestServer::Url(const std::string& path) const {
    return HostUrl("127.0.0.1", path);
}

std::string OAuthTestServer::HostUrl(const std::string& host, const std::string& path) const {
    return "http://" + host + ":" + std::to_string(_port) + path;
}

std::multimap<std::string, std::string> OAuthTestServer::lastAuthorizeParams() const {
    std::lock_guard lock(_mutex);
    return _lastParams;
}

std::string OAuthTestServer::Location(const std::string& redirect, const std::string& state) const {
    switch (_scenario) {
    case Scenario::Success:
        return redirect + TokenFragment(state);
    case Scenario::Denial:
        return redirect + "#error=access_denied&error_reason=user_denied&state=" + state;
    case Scenario::MissingState:
        return redirect + TokenFragment("");
    case Scenario::WrongState:
        return redirect + TokenFragment(state + "0");
    case Scenario::WrongHost:
        return HostUrl("localhost", "/blank.html") + TokenFragment(state);
    case Scenario::WrongPath:
        return Url("/blank.html.evil") + TokenFragment(state);
    case Scenario::TwoHops:
        return "/login?state=" + state;
    }
    return redirect;
}

} // namespace WebUITest
