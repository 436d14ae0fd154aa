#pragma once

#include "tests/common/Scenario.h"
#include "tests/data/inventory/InventoryTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/ResearchModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/models/UpgradeStatisticsModel.h"
#include "data/tables/GameItem.h"
#include "data/tables/PriceParser.h"
#include "data/views/ResearchCompleteInfo.h"
#include "data/views/ResearchRequirementInfo.h"
#include "platform/engine/SceneObject.h"
#include "ui/metagame/IResearchCompleteDialog.h"
#include "ui/metagame/IResearchRequirementsDialog.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/PriceUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Laboratory::Testing {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::InventoryItem;

class CompleteDialogDouble final : public Engine::Component,
                                   public UI::Metagame::Windows::MainWindow::IResearchCompleteDialog {
public:
    // Stores a copy, so later changes to the shared info do not alter what was recorded at
    // opening. The pointer must not be null.
    void Open(std::shared_ptr<ResearchCompleteInfo> info) override { shown.push_back(*info); }
    std::vector<ResearchCompleteInfo> shown;
};

class RequirementsDialogDouble final : public Engine::Component,
                                       public UI::Metagame::Windows::MainWindow::IResearchRequirementsDialog {
public:
    void Open(std::shared_ptr<ResearchRequirementInfo> info, std::function<void()> finishAction) override {
        shown.push_back(*info);
        // Kept without being run: a test calls `confirm` to act as the player finishing the
        // dialog. Another Open replaces it, while `shown` keeps every opening.
        confirm = std::move(finishAction);
    }
    std::vector<ResearchRequirementInfo> shown;
    std::function<void()> confirm;
};

// The last record pushed for each id, and how many were pushed.
template <class Info> class Records {
public:
    void Refresh(const Info& info) {
        // Two pushes for one ID leave one record, the later one, but raise the counter by 2.
        last.insert_or_assign(info.GetID(), info);
        ++pushes;
    }
    const Info& Of(const std::string& id) const {
        const auto found = last.find(id);
        // Throws instead of returning an empty record, so a refresh that never arrived fails the
        // test with its ID.
        if (found == last.end())
            throw std::logic_error("no record pushed for " + id);
        return found->second;
    }
    std::map<std::string, Info> last;
    int pushes = 0;
};

// A new player over the sample tables on the map: its inventory with the map's dialogs, the UI hub with the two
// research dialogs, and one clock for game and real time.
class LaboratoryTest : public ::testing::Test {
protected:
    LaboratoryTest() {
        UI::Utils::InstallPriceParsers();
        // Hands the tables a pointer to this fixture's own research model, so changes a test makes
        // to `research` reach them without further calls.
        tables.SetResearchModifier(&research);
        inventory.Initialization(progress, tables, upgrades, storyline, research, &dialogs, &priceUtils);
        auto object = Engine::SceneObject::Create("map");
        ui = object->AddComponent<UI::Metagame::MetaGameUIController>();
        completeDialog = object->AddComponent<CompleteDialogDouble>();
        requirementsDialog = object->AddComponent<RequirementsDialogDouble>();
        ui->SetDialogs(nullptr, completeDialog, requirementsDialog);
    }

    ~LaboratoryTest() override {
        // The tables are not owned by the fixture, so they would otherwise keep a pointer to a
        // destroyed research model. The parsers are cleared likewise, so the next test starts
        // without them.
        tables.SetResearchModifier(nullptr);
        MetagameTablesData::PriceParser::Set(nullptr);
        MetagameTablesData::InventoryPriceParser::Set(nullptr);
    }

    InventoryItem& Entry(const std::string& id) {
        InventoryItem* entry = inventory.GetItem(id);
        if (entry == nullptr)
            throw std::logic_error("no inventory entry " + id);
        return *entry;
    }
    // Sets the count to exactly `count`, creating a missing entry with zero first. The difference
    // may be negative: going from 1000 to 20 adds -980.
    void Hold(const std::string& id, std::int32_t count) {
        if (inventory.GetItem(id) == nullptr)
            inventory.AddItem(id, 0, MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
        InventoryItem& entry = Entry(id);
        entry.Add(count - entry.Count());
    }
    // The story missions finished so far.
    void FinishMissions(int count) {
        progress.StorylineFinishedMissions.clear();
        // Numbering starts at zero: a count of 2 gives 01_000_Mission and 01_001_Mission, and a
        // count of 0 leaves the list empty.
        for (int i = 0; i < count; ++i)
            progress.StorylineFinishedMissions.push_back("01_00" + std::to_string(i) + "_Mission");
    }
    // Runs the queued refreshes.
    void RefreshQueued() {
        // Loops because one call need not empty the queue; it ends once the inventory reports
        // nothing left to refresh.
        while (!inventory.IsItemRefreshed())
            inventory.RefreshItems();
    }

    Halvo::Testing::Scenario scenario;
    MetagameTablesData::MetagameData& tables = Inventory::Testing::SampleTables();
    Inventory::InventoryModel model;
    GameProgressModel progress;
    UpgradeStatisticsModel upgrades;
    StorylineStatisticsModel storyline;
    ResearchModel research;
    Inventory::Testing::DialogsDouble dialogs;
    Inventory::Testing::PriceUtilsDouble priceUtils;
    // Constructed from the model, so it must stay declared after it. It is usable once the
    // constructor body has called Initialization.
    Inventory::Inventory inventory{model};
    // These are plain pointers to components of the "map" scene object; the fixture does not
    // delete them.
    UI::Metagame::MetaGameUIController* ui = nullptr;
    CompleteDialogDouble* completeDialog = nullptr;
    RequirementsDialogDouble* requirementsDialog = nullptr;
};

} // namespace Metagame::Laboratory::Testing
