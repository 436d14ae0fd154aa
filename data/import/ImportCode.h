#pragma once

#include "platform/runtime/Enum.h"

namespace Metagame::MetagameTablesData::Import {

// Why an import of sheets failed.
enum class ImportCode {
    Ok,
    // The sheets folder does not exist.
    NoSheetsFolder,
    // A sheet or rows file exists but can't be read.
    UnreadableSheet,
    // Two columns fill one field, or a column fills a field no cell can hold.
    BadHeader,
    // A row holds more cells than the header names.
    BadRow,
    // A cell does not read as its field's type.
    BadCell,
    // A rows file of a table without a sheet is no JSON array, or an element does not read as a row.
    BadRowsFile,
    // A sheet that is no well-formed text: a quote that never closes, a header or cell that is no UTF-8.
    MalformedSheet,
    // A row that takes a running total of its table (cards, InitUtils) past the 32-bit range.
    TotalTooLarge,
};

HALVO_ENUM(ImportCode, Ok, NoSheetsFolder, UnreadableSheet, BadHeader, BadRow, BadCell, BadRowsFile, MalformedSheet,
           TotalTooLarge)

} // namespace Metagame::MetagameTablesData::Import
