#pragma once

#include "data/tables/IniPair.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {

// Reads and writes the line-oriented cell format: one entry per line, fields split by the value separator.
// There is no quoting: separators cannot occur inside a field. Malformed lines are skipped, never reported.
class IniCustomParser {
public:
    IniCustomParser() = default;
    IniCustomParser(char linesSeparator, char valuesSeparator);

    // Each non-blank line, trimmed, gives (key, value); a line without a value separator gives (line, "").
    // Fields after the second are dropped; lines with an empty key are skipped; duplicates are kept.
    std::vector<IniPair> Parse(std::string_view content) const;
    // As Parse with a third field; missing fields are empty.
    std::vector<IniTriple> ParseTriple(std::string_view content) const;
    // Each pair as "key:value" (or "key" alone when the value is empty), every one followed by the line separator.
    std::string Format(const std::vector<IniPair>& content) const;

    // The text without the white space around it: ASCII white space and the UTF-8 encoded no-break spaces
    // (U+00A0, U+2007, U+202F) that spreadsheets paste into cells. Every cell field and value is trimmed by this.
    static std::string_view Trim(std::string_view text);

private:
    // The trimmed fields of each entry line, at most maxFields of them.
    std::vector<std::vector<std::string_view>> SplitEntries(std::string_view content, std::size_t maxFields) const;

    char _linesSeparator = '\n';
    char _valuesSeparator = ':';
};

} // namespace Metagame::MetagameTablesData
