#pragma once

#include "data/tables/TableType.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::Import {

// What an import passed over without failing (each also logged as a warning).
struct ImportReport {
    // "<sheet>: <column>" for each header cell that names no field of the sheet's rows.
    std::vector<std::string> unknownColumns;
    // Sheets without a file; their tables were left empty.
    std::vector<TableType> missingSheets;
};

} // namespace Metagame::MetagameTablesData::Import
