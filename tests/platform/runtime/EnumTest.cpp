#include "platform/runtime/Enum.h"

#include "platform/runtime/EnumJson.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace EnumTestTypes {

// Listed out of declaration order, with a negative value in a narrow type.
enum class Mode : std::int8_t { Off = 0, On = 1, Auto = -3 };
HALVO_ENUM(Mode, On, Off, Auto)

// Stored names that differ from the identifiers.
enum class Code : std::uint16_t { NotFound = 404, Gone = 410 };
HALVO_ENUM_NAMED(Code, (NotFound, "not-found"), (Gone, "GONE"))

enum class Unlisted { A };

enum class Channel { Email = 1, Push = 2 };
HALVO_ENUM(Channel, Email, Push)
HALVO_ENUM_JSON_BY_NAME(Channel)

// Stored by number, every value a member.
enum class Level { Low = 0, High = 2 };
HALVO_ENUM(Level, Low, High)
HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(Level)

struct Settings {
    Mode mode = Mode::Off; // listed, but not stored by name
    Channel channel = Channel::Email;
    std::vector<Channel> fallbacks;
    Level level = Level::Low;
    HALVO_FIELDS(Settings, HALVO_FIELD(mode, "mode"), HALVO_FIELD(channel, "channel"),
                 HALVO_FIELD(fallbacks, "fallbacks"), HALVO_FIELD(level, "level"))
    bool operator==(const Settings&) const = default;
};

} // namespace EnumTestTypes

namespace {

using namespace EnumTestTypes;

static_assert(Runtime::NamedEnum<Mode> && Runtime::NamedEnum<Code>);
static_assert(!Runtime::NamedEnum<Unlisted> && !Runtime::NamedEnum<int>);
static_assert(Runtime::EnumParse<Mode>("Auto") == Mode::Auto, "lookups work at compile time");
static_assert(Runtime::FindEnumName(Code::Gone) == "GONE");

template <class E> void ExpectBothWays(E value, std::string_view name) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(Runtime::FindEnumName(value), name);
    EXPECT_EQ(Runtime::EnumName(value), name);
    EXPECT_EQ(Runtime::EnumParse<E>(name), value);
}

TEST(EnumTest, NamesAndValuesMapBothWays) {
    ExpectBothWays(Mode::Off, "Off");
    ExpectBothWays(Mode::On, "On");
    ExpectBothWays(Mode::Auto, "Auto");
    ExpectBothWays(Code::NotFound, "not-found");
    ExpectBothWays(Code::Gone, "GONE");
}

TEST(EnumTest, ValuesNoMemberHasGiveTheirNumber) {
    EXPECT_EQ(Runtime::FindEnumName(static_cast<Mode>(5)), std::nullopt);
    EXPECT_EQ(Runtime::EnumName(static_cast<Mode>(5)), "5");
    EXPECT_EQ(Runtime::EnumName(static_cast<Mode>(-128)), "-128") << "a number, not a character";
    EXPECT_EQ(Runtime::EnumName(static_cast<Code>(65535)), "65535");
}

TEST(EnumTest, ParsingTakesOnlyExactNames) {
    for (const char* text : {"on", "ON", " On", "On ", "", "1", "-3", "Of", "Offf", "On,Off"}) {
        EXPECT_EQ(Runtime::EnumParse<Mode>(text), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(Runtime::EnumParse<Code>("NotFound"), std::nullopt) << "the listed name, not the identifier";
    EXPECT_EQ(Runtime::EnumParse<Code>("gone"), std::nullopt);
}

TEST(EnumTest, MembersComeInListOrder) {
    std::vector<std::string_view> names;
    std::vector<Mode> values;
    for (const auto& [value, name] : Runtime::EnumMembers<Mode>()) {
        values.push_back(value);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"On", "Off", "Auto"}));
    EXPECT_EQ(values, (std::vector<Mode>{Mode::On, Mode::Off, Mode::Auto}));
}

TEST(EnumJsonTest, ListedEnumsKeepTheirNumberUnlessStoredByName) {
    const Settings settings{Mode::Auto, Channel::Push, {Channel::Email, Channel::Push}};
    const std::string json = Runtime::ToJson(settings);
    EXPECT_EQ(json, R"({"mode":-3,"channel":"Push","fallbacks":["Email","Push"],"level":0})");
    EXPECT_EQ(Runtime::FromJson<Settings>(json), settings);
}

TEST(EnumJsonTest, EnumsStoredByNumberOnlyTakeTheirMembers) {
    const auto read = Runtime::FromJson<Settings>(R"({"level":2})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->level, Level::High);
    EXPECT_EQ(Runtime::ToJson(*read), R"({"mode":0,"channel":"Email","fallbacks":[],"level":2})");
}

TEST(EnumJsonTest, ValuesNoMemberHasRoundTripAsNumbers) {
    const Settings settings{Mode::On, static_cast<Channel>(9), {static_cast<Channel>(-1)}};
    const std::string json = Runtime::ToJson(settings);
    EXPECT_EQ(json, R"({"mode":1,"channel":9,"fallbacks":[-1],"level":0})");
    EXPECT_EQ(Runtime::FromJson<Settings>(json), settings);
}

TEST(EnumJsonTest, ReadingRefusesUnknownNamesAndOtherTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"channel":"push"})", R"(channel: no member of EnumTestTypes::Channel is named "push")"},
        {R"({"fallbacks":["Email","Sms"]})", R"(fallbacks[1]: no member of EnumTestTypes::Channel is named "Sms")"},
        {R"({"channel":true})", "channel: expected member name or integer, got boolean"},
        {R"({"channel":1.5})", "channel: expected integer, got fractional number"},
        {R"({"mode":"On"})", "mode: expected integer, got string"},
        {R"({"level":1})", "level: no member of EnumTestTypes::Level has the number 1"},
        {R"({"level":"High"})", "level: expected integer, got string"},
    };
    for (const auto& [json, message] : cases) {
        Settings settings;
        const Runtime::Status<Runtime::JsonStatus> result = Runtime::FromJsonOverwrite(json, settings);
        EXPECT_EQ(result.code(), Runtime::JsonStatus::TypeMismatch) << json;
        EXPECT_EQ(result.message(), message) << json;
    }
}

} // namespace
