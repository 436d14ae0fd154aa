#pragma once

#include "data/tables/GoogleTablesUrlConfig.h"
#include "data/tables/TableConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {

// The sheets of the configuration tables and the document they are exported from.
class TableConfigs : public Engine::DataAsset {
public:
    // The document's export address; empty when no document is set.
    const std::string& BaseUrl() const;

    std::vector<TableConfig> TableCfgs;

    HALVO_FIELDS(TableConfigs, HALVO_FIELD(_itoreAllTables, "_itoreAllTables"),
                 HALVO_FIELD(_itoreAllTablesLast, "_itoreAllTablesLast"), HALVO_FIELD(_tablesUrl, "_tablesUrl"),
                 HALVO_FIELD(TableCfgs, "TableCfgs"))

private:
    bool _itoreAllTables = false;
    bool _itoreAllTablesLast = false;
    Engine::ObjectRef<GoogleTablesUrlConfig> _tablesUrl;
};

} // namespace Metagame::MetagameTablesData
