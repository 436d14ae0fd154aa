/*
 * Builds the configuration asset from a folder of sheets in two stages, filling the tables and
 * then linking mission rows, and turns an asset into JSON text. Linking has to wait for the fill,
 * because the indexes it stores refer to the reward and level tables.
 */
#include "data/import/MetagameDataImport.h"

#include "data/tables/InitUtils.h"
#include "data/tables/TableSheet.h"
#include "data/import/SheetImporter.h"
#include "platform/runtime/Json.h"

// Each table's import is compiled in its group's unit (data/import/MetagameData<Group>Import.cpp).
#define HALVO_METAGAME_TABLE_IMPORT_EXTERN(field) HALVO_SHEET_IMPORT_EXTERN(HALVO_METAGAME_TABLE(field))
// Has to stand before the call of Fill below, so that this unit relies on the instantiations of
// the group units and doesn't compile them again.
HALVO_METAGAME_TABLES(HALVO_METAGAME_TABLE_IMPORT_EXTERN)
#undef HALVO_METAGAME_TABLE_IMPORT_EXTERN

namespace Metagame::MetagameTablesData::Import {

Runtime::Result<MetagameDataImport::Imported, ImportCode>
MetagameDataImport::Import(const std::filesystem::path& sheetsFolder) {
    auto data = std::make_unique<MetagameData>();
    const SheetImporter importer(sheetsFolder, MetagameDataSheets());
    auto filled = importer.Fill(*data);
    // The partly filled asset is dropped with its owner here, so a caller gets a whole import or
    // none.
    if (!filled.Ok())
        return Runtime::Result<Imported, ImportCode>::FailureOf(filled);
    // The game reads only the stored level and reward indexes of mission rows; they are made here.
    InitUtils::InitMissions(data->Rewards, data->Levels, data->StorylineMissions);
    InitUtils::InitMissions(data->Rewards, data->Levels, data->RaidMissions);
    InitUtils::InitLevelData(data->Levels, data->GameTournamentMissions);
    InitUtils::InitEventMissions(data->Rewards, data->Levels, data->GameEventDataInfo);
    return Imported{std::move(data), std::move(filled).value()};
}

std::string MetagameDataImport::AssetText(const MetagameData& data) {
    Runtime::Json fields;
    Runtime::WriteValue(fields, data);
    Runtime::Json document = Runtime::Json::object();
    document["$type"] = std::string(AssetType);
    for (auto& [key, value] : fields.items())
        document[key] = std::move(value);
    return Runtime::DumpJson(document);
}

} // namespace Metagame::MetagameTablesData::Import
