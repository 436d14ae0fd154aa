#include "platform/runtime/Format.h"
#include "platform/runtime/Culture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Sample {

// A type that writes itself through the hook and shows which spec it received.
struct Stamp {
    int hour;
    int minute;
};

std::string ToFormattedString(const Stamp& stamp, std::string_view spec) {
    return "[" + std::string(spec) + "]" + std::to_string(stamp.hour) + ":" + std::to_string(stamp.minute);
}

enum class Grade : std::uint8_t { Common = 1, Rare = 7 };

} // namespace Sample

namespace {

using Runtime::Format;

// Each expectation takes its arguments, so the cases with different argument lists share one table of closures.
struct FormatCase {
    const char* what;
    std::string actual;
    const char* expected;
};

TEST(Format, CompositeTexts) {
    const std::int32_t ticks = -2147000000;
    const FormatCase cases[] = {
        {"dump name", Format("{0}.{1:00}.{2:00}.{3:00}-{4:00}-{5:00}.dump", 2024, 5, 7, 13, 4, 9),
         "2024.05.07.13-04-09.dump"},
        {"dump name, early hour", Format("{0}.{1:00}.{2:00}.{3:00}-{4:00}-{5:00}.dump", 2023, 4, 5, 7, 8, 9),
         "2023.04.05.07-08-09.dump"},
        {"hex colour", Format("#{0:X2}{1:X2}{2:X2}", std::uint8_t{255}, std::uint8_t{8}, std::uint8_t{171}), "#FF08AB"},
        {"version", Format("{0}.{1}", 1, 4), "1.4"},
        {"full version", Format("{0}.{1}.{2}", 1, 4, 17), "1.4.17"},
        {"negative tick count", Format("https://example.org/?ticks={0}", ticks),
         "https://example.org/?ticks=-2147000000"},
        {"progress log", Format("{0} : {1} / {2}", "bundle.pak", std::int64_t{512}, std::int64_t{2048}),
         "bundle.pak : 512 / 2048"},
        {"bundle version line", Format("{0}:{1}", std::string("ui"), 3), "ui:3"},
        {"package progress", Format("{0} {1} -> {2}", "Download", 0.5f, "ui"), "Download 0.5 -> ui"},
        {"sizes in MiB", Format("{0}/{1}", 1572864 / 1048576.0f, 10485760 / 1048576.0f), "1.5/10"},
        {"rouble price keeps a place", Format("{0}<sprite=0 {1}>", 150, "{0}"), "150<sprite=0 {0}>"},
        {"euro price", Format("{0}<sprite=1 {1}>", 1.99, "{0}"), "1.99<sprite=1 {0}>"},
        {"second pass fills the tag", Format(Format("{0}<sprite=0 {1}>", 150, "{0}"), "tint=1"),
         "150<sprite=0 tint=1>"},
        {"count over max", Format("{0}/{1}", 8 + 3, 10), "11/10"},
        {"tournament timer", Format("{0}:{1:00}", 2, 5), "2:05"},
        {"progress percent", Format("{0}%", 40), "40%"},
        {"reward progress", Format("{0}", 2.0f / 3 * 100), "66.66667"},
        {"slider value", Format("{0}", 2.0f / 3), "0.6666667"},
        {"lottery win", Format("{0} x{1}", "Gold", 5), "Gold x5"},
        {"bonus", Format("+ {0}", 12), "+ 12"},
        {"two parts", Format("{0} {1}", "1d", "4h"), "1d 4h"},
        {"date spec goes to the hook", Format("{0:HH:mm dd.MM.yyyy}", Sample::Stamp{13, 4}), "[HH:mm dd.MM.yyyy]13:4"},
        {"hook without spec", Format("<{0}>", Sample::Stamp{1, 2}), "<[]1:2>"},
        {"group separators", Format("{0:N0}", 12345), "12,345"},
        {"optional decimals", Format("{0:0.##}|{1:0.##}", 1.5, 2), "1.5|2"},
        {"fixed and percent", Format("{0:F1} {1:P0} {2:D2}", 2.25, 0.5, 7), "2.3 50 % 07"},
        {"escaped braces", Format("{{{0}}} }}{{", 5), "{5} }{"},
        {"repeated and unordered", Format("{1}{0}{1}", "a", "b"), "bab"},
        {"right aligned", Format("[{0,5}]", 42), "[   42]"},
        {"left aligned", Format("[{0,-5}]", "ab"), "[ab   ]"},
        {"alignment with spec", Format("[{0,6:F2}]", 3.14159), "[  3.14]"},
        {"alignment counts characters", Format("[{0,4}]", "\xD0\xB4\xD0\xB0"), "[  \xD0\xB4\xD0\xB0]"},
        {"spaces around alignment", Format("[{0 , -3 }]", 1), "[1  ]"},
        {"narrow alignment", Format("[{0,2}]", "long"), "[long]"},
        {"bools", Format("{0} {1}", true, false), "True False"},
        {"char and text view", Format("{0}{1}", 'x', std::string_view("yz")), "xyz"},
        {"null text", Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
        {"enum as its number", Format("{0} {1:D2}", Sample::Grade::Rare, Sample::Grade::Common), "7 01"},
        {"unsigned and wide", Format("{0} {1}", 4294967295u, -9000000000LL), "4294967295 -9000000000"},
        {"no items", Format("plain text"), "plain text"},
        {"unused argument", Format("{0}", 1, 2), "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Format, MalformedFormatsThrowNamingTheFormat) {
    const auto thrown = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    const struct {
        std::string message;
        const char* format;
    } cases[] = {
        {thrown([] { Format("{0", 1); }), "{0"},
        {thrown([] { Format("a}b", 1); }), "a}b"},
        {thrown([] { Format("{0}}", 1); }), "{0}}"},
        {thrown([] { Format("{}", 1); }), "{}"},
        {thrown([] { Format("{ 0}", 1); }), "{ 0}"},
        {thrown([] { Format("{x}", 1); }), "{x}"},
        {thrown([] { Format("{0,}", 1); }), "{0,}"},
        {thrown([] { Format("{0:a{b}", 1); }), "{0:a{b}"},
        {thrown([] { Format("{1}", 1); }), "{1}"},
        {thrown([] { Format("{0}"); }), "{0}"},
        {thrown([] { Format("{99999999999}", 1); }), "{99999999999}"},
        {thrown([] { Format("{0:Q}", 1); }), "{0:Q}"},
    };
    for (const auto& c : cases)
        EXPECT_NE(c.message.find(std::string("\"") + c.format + "\""), std::string::npos)
            << c.format << ": " << c.message;
}

TEST(Format, WidthsAndOutputAreBounded) {
    using Runtime::FormatDetail::MaxOutput;
    EXPECT_EQ(Format("{0,10000}", 1).size(), 10000u);
    EXPECT_EQ(Format("{0,-10000}", 1).size(), 10000u);
    EXPECT_EQ(Format("{0}", std::string(MaxOutput, 'x')).size(), MaxOutput) << "exactly the bound is written";

    std::string amplifying; // a few of the widths a hostile translation repeats into gigabytes
    for (int i = 0; i < 20; ++i)
        amplifying += "{0,999999}";
    std::string wide; // within the width bound, still 20 MB
    for (int i = 0; i < 2000; ++i)
        wide += "{0,10000}";
    const struct {
        const char* what;
        std::string format;
        std::string argument;
        std::string error;
    } cases[] = {
        {"an alignment above the bound", "{0,10001}", "1", "a width is above 10000"},
        {"a left alignment above the bound", "{0,-10001}", "1", "a width is above 10000"},
        {"many widest items", amplifying, "1", "a width is above 10000"},
        {"many wide items", wide, "1", "writes more than 1048576 bytes"},
        {"an argument past the bound", "{0}", std::string(MaxOutput + 1, 'x'), "writes more than 1048576 bytes"},
        {"literal text past the bound", std::string(MaxOutput, 'x') + "{0}", "y", "writes more than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Format(c.format, c.argument);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find("(in format"), std::string::npos) << "the format is named once";
        }
    }
}

TEST(Format, CultureScopeChangesTheDecimalMark) {
    Runtime::Culture comma;
    comma.decimalMark = ",";
    comma.groupSeparator = ".";
    {
        Runtime::Culture::Scope scope(comma);
        EXPECT_EQ(Format("{0:0.##}", 1.5), "1,5");
        EXPECT_EQ(Format("{0} / {1:N1}", 0.25f, 12345.67), "0,25 / 12.345,7");
    }
    EXPECT_EQ(Format("{0:0.##}", 1.5), "1.5");
}

} // namespace
