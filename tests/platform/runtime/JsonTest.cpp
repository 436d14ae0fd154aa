#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Runtime::Json;
using Runtime::JsonStatus;

enum class CurrencyType { None = 0, Coins = 1, Gems = 7 };
enum class Rank : std::uint8_t { Low = 0, High = 200 };

struct PriceCurrency {
    CurrencyType currencyType = CurrencyType::None;
    int count = 0;
    HALVO_FIELDS(PriceCurrency,
        HALVO_FIELD(currencyType, "<CurrencyType>k__BackingField"),
        HALVO_FIELD(count, "count"))
    bool operator==(const PriceCurrency&) const = default;
};

struct Price {
    std::vector<PriceCurrency> currencies;
    HALVO_FIELDS(Price, HALVO_FIELD(currencies, "<Currencies>k__BackingField"))
};

struct Item {
    std::string _id = "sword";
    int amount = 1;
    HALVO_FIELDS(Item, HALVO_FIELD(_id, "_id"), HALVO_FIELD(amount, "amount"))
};

struct InventoryItem : Item {
    bool removable = true;
    bool opened = false;
    HALVO_FIELDS_DERIVED(InventoryItem, Item,
        HALVO_FIELD(removable, "<Removable>k__BackingField"),
        HALVO_FIELD(opened, "<Opened>k__BackingField"))
};

// A value type of its own: stored as "major.minor" text.
struct Version {
    int major = 0;
    int minor = 0;
    bool operator==(const Version&) const = default;
};

void WriteJsonValue(Json& out, const Version& value) {
    out = std::to_string(value.major) + "." + std::to_string(value.minor);
}

bool ReadJsonValue(const Json& in, Version& value, std::string& error) {
    if (!in.is_string() || std::sscanf(in.get_ref<const std::string&>().c_str(), "%d.%d", &value.major, &value.minor) != 2) {
        error = "expected version text";
        return false;
    }
    return true;
}

struct Everything {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    CurrencyType currency = CurrencyType::None;
    Rank rank = Rank::Low;
    PriceCurrency nested;
    Version version;
    std::vector<int> numbers;
    std::vector<PriceCurrency> entries;
    std::vector<CurrencyType> currencies;
    std::vector<std::string> names;
    std::vector<std::vector<int>> grid;
    std::vector<bool> bits;
    std::vector<Version> versions;
    HALVO_FIELDS(Everything,
        HALVO_FIELD(flag, "flag"), HALVO_FIELD(i8, "i8"), HALVO_FIELD(u8, "u8"), HALVO_FIELD(i16, "i16"),
        HALVO_FIELD(u16, "u16"), HALVO_FIELD(i32, "i32"), HALVO_FIELD(u32, "u32"), HALVO_FIELD(i64, "i64"),
        HALVO_FIELD(u64, "u64"), HALVO_FIELD(f, "f"), HALVO_FIELD(d, "d"), HALVO_FIELD(text, "text"),
        HALVO_FIELD(currency, "currency"), HALVO_FIELD(rank, "rank"), HALVO_FIELD(nested, "nested"),
        HALVO_FIELD(version, "version"), HALVO_FIELD(numbers, "numbers"), HALVO_FIELD(entries, "entries"),
        HALVO_FIELD(currencies, "currencies"), HALVO_FIELD(names, "names"), HALVO_FIELD(grid, "grid"),
        HALVO_FIELD(bits, "bits"), HALVO_FIELD(versions, "versions"))
    bool operator==(const Everything&) const = default;
};

Everything Sample() {
    Everything e;
    e.flag = true;
    e.i8 = -128;
    e.u8 = 255;
    e.i16 = -32768;
    e.u16 = 65535;
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.u32 = std::numeric_limits<std::uint32_t>::max();
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 0.1f;
    e.d = 0.1;
    e.text = "q\"b\\n\nt\t\x01 \xC3\xA9/";
    e.currency = CurrencyType::Gems;
    e.rank = Rank::High;
    e.nested = {CurrencyType::Coins, 5};
    e.version = {2, 13};
    e.numbers = {3, -1};
    e.entries = {{CurrencyType::Gems, 1}, {CurrencyType::None, 2}};
    e.currencies = {CurrencyType::Coins, CurrencyType::Gems};
    e.names = {"a", ""};
    e.grid = {{1, 2}, {}};
    e.bits = {true, false};
    e.versions = {{1, 0}};
    return e;
}

const char* const SampleJson =
    R"({"flag":true,"i8":-128,"u8":255,"i16":-32768,"u16":65535,"i32":-2147483648,"u32":4294967295,)"
    R"("i64":-9223372036854775808,"u64":18446744073709551615,"f":0.1,"d":0.1,)"
    R"("text":"q\"b\\n\nt\t\u0001 )" "\xC3\xA9" R"(/","currency":7,"rank":200,)"
    R"("nested":{"<CurrencyType>k__BackingField":1,"count":5},"version":"2.13","numbers":[3,-1],)"
    R"("entries":[{"<CurrencyType>k__BackingField":7,"count":1},{"<CurrencyType>k__BackingField":0,"count":2}],)"
    R"("currencies":[1,7],"names":["a",""],"grid":[[1,2],[]],"bits":[true,false],"versions":["1.0"]})";

TEST(JsonWriteTest, WritesFieldsInOrderWithoutWhiteSpace) {
    EXPECT_EQ(Runtime::ToJson(Sample()), SampleJson);
}

TEST(JsonWriteTest, WritesBackingFieldNamesAndInheritedFieldsFirst) {
    Price price;
    price.currencies = {{CurrencyType::Gems, 3}};
    EXPECT_EQ(Runtime::ToJson(price), R"({"<Currencies>k__BackingField":[{"<CurrencyType>k__BackingField":7,"count":3}]})");

    InventoryItem item;
    EXPECT_EQ(Runtime::ToJson(item),
              R"({"_id":"sword","amount":1,"<Removable>k__BackingField":true,"<Opened>k__BackingField":false})");
}

TEST(JsonWriteTest, FloatsUseTheirShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216.0"},
        {3.14159274f, "3.1415927"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {0.00010011123f, "0.00010011123"}, // nlohmann's printer gives 0.00010011123000000001
        {0x1.5c87fap-84f, "7.038531e-26"},   // a cast of this text's double gives the next float
    };
    for (const Case& c : cases) {
        Everything e;
        e.f = c.value;
        const std::string json = Runtime::ToJson(e);
        EXPECT_NE(json.find(std::string(",\"f\":") + c.text + ","), std::string::npos) << c.text << " in " << json;
        const auto back = Runtime::FromJson<Everything>(json);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->f, c.value) << c.text;
    }
}

TEST(JsonWriteTest, DoublesUseTheirShortestTextInFixedOrExponentLayout) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {1.25, "1.25"},
        {0.001, "0.001"},
        {1e-5, "1e-05"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1e+15"},
        {-1.5e20, "-1.5e+20"},
        {2.5e-300, "2.5e-300"},
        {0.00010011123, "0.00010011123"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Runtime::DumpJson(Json(c.value)), c.text);
        EXPECT_EQ(Json::parse(c.text).get<double>(), c.value) << c.text;
    }
}

// Every control character, the characters that must be escaped, and well- and ill-formed UTF-8 of each length:
// overlong forms, surrogates, code points past U+10FFFF, cut-off and stray continuation bytes.
const std::vector<std::string>& TrickyTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made = {
            "",
            "plain",
            "q\"b\\s/",
            "\x7F",
            "caf\xC3\xA9",
            "\xE2\x82\xAC",
            "\xF0\x9F\x8E\xAE",
            "\xF4\x8F\xBF\xBF",
            "\xC3",
            "a\xC3",
            "\xC3(",
            "\x80",
            "\xBF\xBF",
            "\xC0\xAF",
            "\xC1\xBF",
            "\xE0\x80\xAF",
            "\xE0\x9F\xBF",
            "\xED\xA0\x80",
            "\xED\xBF\xBF",
            "\xF0\x8F\xBF\xBF",
            "\xF4\x90\x80\x80",
            "\xF5\x80\x80\x80",
            "\xFF",
            "\xE2\x82",
            "\xE2\x82x\xAC",
            "\xF0\x9F\x8E",
            "ok\xF0\x9F\x8Eok\xC3\xA9",
            "\xC3\xA9\x80\xC3\xA9",
        };
        std::string controls;
        for (char c = 0; c < 0x20; ++c)
            controls += c;
        made.push_back(controls);
        return made;
    }();
    return texts;
}

TEST(JsonWriteTest, StringsAreWrittenAsTheJsonLibraryDumpsThem) {
    for (const std::string& text : TrickyTexts()) {
        const Json value(text);
        EXPECT_EQ(Runtime::DumpJson(value), value.dump(-1, ' ', false, Json::error_handler_t::replace))
            << testing::PrintToString(text);
        EXPECT_EQ(Runtime::DumpJson(Json{{text, 1}}),
                  "{" + value.dump(-1, ' ', false, Json::error_handler_t::replace) + ":1}")
            << "as a key: " << testing::PrintToString(text);
    }
}

TEST(JsonWriteTest, ARecordsTextIsTheTextOfItsDocument) {
    std::vector<Everything> samples;
    for (const std::string& text : TrickyTexts()) {
        Everything e = Sample();
        e.text = text;
        e.names = {text, "x"};
        samples.push_back(e);
    }
    for (const float f : {0.0f, -0.0f, 1e-7f, 3.4028235e38f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        Everything e = Sample();
        e.f = f;
        e.d = static_cast<double>(f) * 3;
        samples.push_back(e);
    }
    samples.emplace_back();
    for (const Everything& sample : samples) {
        Json document;
        Runtime::WriteValue(document, sample);
        EXPECT_EQ(Runtime::ToJson(sample), Runtime::DumpJson(document)) << testing::PrintToString(sample.text);
    }
}

TEST(JsonRoundTripTest, EveryMemberTypeComesBackEqual) {
    const Everything sample = Sample();
    const auto back = Runtime::FromJson<Everything>(Runtime::ToJson(sample));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, sample);
}

TEST(JsonRoundTripTest, SixtyFourBitIntegersBeyondDoublePrecisionAreExact) {
    const std::int64_t signedValues[] = {(1LL << 53) + 1, std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min() + 1, -(1LL << 53) - 1};
    const std::uint64_t unsignedValues[] = {(1ULL << 53) + 1, (1ULL << 63) + 1, std::numeric_limits<std::uint64_t>::max() - 1};
    for (const std::int64_t value : signedValues) {
        Everything e;
        e.i64 = value;
        const std::string json = Runtime::ToJson(e);
        EXPECT_NE(json.find("\"i64\":" + std::to_string(value) + ","), std::string::npos) << json;
        EXPECT_EQ(Runtime::FromJson<Everything>(json)->i64, value);
    }
    for (const std::uint64_t value : unsignedValues) {
        Everything e;
        e.u64 = value;
        const std::string json = Runtime::ToJson(e);
        EXPECT_NE(json.find("\"u64\":" + std::to_string(value) + ","), std::string::npos) << json;
        EXPECT_EQ(Runtime::FromJson<Everything>(json)->u64, value);
    }
}

struct FloatOnly {
    float value = 0;
    HALVO_FIELDS(FloatOnly, HALVO_FIELD(value, "value"))
};

TEST(JsonRoundTripTest, FloatsComeBackBitExact) {
    // A spread of bit patterns over the whole range, subnormals and both signs included.
    int checked = 0;
    for (std::uint64_t bits = 1; bits < (1ULL << 32); bits += 786433) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        FloatOnly record;
        std::memcpy(&record.value, &pattern, sizeof pattern);
        if (!std::isfinite(record.value)) {
            continue;
        }
        const auto back = Runtime::FromJson<FloatOnly>(Runtime::ToJson(record));
        ASSERT_TRUE(back.has_value());
        std::uint32_t backPattern = 0;
        std::memcpy(&backPattern, &back->value, sizeof backPattern);
        ASSERT_EQ(backPattern, pattern) << record.value;
        ++checked;
    }
    EXPECT_GT(checked, 5000);
}

TEST(JsonRoundTripTest, DoublesComeBackBitExact) {
    // A spread of bit patterns over every exponent, so each text layout is read back.
    int checked = 0;
    for (std::uint64_t pattern = 1; pattern < ~0ULL - 3002399751580331ULL; pattern += 3002399751580331ULL) {
        double value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = Runtime::DumpJson(Json(value));
        std::uint64_t backPattern = 0;
        const double back = Json::parse(text).get<double>();
        std::memcpy(&backPattern, &back, sizeof backPattern);
        ASSERT_EQ(backPattern, pattern) << text;
        ++checked;
    }
    EXPECT_GT(checked, 5000);
}

TEST(JsonRoundTripTest, NonFiniteNumbersAreWrittenAsNullAndReadAsNaN) {
    Everything e;
    e.f = std::numeric_limits<float>::infinity();
    e.d = std::numeric_limits<double>::quiet_NaN();
    const std::string json = Runtime::ToJson(e);
    EXPECT_NE(json.find(R"("f":null,"d":null)"), std::string::npos) << json;
    const auto back = Runtime::FromJson<Everything>(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(std::isnan(back->f));
    EXPECT_TRUE(std::isnan(back->d));
}

TEST(JsonReadTest, AbsentKeysKeepTheirValuesAndUnknownKeysAreIgnored) {
    Everything record = Sample();
    const auto result = Runtime::FromJsonOverwrite(R"({"i32":42,"unknown":{"deep":[1,2]},"text":"new"})", record);
    ASSERT_TRUE(result.Ok()) << result.message();
    Everything expected = Sample();
    expected.i32 = 42;
    expected.text = "new";
    EXPECT_EQ(record, expected);
}

TEST(JsonReadTest, NestedRecordIsOverwrittenFieldByField) {
    Everything record = Sample();
    ASSERT_TRUE(Runtime::FromJsonOverwrite(R"({"nested":{"count":99}})", record).Ok());
    EXPECT_EQ(record.nested, (PriceCurrency{CurrencyType::Coins, 99}));
}

TEST(JsonReadTest, VectorIsReplacedWholeWithFreshElements) {
    Everything record = Sample();
    ASSERT_TRUE(Runtime::FromJsonOverwrite(R"({"entries":[{"count":8}],"numbers":[]})", record).Ok());
    EXPECT_EQ(record.entries, (std::vector<PriceCurrency>{{CurrencyType::None, 8}}));
    EXPECT_TRUE(record.numbers.empty());
}

TEST(JsonReadTest, DerivedRecordReadsInheritedFields) {
    const auto item = Runtime::FromJson<InventoryItem>(R"({"amount":4,"<Opened>k__BackingField":true})");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->_id, "sword");
    EXPECT_EQ(item->amount, 4);
    EXPECT_TRUE(item->opened);
}

TEST(JsonReadTest, NumbersAcceptedByField) {
    struct Case {
        const char* json;
        void (*check)(const Everything&);
    };
    const Case cases[] = {
        {R"({"i32":3.0})", [](const Everything& e) { EXPECT_EQ(e.i32, 3); }},
        {R"({"i32":-1e2})", [](const Everything& e) { EXPECT_EQ(e.i32, -100); }},
        {R"({"u8":2.55e2})", [](const Everything& e) { EXPECT_EQ(e.u8, 255); }},
        {R"({"f":2})", [](const Everything& e) { EXPECT_EQ(e.f, 2.0f); }},
        {R"({"d":-7})", [](const Everything& e) { EXPECT_EQ(e.d, -7.0); }},
        {R"({"d":18446744073709551615})", [](const Everything& e) { EXPECT_EQ(e.d, 18446744073709551615.0); }},
        {R"({"currency":2})", [](const Everything& e) { EXPECT_EQ(e.currency, static_cast<CurrencyType>(2)); }},
        {"\xEF\xBB\xBF{\"i16\":-4}", [](const Everything& e) { EXPECT_EQ(e.i16, -4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Everything record;
        const auto result = Runtime::FromJsonOverwrite(c.json, record);
        ASSERT_TRUE(result.Ok()) << result.message();
        c.check(record);
    }
}

struct FailureCase {
    const char* name;
    std::string json;
    JsonStatus status;
    const char* message; // expected at the start of the message; empty: any
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

class JsonReadFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonReadFailureTest, GivesStatusAndLeavesRecordUnchanged) {
    const FailureCase& c = GetParam();
    Everything record = Sample();
    const auto result = Runtime::FromJsonOverwrite(c.json, record);
    EXPECT_EQ(result.code(), c.status) << result.message();
    EXPECT_TRUE(result.message().starts_with(c.message)) << result.message();
    EXPECT_EQ(record, Sample());
    EXPECT_FALSE(Runtime::FromJson<Everything>(c.json).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReadFailureTest, testing::Values(
    FailureCase{"Empty", "", JsonStatus::Malformed, "empty text"},
    FailureCase{"OnlyByteOrderMark", "\xEF\xBB\xBF", JsonStatus::Malformed, "empty text"},
    FailureCase{"WhiteSpace", "  ", JsonStatus::Malformed, ""},
    FailureCase{"Unterminated", R"({"i32":1)", JsonStatus::Malformed, ""},
    FailureCase{"TrailingText", R"({"i32":1} x)", JsonStatus::Malformed, ""},
    FailureCase{"InvalidUtf8", "{\"text\":\"\xC3\"}", JsonStatus::Malformed, ""},
    FailureCase{"NumberBeyondDouble", R"({"d":1e400})", JsonStatus::Malformed, ""},
    FailureCase{"NotAnObject", "[1]", JsonStatus::TypeMismatch, "expected object, got array"},
    FailureCase{"StringForInteger", R"({"i32":"3"})", JsonStatus::TypeMismatch, "i32: expected integer, got string"},
    FailureCase{"FractionForInteger", R"({"i32":1.5})", JsonStatus::TypeMismatch, "i32: expected integer, got fractional number"},
    FailureCase{"IntOverflow", R"({"i32":2147483648})", JsonStatus::TypeMismatch, "i32: integer out of range"},
    FailureCase{"Int64Overflow", R"({"i64":9223372036854775808})", JsonStatus::TypeMismatch, "i64: integer out of range"},
    FailureCase{"Uint64Overflow", R"({"u64":18446744073709551616})", JsonStatus::TypeMismatch, "u64: integer out of range"},
    FailureCase{"NegativeForUnsigned", R"({"u8":-1})", JsonStatus::TypeMismatch, "u8: integer out of range"},
    FailureCase{"EnumOverflow", R"({"rank":256})", JsonStatus::TypeMismatch, "rank: integer out of range"},
    FailureCase{"FloatOverflow", R"({"f":1e39})", JsonStatus::TypeMismatch, "f: number out of float range"},
    FailureCase{"NumberForBool", R"({"flag":1})", JsonStatus::TypeMismatch, "flag: expected boolean, got number"},
    FailureCase{"NumberForString", R"({"text":5})", JsonStatus::TypeMismatch, "text: expected string, got number"},
    FailureCase{"ArrayForRecord", R"({"nested":[]})", JsonStatus::TypeMismatch, "nested: expected object, got array"},
    FailureCase{"ObjectForVector", R"({"numbers":{}})", JsonStatus::TypeMismatch, "numbers: expected array, got object"},
    FailureCase{"HookRefuses", R"({"version":3})", JsonStatus::TypeMismatch, "version: expected version text"},
    FailureCase{"AfterValidFields", R"({"flag":false,"i32":5,"entries":[{"count":1},{"count":2},{"count":"x"}]})",
                JsonStatus::TypeMismatch, "entries[2].count: expected integer, got string"},
    FailureCase{"NestedArrays", R"({"grid":[[1],[2,true]]})", JsonStatus::TypeMismatch, "grid[1][1]: expected integer, got boolean"},
    FailureCase{"DeepArrays", Nested(10000, "[", "]"), JsonStatus::TooDeep, "nesting deeper than 64"},
    FailureCase{"DeepObjects", Nested(10000, R"({"a":)", "}"), JsonStatus::TooDeep, "nesting deeper than 64"},
    FailureCase{"JustTooDeep", R"({"x":)" + Nested(64, "[", "]") + "}", JsonStatus::TooDeep, ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(JsonReadTest, NestingUpToTheLimitIsRead) {
    Everything record;
    const std::string json = R"({"x":)" + Nested(Runtime::MaxJsonDepth - 1, "[", "]") + R"(,"text":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[[[["})";
    const auto result = Runtime::FromJsonOverwrite(json, record);
    ASSERT_TRUE(result.Ok()) << result.message();
    EXPECT_TRUE(record.text.ends_with("[\"[[[[")) << record.text;
}

TEST(JsonValueTest, RecordsEmbedInLargerDocuments) {
    Json document = {{"scene", "Main"}, {"objects", Json::array()}};
    const Everything sample = Sample();
    Runtime::WriteValue(document["objects"].emplace_back(), sample);
    EXPECT_EQ(Runtime::DumpJson(document), std::string(R"({"scene":"Main","objects":[)") + SampleJson + "]}");

    Everything back;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(document["objects"][0], back, error)) << error;
    EXPECT_EQ(back, sample);
}

TEST(JsonValueTest, ReadsDocumentsBuiltInCode) {
    // Values built in code hold non-negative integers as signed numbers.
    const Json document = {{"u32", 7}, {"u64", 9}, {"rank", 200}, {"f", 0.5}};
    Everything record;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(document, record, error)) << error;
    EXPECT_EQ(record.u32, 7u);
    EXPECT_EQ(record.u64, 9u);
    EXPECT_EQ(record.rank, Rank::High);
    EXPECT_EQ(record.f, 0.5f);
}

TEST(JsonValueTest, ReadErrorPathStartsAtTheValue) {
    const Json document = {{"entries", {{{"count", "x"}}}}};
    Everything record;
    std::string error;
    EXPECT_FALSE(Runtime::ReadValue(document, record, error));
    EXPECT_EQ(error, "entries[0].count: expected integer, got string");
}

TEST(JsonParseTest, ParseSkipsByteOrderMark) {
    Json document;
    ASSERT_TRUE(Runtime::ParseJson("\xEF\xBB\xBF[1,2]", document).Ok());
    EXPECT_EQ(document, Json::array({1, 2}));
}

} // namespace
