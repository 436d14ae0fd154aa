#include "platform/runtime/Base64.h"

#include <gtest/gtest.h>

using namespace Runtime;

TEST(Base64, MatchesRfc4648VectorsBothWays) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(255 - i));
    }
    const std::string encoded = Base64::Encode(all);
    EXPECT_EQ(encoded.substr(0, 8), "//79/Pv6");
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), all);
    EXPECT_EQ(Base64::Encode(all), Base64::Encode(std::string_view(reinterpret_cast<const char*>(all.data()), 256)));
}

TEST(Base64, IgnoresWhiteSpaceAnywhere) {
    const Bytes foobar = {'f', 'o', 'o', 'b', 'a', 'r'};
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYm\tFy\n"), foobar);
    EXPECT_EQ(Base64::Decode("Zg= =\n"), (Bytes{'f'}));
    EXPECT_EQ(Base64::Decode(" \r\n\t"), Bytes{});
}

TEST(Base64, AcceptsNonZeroUnusedBitsAsTheRuntimeDoes) {
    EXPECT_EQ(Base64::Decode("Zh=="), (Bytes{'f'}));
    EXPECT_EQ(Base64::Decode("Zm9="), (Bytes{'f', 'o'}));
}

TEST(Base64, RejectsMalformedText) {
    const std::string_view invalid[] = {
        "Zg",       // partial group
        "Zm9vY",    // partial group after a whole one
        "Zg=",      // too little padding
        "Zg===",    // too much padding
        "Z===",     // padding may not stand for two characters
        "====",     //
        "Zm9v=",    // padding after a complete group
        "Zg==Zg==", // data after padding
        "Zg=a",     // data after padding inside a group
        "Zm9-",     // URL-safe alphabet
        "Zm9_",     //
        "Zm9v\v",   // vertical tab is not white space here
        "Zm9v\xC3\xA9", std::string_view("Zm\0v", 4),
    };
    for (const std::string_view text : invalid) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}
