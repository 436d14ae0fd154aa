#include "core/csv/CSVStringReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CSV {
namespace {

using Cells = std::vector<std::string>;

// The cells of one record line, read below a header.
Cells RecordCells(const std::string& line) {
    const CSVStringReader reader("header\n" + line);
    return reader.Records.empty() ? Cells{"<no record>"} : reader.Records.front();
}

TEST(CSVStringReader, CutsARecordLineIntoCells) {
    struct Case {
        std::string line;
        Cells cells;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b"}}, // a trailing empty cell is dropped
        {",a", {"", "a"}},
        {"  spaced  ,x", {"  spaced  ", "x"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"2,\"1,5\",3", {"2", "1,5", "3"}},
        {"\"\",z", {"", "z"}},
        {"\"", {""}},
        {"ab\"c,d", {"abc,d"}}, // one stray quote runs the cell to the end of the line and is dropped
        {"\"x\"\"y\"", {"xy"}},
        {"\"a \"\"b\"\" c\"", {"a \"b\" c"}}, // only the outermost inner quotes go
        {"a,b\r", {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RecordCells(c.line), c.cells);
    }
}

TEST(CSVStringReader, SplitsLinesOutsideQuotesAndKeepsEmptyInnerLines) {
    struct Case {
        std::string text;
        Cells headers;
        std::vector<Cells> records;
    } cases[] = {
        {"", {}, {}},
        {"h1,h2", {"h1", "h2"}, {}},
        {"h1,h2\n", {"h1", "h2"}, {}},
        {"h1,h2\r\n1,2\r\n\r\n3,4\r\n", {"h1", "h2"}, {{"1", "2"}, {}, {"3", "4"}}},
        {"\"h1\",h2,\n1", {"\"h1\"", "h2", ""}, {{"1"}}}, // header cells keep quotes and a trailing empty one
        {"h\n\"line1\nline2\",x\n", {"h"}, {{"line1\nline2", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CSVStringReader reader(c.text);
        EXPECT_EQ(reader.FieldHeaders, c.headers);
        EXPECT_EQ(reader.Records, c.records);
    }
}

TEST(CSVStringReader, GivesTheLineOfEachRecordAndOfAQuoteThatNeverCloses) {
    struct Case {
        std::string text;
        std::vector<std::size_t> lines;
        std::size_t unclosed;
    } cases[] = {
        {"h\na\n\nb\n", {2, 3, 4}, 0},
        {"h\n\"x\ny\",1\nb\n", {2, 4}, 0},
        {"h\na\n\"b\nc\nd", {2, 3}, 3}, // the quote takes lines 3 to 5 into one record
        {"h\"\na\n", {}, 1},
        {"h\n\"x\ny\"\nz\"w\n", {2, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CSVStringReader reader(c.text);
        EXPECT_EQ(reader.RecordLines, c.lines);
        EXPECT_EQ(reader.RecordLines.size(), reader.Records.size());
        EXPECT_EQ(reader.UnclosedQuoteLine, c.unclosed);
    }
}

TEST(CSVStringReader, SmartSplitKeepsQuotesAndEmptyInnerFields) {
    EXPECT_EQ(CSVStringReader::SmartSplit("a;\"b;c\";;d;", ';'), (Cells{"a", "\"b;c\"", "", "d"}));
    EXPECT_EQ(CSVStringReader::SmartSplit("", ';'), Cells{});
}

} // namespace
} // namespace CSV
