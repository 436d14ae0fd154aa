#pragma once

#include "data/tables/TableType.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::MetagameTablesData {

// One sheet of the configuration tables: which table it fills, where it is exported from, whether the import
// skips it.
class TableConfig {
public:
    TableType GetTableType() const { return _tableType; }
    const std::string& GetTableUrl() const { return _tableUrl; }
    bool IsIgnore() const { return _ignore; }
    void SetIgnore(bool ignore) { _ignore = ignore; }

    HALVO_FIELDS(TableConfig, HALVO_FIELD(_tableType, "_tableType"), HALVO_FIELD(_tableUrl, "_tableUrl"),
                 HALVO_FIELD(_ignore, "_ignore"))

private:
    TableType _tableType = TableType::GameItems;
    std::string _tableUrl;
    bool _ignore = false;
};

} // namespace Metagame::MetagameTablesData
