/*
 * Pins down the URL helpers behind a login redirect: splitting an address into parts, deciding
 * whether two addresses name the same endpoint, and escaping and reading query values. Parsing
 * comes first, as the endpoint check compares two parsed addresses. The tests share no state.
 */
#include "services/webui/OAthUrl.h"

#include <gtest/gtest.h>

namespace {

using namespace Halvo::WebUI::OAth;

TEST(OAthUrlTest, RedirectEndpointMatchesOnlyExactSchemeHostPortAndPath) {
    const auto redirect = ParseUrl("https://oauth.vk.com/blank.html");
    ASSERT_TRUE(redirect);
    struct Case {
        const char* url;
        bool same;
    };
    // Query and fragment don't count, scheme and host ignore case, and https implies port 443, so
    // the second row matches. In the row with '@', oauth.vk.com is only user info and the host is
    // evil.test.
    const Case cases[] = {
        {"https://oauth.vk.com/blank.html#access_token=1", true},
        {"HTTPS://OAuth.VK.com:443/blank.html?x=1#a=b", true},
        {"https://oauth.vk.com/blank.html.evil.test/#access_token=1", false},
        {"https://oauth.vk.com.evil.test/blank.html#access_token=1", false},
        {"https://oauth.vk.com@evil.test/blank.html#access_token=1", false},
        {"http://oauth.vk.com/blank.html#access_token=1", false},
        {"https://oauth.vk.com:8443/blank.html", false},
        {"https://oauth.vk.com/Blank.html", false},
        {"https://evil.test/?r=https://oauth.vk.com/blank.html", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto page = ParseUrl(c.url);
        ASSERT_TRUE(page);
        EXPECT_EQ(IsSameEndpoint(*page, *redirect), c.same);
    }
}

TEST(OAthUrlTest, NotAnAbsoluteAddressDoesNotParse) {
    for (const char* text : {"", "blank.html", "/blank.html", "https://", "https://host:99999/", "https://host:x/"})
        EXPECT_FALSE(ParseUrl(text)) << text;
}

TEST(OAthUrlTest, FragmentAndQueryAreSplitOff) {
    const auto parts = ParseUrl("http://127.0.0.1:8080/a/b?q=1#x=2&y");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->host, "127.0.0.1");
    EXPECT_EQ(parts->port, 8080);
    EXPECT_EQ(parts->path, "/a/b");
    EXPECT_EQ(parts->query, "q=1");
    EXPECT_EQ(parts->fragment, "x=2&y");
    EXPECT_EQ(ParseUrl("http://host")->path, "/");
}

TEST(OAthUrlTest, EscapingRoundTripsAndQueryValuesDecode) {
    const std::string raw = "a b&c=d/é+%";
    // '+' has to be escaped because decoding turns a bare one into a space; é is two UTF-8 bytes,
    // hence %C3%A9.
    EXPECT_EQ(EscapeDataString(raw), "a%20b%26c%3Dd%2F%C3%A9%2B%25");
    EXPECT_EQ(UnescapeDataString(EscapeDataString(raw)), raw);
    EXPECT_EQ(UnescapeDataString("a+b%2"), "a b%2");

    const auto parameters = ParseQuery("access_token=t%20k&expires_in=0&flag&&user_id=1&user_id=2");
    EXPECT_EQ(FindParameter(parameters, "access_token"), "t k");
    // A name without '=' is found with an empty value, unlike "email" below, which isn't found at
    // all.
    EXPECT_EQ(FindParameter(parameters, "flag"), "");
    EXPECT_EQ(FindParameter(parameters, "user_id"), "1");
    EXPECT_FALSE(FindParameter(parameters, "email"));
}

} // namespace
