#include "platform/runtime/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace Runtime;

TEST(Guid, NewGuidIsVersionFourInLowerCaseDForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        for (std::size_t j = 0; j < text.size(); ++j) {
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                ASSERT_EQ(text[j], '-') << text;
            } else {
                ASSERT_NE(std::string_view("0123456789abcdef").find(text[j]), std::string_view::npos) << text;
            }
        }
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, FormatsAndParsesBothForms) {
    const auto guid = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(guid.has_value());
    EXPECT_EQ(guid->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(guid->ToString("d"), guid->ToString());
    EXPECT_EQ(guid->ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(Guid::Parse(guid->ToString("N")), guid);
    EXPECT_EQ(Guid::Parse(guid->ToString()), guid);
    EXPECT_NE(Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950f"), guid);
}

TEST(Guid, EmptyIsAllZerosAndTheDefault) {
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty());
    EXPECT_EQ(Guid::Parse("00000000000000000000000000000000"), Guid::Empty());
    EXPECT_NE(Guid::NewGuid(), Guid::Empty());
}

TEST(Guid, ParseRejectsOtherText) {
    const std::string_view invalid[] = {
        "",
        "0f8fad5b-d9cb-469f-a165-70867728950",   // short
        "0f8fad5b-d9cb-469f-a165-70867728950e0", // long
        "0f8fad5bd9cb-469f-a165-70867728950e0",  // hyphen missing
        "0f8fad5b-d9cb-469fa-165-70867728950e",  // hyphen misplaced
        "0f8fad5b-d9cb-469f-a165-70867728950g",  // not hex
        "0f8fad5bd9cb469fa16570867728950-",
        "{0f8fad5b-d9cb-469f-a165-70867728950e}",
        " 0f8fad5bd9cb469fa16570867728950e",
    };
    for (const std::string_view text : invalid) {
        EXPECT_EQ(Guid::Parse(text), std::nullopt) << text;
    }
}

TEST(Guid, UnknownFormatIsAProgrammingError) {
    EXPECT_THROW(Guid::Empty().ToString("B"), std::invalid_argument);
    EXPECT_THROW(Guid::Empty().ToString(""), std::invalid_argument);
}
