/*
 * Feeds ReadCsv small in-memory texts and compares the records, their line numbers and the error
 * messages. The good cases fix how quotes, blank lines, line ends and a byte-order mark are read.
 * The broken ones fix the exact message and require an empty partial result.
 */
#include "platform/localization/Csv.h"

#include <gtest/gtest.h>

using namespace Engine::Localization;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Leaves out the line numbers so that a case can be written as nested lists. It calls value(), so
// check Ok() first.
Rows Fields(const Runtime::Result<std::vector<CsvRecord>>& result) {
    Rows rows;
    for (const auto& record : result.value())
        rows.push_back(record.fields);
    return rows;
}

} // namespace

TEST(Csv, SplitsRecordsAndFields) {
    struct Case {
        std::string_view name;
        std::string_view text;
        Rows rows;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"one field", "a", {{"a"}}},
        {"final line break adds nothing", "a,b\n", {{"a", "b"}}},
        {"CRLF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"blank lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"empty fields kept", ",x,,", {{"", "x", "", ""}}},
        {"spaces kept", " a , b ", {{" a ", " b "}}},
        {"quoted comma", "k,\"Hello, world\"", {{"k", "Hello, world"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",\"\"", {{"say \"hi\"", ""}}},
        {"quoted line breaks", "k,\"one\ntwo\r\nthree\"\nnext,x", {{"k", "one\ntwo\r\nthree"}, {"next", "x"}}},
        {"quote inside unquoted field", "5\" screen,x", {{"5\" screen", "x"}}},
        {"byte-order mark", "\xEF\xBB\xBFKey,English", {{"Key", "English"}}},
        {"Cyrillic", "Menu/Play,Играть", {{"Menu/Play", "Играть"}}},
        {"lone carriage return is text", "a\rb", {{"a\rb"}}},
    };
    for (const auto& c : cases) {
        const auto result = ReadCsv(c.text);
        ASSERT_TRUE(result.Ok()) << c.name << ": " << result.message();
        EXPECT_EQ(Fields(result), c.rows) << c.name;
    }
}

TEST(Csv, NumbersRecordsByTheLineTheyStartOn) {
    const auto result = ReadCsv("a\n\"b\nb\"\n\nc");
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.value().size(), 3u);
    EXPECT_EQ(result.value()[0].line, 1u);
    EXPECT_EQ(result.value()[1].line, 2u);
    EXPECT_EQ(result.value()[2].line, 5u);
}

TEST(Csv, RejectsBrokenQuoting) {
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    const Case cases[] = {
        {"a\nk,\"never closed\nmore", "line 2: a quoted field is not closed"},
        {"k,\"closed\"early,x", "line 1: unexpected character after a quoted field"},
        {"a\n\"two\nlines\" x", "line 3: unexpected character after a quoted field"},
    };
    for (const auto& c : cases) {
        const auto result = ReadCsv(c.text);
        EXPECT_FALSE(result.Ok()) << c.text;
        EXPECT_EQ(result.message(), c.error) << c.text;
        // Records read before the fault, such as "a" in the first case, are not handed back
        // either.
        EXPECT_TRUE(result.partial().empty()) << c.text;
    }
}
