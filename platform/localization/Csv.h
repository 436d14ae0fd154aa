#pragma once

#include "platform/runtime/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Localization {

struct CsvRecord {
    std::size_t line = 0; // 1-based line on which the record starts
    std::vector<std::string> fields;
};

// Comma-separated text as spreadsheets export it. Records end at "\n" or "\r\n"; blank lines are skipped and a
// final line break adds no record. A field that starts with a double quote runs to the matching quote and may
// hold commas, line breaks (kept as written) and doubled quotes (read as one). A quote elsewhere in an unquoted
// field is an ordinary character. Errors: a quoted field that is never closed, or a character other than a
// comma or a line break right after a closing quote; the message says what went wrong and on which line, and no
// record is kept. A leading UTF-8 byte-order mark is skipped.
Runtime::Result<std::vector<CsvRecord>> ReadCsv(std::string_view text);

} // namespace Engine::Localization
