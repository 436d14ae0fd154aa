// The saved state as its user file holds it (after deciphering): read over a new state, completed, given the
// inventory over the sample tables and repaired as at start-up, then written and read back.
#include "fuzz/FuzzSupport.h"

#include "data/import/MetagameDataImport.h"
#include "data/inventory/Inventory.h"
#include "data/saves/SaveLoadData.h"
#include "data/saves/SaveRepairs.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/Registration.h"
#include "ui/utils/PriceUtils.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Json.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

using Metagame::MetagameTablesData::MetagameData;

namespace {

// Builds the tables on the first call and hands the same instance to later ones, so whatever an
// input attaches to them has to be taken off again before the input ends. Types and price parsers
// are registered ahead of the import and the base data.
MetagameData& SampleTables() {
    static const std::unique_ptr<MetagameData> tables = [] {
        Metagame::MetagameTablesData::RegisterTypes();
        UI::Utils::InstallPriceParsers();
        auto imported = Metagame::MetagameTablesData::Import::MetagameDataImport::Import(
            std::filesystem::path(HALVO_SOURCE_DIR) / "tables/MetagameData");
        if (!imported.Ok())
            FuzzSupport::Fail("the sample tables do not import");
        std::unique_ptr<MetagameData> data = std::move(imported.value().data);
        data->InitBaseData(nullptr);
        return data;
    }();
    return *tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    MetagameData& tables = SampleTables();

    Data::SaveLoadData state;
    // Text that does not read into a state ends the run as a normal outcome; the checks below are
    // for states that were accepted.
    if (!Runtime::FromJsonOverwrite(FuzzSupport::Text(data, size), state).Ok())
        return 0;
    state.Init();
    {
        Metagame::Inventory::Inventory inventory(*state.GetInventory());
        // The tables are shared between inputs while this research model belongs to the local
        // state.
        tables.SetResearchModifier(state.GetResearchModel());
        inventory.Initialization(*state.GetGameProgress(), tables, *state.GetUpgradeStatisticsModel(),
                                 *state.GetStorylineStatisticsModel(), *state.GetResearchModel(), nullptr);
        Data::SaveRepairs::FixSave(state, inventory, tables);
        Data::SaveRepairs::FixBrokenSave(state, inventory, &tables);
        // Detaches the state's research model while the state still exists; the tables outlive it
        // and would otherwise carry its pointer into the next input.
        tables.SetResearchModifier(nullptr);
        // No currency is left below 0.
        for (const auto& entry : inventory.Items()) {
            // An empty entry or an ID the tables do not know gives null here and is passed over. A
            // count of -1 fails the run if the item's type maps to a currency, and is let through
            // for other items.
            const auto* item = entry ? tables.GetGameItem(entry->ID()) : nullptr;
            if (item && entry->Count() < 0 &&
                Metagame::MetagameTablesData::MetagameDataUtils::GetCurrencyTypeByItemType(item->GetItemType()) !=
                    Metagame::CurrencyType::Unknown)
                FuzzSupport::Fail("a currency stays below 0 after the repairs");
        }
    }

    if (!FuzzSupport::WrittenUnchanged(state))
        FuzzSupport::Fail("a repaired state changes when it is written and read back");
    return 0;
}
