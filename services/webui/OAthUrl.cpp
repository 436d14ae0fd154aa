/*
 * Splits, compares, encodes and decodes address text without keeping any state. ParseUrl brings
 * addresses to one form, with lower-case scheme and host and the default port filled in, so that
 * IsSameEndpoint can compare plain fields. ParseQuery splits a query or fragment into decoded
 * pairs, which FindParameter then searches in order.
 */
#include "services/webui/OAthUrl.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Halvo::WebUI::OAth {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// 0 stands for a scheme with no default known here; two such addresses without a port still
// compare equal.
int DefaultPort(std::string_view scheme) {
    if (scheme == "http")
        return 80;
    if (scheme == "https")
        return 443;
    return 0;
}


} // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0)
        return std::nullopt;
    UrlParts parts;
    parts.scheme = Lower(url.substr(0, schemeEnd));
    if (!std::all_of(parts.scheme.begin(), parts.scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return std::nullopt;
    std::string_view rest = url.substr(schemeEnd + 3);
    // The fragment is cut off first because it may itself hold '?' or '/', then the query, which
    // may hold '/'. So "h/p?a=1#b?c" gives fragment "b?c", query "a=1" and path "/p".
    const auto fragmentStart = rest.find('#');
    if (fragmentStart != std::string_view::npos) {
        parts.fragment = rest.substr(fragmentStart + 1);
        rest = rest.substr(0, fragmentStart);
    }
    const auto queryStart = rest.find('?');
    if (queryStart != std::string_view::npos) {
        parts.query = rest.substr(queryStart + 1);
        rest = rest.substr(0, queryStart);
    }
    const auto pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    parts.path = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    // Drops user information up to the last '@', so that only the real host is compared: "x@h"
    // gives "h".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    const auto bracket = authority.rfind(']');
    const auto colon = authority.rfind(':');
    parts.port = DefaultPort(parts.scheme);
    // A colon inside brackets belongs to an IPv6 host. In "[a::b]:81" the last colon (6) follows
    // the bracket (5), so the port is 81; in "[a::b]" it comes before, so there is no port.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        const std::string_view port = authority.substr(colon + 1);
        // A bare "h:" keeps the scheme's default port.
        if (!port.empty()) {
            const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), parts.port);
            // The digits must fill the whole text: "80a" stops early and is refused, as are 0 and
            // 65536.
            if (error != std::errc{} || end != port.data() + port.size() || parts.port <= 0 || parts.port > 65535)
                return std::nullopt;
        }
        authority = authority.substr(0, colon);
    }
    parts.host = Lower(authority);
    if (parts.host.empty())
        return std::nullopt;
    return parts;
}

bool IsSameEndpoint(const UrlParts& a, const UrlParts& b) {
    return a.scheme == b.scheme && a.host == b.host && a.port == b.port && a.path == b.path;
}

std::string EscapeDataString(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // High four bits first: '/' is 0x2F and becomes "%2F".
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 0xF];
        }
    }
    return escaped;
}

std::string UnescapeDataString(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Runtime::Ascii::HexDigitValue(text[i + 1]) >= 0 && Runtime::Ascii::HexDigitValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, which is '/'. An escape cut short by the end of the
            // text goes to the last branch unchanged.
            decoded += static_cast<char>(Runtime::Ascii::HexDigitValue(text[i + 1]) * 16 + Runtime::Ascii::HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

QueryParameters ParseQuery(std::string_view query) {
    QueryParameters parameters;
    // Splits before decoding, so an escaped '&' or '=' stays inside its name or value. Only the
    // first '=' divides a pair: "a=b=c" gives "a" and "b=c". Empty pairs, as in "a=1&&b=2", are
    // skipped.
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            parameters.emplace_back(UnescapeDataString(pair.substr(0, equals)),
                                    equals == std::string_view::npos ? std::string()
                                                                     : UnescapeDataString(pair.substr(equals + 1)));
        }
        if (end == std::string_view::npos)
            break;
        query = query.substr(end + 1);
    }
    return parameters;
}

std::optional<std::string> FindParameter(const QueryParameters& parameters, std::string_view name) {
    for (const auto& [key, value] : parameters)
        if (key == name)
            return value;
    return std::nullopt;
}

} // namespace Halvo::WebUI::OAth
