/*
 * Reads a CSV text in two passes over the same characters. SmartSplit first cuts it into pieces at
 * line feeds outside quotes; the constructor then scans the text again to learn on which line each
 * piece starts. Both passes flip their quote state on each double quote and must keep doing so
 * alike, because the piece index is used to look up the line. The first piece becomes the header,
 * the later ones become records.
 */
#include "core/csv/CSVStringReader.h"

namespace CSV {
namespace {

// With "\r\n" line ends the cut at '\n' leaves a '\r' behind each line. It has to go before the
// cells are cut, or it would end up in the last cell, after its closing quote. Carriage returns
// inside the line stay.
std::string_view TrimCarriageReturns(std::string_view line) {
    while (!line.empty() && line.front() == '\r')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Unlike SmartSplit this keeps a last empty cell: "a," gives "a" and "", and an empty line gives
// one empty cell.
std::vector<std::string> SplitAtEveryComma(std::string_view line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the length is npos - start, which substr clamps to the end of
        // the line.
        cells.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

// Removes the last quote and then the first; a lone quote is removed once.
void RemoveOuterQuotes(std::string& cell) {
    const std::size_t last = cell.rfind('"');
    if (last == std::string::npos)
        return;
    cell.erase(last, 1);
    if (const std::size_t first = cell.find('"'); first != std::string::npos && first < last)
        cell.erase(first, 1);
}

// The cell "a ""b"" c" first loses its enclosing pair, leaving a ""b"" c, and RemoveOuterQuotes
// then leaves a "b" c. A cell that is a single quote passes the test with one character as both
// ends and becomes empty at pop_back.
void Unquote(std::string& cell) {
    if (!cell.empty() && cell.front() == '"' && cell.back() == '"') {
        cell.pop_back();
        if (!cell.empty())
            cell.erase(0, 1);
    }
    RemoveOuterQuotes(cell);
}

} // namespace

// A doubled quote flips the state twice, so a separator after it is still judged by the state
// before it.
std::vector<std::string> CSVStringReader::SmartSplit(std::string_view str, char spliter) {
    std::vector<std::string> fields;
    std::string current;
    bool insideQuotes = false;
    for (const char c : str) {
        if (c == '"')
            insideQuotes = !insideQuotes;
        if (c == spliter && !insideQuotes) {
            fields.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before it collects
            // the next field.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        fields.push_back(std::move(current));
    return fields;
}

CSVStringReader::CSVStringReader(std::string_view csvString) {
    const std::vector<std::string> lines = SmartSplit(csvString, '\n');
    if (lines.empty())
        return;
    // The line each piece starts on, in the quote state SmartSplit keeps.
    std::vector<std::size_t> pieceLines{1};
    bool insideQuotes = false;
    std::size_t line = 1;
    for (const char c : csvString) {
        if (c == '"') {
            insideQuotes = !insideQuotes;
            if (insideQuotes)
                UnclosedQuoteLine = line;
        }
        if (c == '\n') {
            ++line;
            if (!insideQuotes)
                pieceLines.push_back(line);
        }
    }
    // The scan noted the latest opening quote; if the text ends outside quotes, that one was
    // closed.
    if (!insideQuotes)
        UnclosedQuoteLine = 0;
    FieldHeaders = SplitAtEveryComma(TrimCarriageReturns(lines.front()));
    Records.reserve(lines.size() - 1);
    RecordLines.reserve(lines.size() - 1);
    // The bound is lines.size(), as pieceLines has one entry more when the text ends in a line
    // feed: SmartSplit drops that empty piece.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = SmartSplit(TrimCarriageReturns(lines[i]), ',');
        for (std::string& cell : cells)
            Unquote(cell);
        Records.push_back(std::move(cells));
        RecordLines.push_back(pieceLines[i]);
    }
}

} // namespace CSV
