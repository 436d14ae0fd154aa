// A sheet as the build imports it into the configuration asset: the sheet kind's name, a NUL byte, then the sheet's
// CSV text, imported with the linking of its rows and written as the asset file.
#include "fuzz/FuzzSupport.h"

#include "data/import/MetagameDataImport.h"
#include "data/import/SheetImporter.h"
#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Json.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using Metagame::MetagameTablesData::TableType;
using Metagame::MetagameTablesData::Import::MetagameDataImport;
using Metagame::MetagameTablesData::Import::SheetImporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    static const bool registered = [] {
        Metagame::MetagameTablesData::RegisterTypes();
        return true;
    }();
    (void)registered;
    const auto [kind, text] = FuzzSupport::SplitAtNul(FuzzSupport::Text(data, size));
    const auto tableType = Runtime::EnumParse<TableType>(kind);
    if (!tableType)
        return 0;

    // A folder holding this one sheet: every other sheet is missing, its table left empty.
    const auto folder = root.path() / "sheets";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (SheetImporter::SheetFileStem(*tableType) + ".csv"), std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));

    const auto imported = MetagameDataImport::Import(folder);
    if (!imported.Ok())
        return 0;
    // What the import took is packed unchanged.
    if (!FuzzSupport::WrittenUnchanged(*imported.value().data))
        FuzzSupport::Fail("an imported sheet changes when the tables are written");
    (void)MetagameDataImport::AssetText(*imported.value().data);
    return 0;
}
