/*
 * Sets up what the building tests share: sample tables and inventory, saved state, user interface,
 * billing service and the controller over them. The constructor prepares everything but the
 * controller, so a test can change settings such as connectivity first and then call Make. From
 * there tests act through the controller, the inventory or the pushed records, call Settle to let
 * queued work finish, and read results through helpers such as Held, LastMining and Popup.
 */
#pragma once

#include "metagame/buildings/BuildingsController.h"
#include "metagame/buildings/MiningBuilding.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/iap/IAPTestSupport.h"
#include "tests/ui/metagame/DialogTestSupport.h"

#include "data/global/MetagameTextSettingType.h"
#include "data/models/BuildingsModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/saves/SaveLoad.h"
#include "data/saves/SaveLoadData.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/views/MiningRefreshInfo.h"
#include "data/views/StorageRefreshInfo.h"
#include "platform/sdk/billing/BillingService.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/RefreshItemInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Metagame::Buildings::Testing {

inline constexpr const char* QuarryLevel2 = "com.halvo.game.quarry_level_2";
inline constexpr const char* QuarryLevel3 = "com.halvo.game.quarry_level_3";

// A new player over the sample tables (edited before they are linked) with a quarry entry of level 0, the saved
// state in its holder, the map's UI controller with the shared dialog and the pop-up texts, every building view as a
// recorded refresher, and the store stand-in listing the quarry's levels behind a scripted connectivity check.
// The controller is made by Make, as the map root makes it, and every entry is then refreshed once.
class BuildingsFixture : public ::testing::Test {
protected:
    using Type = UI::Metagame::MetagameTextSettingType;
    using Edit = std::function<void(MetagameTablesData::MetagameData&)>;

    explicit BuildingsFixture(const Edit& edit = {}) {
        // The billing service is one shared instance, so state left by an earlier test would leak
        // into this one without the reset. It has to come before the products are added.
        Engine::Sdk::Billing::BillingService::Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        catalogue._products = {
            {QuarryLevel2, Engine::Sdk::Billing::BillingProductType::NonConsumable, "149,00 ₽", "149.00"},
            {QuarryLevel3, Engine::Sdk::Billing::BillingProductType::NonConsumable, "299,00 ₽", "299.00"}};
        store().AddProducts(catalogue);
        sample.Start(edit);
        // A zero amount still creates the entry, so Held gives 0 for the quarry and not -1.
        sample.inventory.AddItem("Building_Quarry", 0,
                                 MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
        saved.Reset(std::make_unique<Data::SaveLoadData>());
        texts->SetTextSettings({{Type::BoughtQuarryCongratulation, "bought_title", "bought_text"},
                                {Type::UpgradeQuarryCongratulation, "upgraded_title", "upgraded_text"},
                                {Type::UserCancelPurchase, "cancel_title", "cancel_text"},
                                {Type::ErrorPurchase, "error_title", "error_text"}});
        ui->SetTextSettings(texts.get());
        ui->SetSimpleDialog(parts.dialog);
        // Registered before a controller exists, so the first records pushed during Make are
        // caught too. `type` is captured by value, which gives each view its own list in `pushed`.
        for (EntityType type : {EntityType::Ferma, EntityType::Mine, EntityType::Quarry, EntityType::Library,
                                EntityType::Storage, EntityType::HerbageStorage, EntityType::MetalStorage})
            ui->RegisterEntityRefresher(
                UI::Metagame::OperationType::Register, type,
                [this, type](const std::shared_ptr<BaseRefreshInfo>& info) { pushed[type].push_back(info); });
        scenario.Tick();
    }
    ~BuildingsFixture() override {
        // The controller is null if the test never called Make. Disposing it here happens while
        // the members it points to are still alive.
        if (controller)
            controller->Dispose();
    }

    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }
    BuildingsModel& buildings() { return *saved.GetSaveLoadData()->GetBuildingsModel(); }

    BuildingsController& Make() {
        controller = std::make_unique<BuildingsController>(sample.tables.get(), &sample.inventory, &sample.progress, ui,
                                                           &statistics, &buildings(), &saved, iap);
        std::vector<MetagameTablesData::InventoryItems::InventoryItem*> entries;
        for (const auto& entry : sample.inventory.Items())
            entries.push_back(entry.get());
        // Marks every entry as modified, changed or not, so that Settle starts from a full
        // refresh.
        sample.inventory.SetModified(entries);
        Settle();
        return *controller;
    }
    MiningBuilding& Building(BuildingType type) {
        // The cast gives null for a null result as well as for a building of another class. The
        // throw then fails the test here instead of letting a null reference out.
        auto* building = dynamic_cast<MiningBuilding*>(controller->GetBuildingByType(type));
        if (building == nullptr)
            throw std::logic_error("no production building of that type");
        return *building;
    }
    // Frames until the queued refreshes ran and the store's and the connectivity check's answers are in.
    void Settle() {
        for (int frame = 0; frame < 6; ++frame) {
            // A tick can bring answers that queue new refreshes, so the queue is emptied in each
            // of the six frames and not just once.
            while (!sample.inventory.IsItemRefreshed())
                sample.inventory.RefreshItems();
            scenario.Tick();
        }
    }
    std::int32_t Held(const std::string& id) {
        const auto* entry = sample.inventory.GetItem(id);
        // -1 tells a missing entry from one held at 0.
        return entry ? entry->Count() : -1;
    }
    void Hold(const std::string& id, std::int32_t count) {
        auto* entry = sample.inventory.GetItem(id);
        // ASSERT_NE leaves this helper alone; the calling test records the failure and goes on.
        ASSERT_NE(entry, nullptr) << id;
        // The difference is added, so it may be negative: going from 1200 to 100 adds -1100.
        entry->Add(count - entry->Count());
    }
    template <class Info> std::shared_ptr<Info> Last(EntityType type) {
        const auto& records = pushed[type];
        // The newest record alone is looked at: if it is of another type the result is null, even
        // when an older one would match.
        return records.empty() ? nullptr : std::dynamic_pointer_cast<Info>(records.back());
    }
    std::shared_ptr<MiningRefreshInfo> LastMining(EntityType type) { return Last<MiningRefreshInfo>(type); }
    // The shared dialog's text, or empty while it is closed.
    std::string Popup() const { return parts.dialog->IsOpenedSelf() ? parts.text->term() : std::string(); }

    Halvo::Testing::Scenario scenario;
    TablesTest::SampleInventory sample;
    Data::SaveLoad saved;
    StoreStatisticsModel statistics;
    // Order matters from here: `ui` is added to `root` and `parts` is built on it, and members are
    // initialised in the order of their declaration.
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    UI::Metagame::MetaGameUIController* ui = root->AddComponent<UI::Metagame::MetaGameUIController>();
    DialogTest::DialogParts parts{root};
    std::shared_ptr<UI::Metagame::GameTextSettings> texts = std::make_shared<UI::Metagame::GameTextSettings>();
    std::shared_ptr<IAP::Testing::TestHost> iap = std::make_shared<IAP::Testing::TestHost>();
    std::map<EntityType, std::vector<std::shared_ptr<BaseRefreshInfo>>> pushed;
    // Declared last and so destroyed first, before the members it holds plain pointers to.
    std::unique_ptr<BuildingsController> controller;
};

} // namespace Metagame::Buildings::Testing
