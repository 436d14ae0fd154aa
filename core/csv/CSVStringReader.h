#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace CSV {

// One CSV sheet split into header cells and records. Any text is accepted: malformed quoting only changes how
// cells are cut (see SmartSplit), nothing throws.
//
// Lines are cut at line feeds outside quotes (a quoted cell may hold line breaks); an empty last line is dropped,
// empty lines elsewhere give records without cells. Carriage returns around a line are trimmed. Header cells are
// cut at every comma and keep their quotes; record cells are cut with SmartSplit and then unquoted: an enclosing
// pair of quotes is removed, then the last and the first of the remaining quotes, if any.
class CSVStringReader {
public:
    explicit CSVStringReader(std::string_view csvString);

    std::vector<std::string> FieldHeaders;
    std::vector<std::vector<std::string>> Records;
    // The 1-based line of the text each record starts on (a quoted cell may span lines).
    std::vector<std::size_t> RecordLines;
    // The 1-based line of a quote that the text never closes, 0 when every quote closes. Such a quote runs its cell
    // over every later line, so the last record (or the header) holds the rest of the text: a reader of sheets
    // refuses it rather than take that record.
    std::size_t UnclosedQuoteLine = 0;

    // Cuts at `spliter` outside double quotes, which stay in the fields. Empty fields are kept except a last
    // one: "a,,b," gives "a", "", "b".
    static std::vector<std::string> SmartSplit(std::string_view str, char spliter);
};

} // namespace CSV
