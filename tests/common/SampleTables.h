#pragma once

#include "data/import/MetagameDataImport.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/ResearchModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/models/UpgradeStatisticsModel.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "platform/engine/Component.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace TablesTest {

// The repository's sample tables, imported afresh (the suite links halvo_data_import) so that a test may edit rows
// before they are linked, then started as at start-up without a content package, `owner` (null, or a component
// implementing Data::ISubscriptionsHelper) answering the subscription perks. Null when the import fails.
inline std::unique_ptr<Metagame::MetagameTablesData::MetagameData>
ImportSampleTablesFor(Engine::Component* owner,
                      const std::function<void(Metagame::MetagameTablesData::MetagameData&)>& edit = {}) {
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
    data->InitBaseData(owner);
    return data;
}

// The sample tables with no subscription perks.
inline std::unique_ptr<Metagame::MetagameTablesData::MetagameData>
ImportSampleTables(const std::function<void(Metagame::MetagameTablesData::MetagameData&)>& edit = {}) {
    return ImportSampleTablesFor(nullptr, edit);
}

// A new player's inventory over freshly imported sample tables (Start), with roomy storages.
struct SampleInventory {
    void Start(const std::function<void(Metagame::MetagameTablesData::MetagameData&)>& edit = {}) {
        tables = ImportSampleTables(edit);
        ASSERT_NE(tables, nullptr);
        inventory.Initialization(progress, *tables, upgrades, storyline, research, nullptr);
        inventory.SetStorageLimits(1000, 1000);
    }

    std::unique_ptr<Metagame::MetagameTablesData::MetagameData> tables;
    Metagame::Inventory::InventoryModel model;
    Metagame::GameProgressModel progress;
    Metagame::UpgradeStatisticsModel upgrades;
    Metagame::StorylineStatisticsModel storyline;
    Metagame::Laboratory::ResearchModel research;
    Metagame::Inventory::Inventory inventory{model};
};

// The subscription perks the tables ask about, answered from `active` as the global data root answers from the
// perks bought today. The tables hold it weakly, so it lives on a scene object.
class SamplePerks final : public Engine::Component, public Data::ISubscriptionsHelper {
public:
    bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const override {
        return active.contains(gameBuffType);
    }
    std::set<Metagame::MetagameTablesData::GameBuffType> active;
};
// Sets the player's count of an item, adding a new entry when there is none; no hooks run for an existing entry.
inline void Hold(Metagame::Inventory::Inventory& inventory, const std::string& id, std::int32_t count) {
    auto* entry = inventory.GetItem(id);
    if (entry == nullptr) {
        inventory.AddItem(id, count,
                          Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
        return;
    }
    entry->Add(count - entry->Count());
}

} // namespace TablesTest
