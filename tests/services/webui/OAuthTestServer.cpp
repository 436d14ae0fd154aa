/*
 * Answers a login flow with redirects whose target depends on the current scenario. The
 * constructor registers the routes; /authorize asks Location for the target at each request, so a
 * scenario set later applies from the next request on. In the two-hop scenario the browser goes
 * from /authorize to /login and only then gets the token.
 */
#include "OAuthTestServer.h"

#include "services/webui/OAthUrl.h"

namespace WebUITest {

namespace {

using Halvo::Testing::HttpServer;

std::string TokenFragment(const std::string& state) {
    // The token holds a space, '/' and '+', so it must be escaped to survive in the fragment; the
    // state is appended as given.
    return "#access_token=" + Halvo::WebUI::OAth::EscapeDataString(OAuthTestServer::AccessToken) +
           "&expires_in=86400&user_id=42" + (state.empty() ? "" : "&state=" + state);
}

HttpServer::Reply Redirect(std::string location) {
    return {.status = 302, .headers = {{"Location", std::move(location)}}};
}

} // namespace

OAuthTestServer::OAuthTestServer() {
    _server.Route("/authorize", [this](const HttpServer::Request& request) {
        return Redirect(Location(request.Param("redirect_uri"), request.Param("state")));
    });
    _server.Route("/login", [](const HttpServer::Request& request) {
        return Redirect("/blank.html" + TokenFragment(request.Param("state")));
    });
    _server.Route("/*", ::Halvo::Testing::HttpServer::Reply{.body = "page", .contentType = "text/html"});
}

std::multimap<std::string, std::string> OAuthTestServer::lastAuthorizeParams() const {
    const auto requests = _server.RequestsFor("/authorize");
    return requests.empty() ? std::multimap<std::string, std::string>() : requests.back().params;
}

std::string OAuthTestServer::Location(const std::string& redirect, const std::string& state) const {
    switch (_scenario.load()) {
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
        // The path only starts like the real one, so a client that compares prefixes would wrongly
        // accept it.
        return Url("/blank.html.evil") + TokenFragment(state);
    case Scenario::TwoHops:
        return "/login?state=" + state;
    }
    // Every enumerator returns above; this covers a value outside the enum.
    return redirect;
}

} // namespace WebUITest
