#pragma once

#include "data/import/MetagameDataImport.h"
#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace TablesTest {

// The repository's sample tables, imported afresh (the suite links halvo_data_import) so that a test may edit rows
// before they are linked, then started as at start-up without a content package. Null when the import fails.
inline std::unique_ptr<Metagame::MetagameTablesData::MetagameData>
ImportSampleTables(const std::function<void(Metagame::MetagameTablesData::MetagameData&)>& edit = {}) {
    Metagame::MetagameTablesData::RegisterTypes();
    PriceParserStandIn parser;
    auto imported = Metagame::MetagameTablesData::Import::MetagameDataImport::Import(
        std::filesystem::path(BuildPaths::SourceDir) / "tables/MetagameData");
    EXPECT_TRUE(imported.Ok()) << imported.message();
    if (!imported.Ok()) {
        return nullptr;
    }
    std::unique_ptr<Metagame::MetagameTablesData::MetagameData> data = std::move(imported.value().data);
    if (edit) {
        edit(*data);
    }
    data->InitBaseData(nullptr);
    return data;
}

} // namespace TablesTest
