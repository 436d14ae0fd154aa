#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvo::WebUI::OAth {

// The parts of an absolute address: scheme://[userinfo@]host[:port]path[?query][#fragment].
struct UrlParts {
    std::string scheme; // lower case
    std::string host;   // lower case
    int port = 0;       // the scheme's default when absent
    std::string path;   // "/" when absent
    std::string query;
    std::string fragment;
};

// None for a text that is not an absolute http(s)-like address with a host and a valid port.
std::optional<UrlParts> ParseUrl(std::string_view url);
// Same scheme, host, port and path; query and fragment don't count.
bool IsSameEndpoint(const UrlParts& a, const UrlParts& b);

// Percent-encodes every byte but the unreserved characters of RFC 3986.
std::string EscapeDataString(std::string_view text);
// Decodes %XX and '+' (a space); a malformed escape stays as written.
std::string UnescapeDataString(std::string_view text);

using QueryParameters = std::vector<std::pair<std::string, std::string>>;
// name=value pairs separated by '&', both decoded; a pair without '=' has an empty value.
QueryParameters ParseQuery(std::string_view query);
// The first parameter of that name.
std::optional<std::string> FindParameter(const QueryParameters& parameters, std::string_view name);

} // namespace Halvo::WebUI::OAth
