#pragma once

#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "data/import/ImportCode.h"
#include "data/import/ImportReport.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Metagame::MetagameTablesData::Import {

// The configuration asset built from its sheets (MetagameDataSheets) and written as a data asset file.
class MetagameDataImport {
public:
    // The asset's type name in content files and its name in the content package "default".
    static constexpr std::string_view AssetType = MetagameDataTypeName;
    static constexpr std::string_view AssetName = "MetagameData";

    struct Imported {
        std::unique_ptr<MetagameData> data;
        ImportReport report;
    };

    // A new asset with every table its sheets fill, the mission rows linked to their level and reward rows.
    // Failures as SheetImporter::Fill.
    static Runtime::Result<Imported, ImportCode> Import(const std::filesystem::path& sheetsFolder);

    // The asset file's text: its fields as stored, under a leading "$type".
    static std::string AssetText(const MetagameData& data);
};

} // namespace Metagame::MetagameTablesData::Import
