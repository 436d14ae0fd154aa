#include "metagame/store/StoreController.h"
#include "metagame/store/Registration.h"
#include "metagame/store/StoreWindowStandIn.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/StoreModel.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/CurrencyBuyInfo.h"
#include "data/views/FillStorageProductViewInfo.h"
#include "data/views/StoreMarketProductViewInfo.h"
#include "data/views/StoreProductViewInfo.h"
#include "data/views/TimeGetInfo.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/INoSpaceInStoragePopup.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using Inventory::InventoryItemSet;
using MetagameTablesData::ItemsPackData;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Chests::StateChest;
using Runtime::TimeSpan;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// The chest-opening window: records each set it is opened with.
class OpeningRecorder final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IChestOpeningWindow {
public:
    void Open(std::shared_ptr<InventoryItemSet> itemSet) override { opened.push_back(std::move(itemSet)); }
    // The callback is dropped and not run, so nothing that should follow the closing of the window
    // happens in these tests.
    void Open(std::shared_ptr<InventoryItemSet> itemSet, std::function<void()>) override {
        opened.push_back(std::move(itemSet));
    }
    std::vector<std::shared_ptr<InventoryItemSet>> opened;
};

// The storage-full pop-up: records the building shown and keeps the go-on action.
class StoragePopupRecorder final : public Engine::Component,
                                   public UI::Metagame::Windows::MainWindow::INoSpaceInStoragePopup {
public:
    // Despite the parameter's name, running this action goes on with the purchase, so it is kept
    // for the test to call as the player's answer.
    void Open(EntityType entityType, std::function<void()> cancel) override {
        shown.push_back(entityType);
        proceed = std::move(cancel);
    }
    std::vector<EntityType> shown;
    std::function<void()> proceed;
};

// The store over the sample table: the free common chest every 240 minutes in the first stash place, the rare
// chest for 90 emeralds in the second, gold packs, the herbage and metal fills for 40 emeralds in market places 3
// and 4, and real-money packs in the jeweller's places. Storages of 1000 each; 1000 emeralds.
class StoreControllerTest : public testing::Test {
protected:
    StoreControllerTest() {
        // Registration comes before the tables are loaded and the components are made. The
        // controller is left to Create, so a test can still change the state before it starts.
        RegisterTypes();
        sample.Start();
        Hold("Currency_Emerald", 1000);
        Hold("Currency_Herbage", 100);
        Hold("Currency_Metal", 100);
        // Adds an entry at zero, so that Count gives 0 and not the -1 of a missing item.
        Hold("Currency_Gold", 0);
        map = Engine::SceneObject::Create("map");
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        opening = Engine::SceneObject::Create("opening", map)->AddComponent<OpeningRecorder>();
        storage = Engine::SceneObject::Create("storage", map)->AddComponent<StoragePopupRecorder>();
        ui->SetDialogs(opening, nullptr, nullptr);
        ui->SetPopups(nullptr, storage, nullptr, nullptr);
        window = Engine::SceneObject::Create("store", map)->AddComponent<StoreWindowStandIn>();
        // The window has to be connected before Create, because the controller pushes its records
        // as it is built.
        window->SetMetagameUIController(ui);
    }
    ~StoreControllerTest() override {
        // The controller is empty when a test has already destroyed it or didn't create it.
        if (controller)
            controller->Dispose();
    }

    void Create() { controller = std::make_unique<StoreController>(tables.get(), &inventory, ui, &model); }
    // Sets an absolute amount by adding the difference: going from 1000 to 89 adds -911. This goes
    // straight to the entry, which lets a test put a currency above its storage limit.
    void Hold(const std::string& id, std::int32_t count) {
        auto* entry = inventory.GetItem(id);
        if (entry == nullptr) {
            inventory.AddItem(id, count, Reason::InitWhithZeroAmount);
            return;
        }
        entry->Add(count - entry->Count());
    }
    std::int32_t Count(const std::string& id) const {
        const auto* entry = inventory.GetItem(id);
        return entry ? entry->Count() : -1;
    }
    std::int64_t Now() const { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); }
    // Returns the purchase events since the last call. The tick lets events that are still waiting
    // arrive first. Clearing drops events of other names too, so calling it and ignoring the
    // result gives a clean start.
    std::vector<Halvo::Testing::ReportedEvent> Reported() {
        scenario.Tick();
        std::vector<Halvo::Testing::ReportedEvent> found;
        std::copy_if(received->begin(), received->end(), std::back_inserter(found),
                     [](const auto& event) { return event.name == "buy_item_in_store"; });
        received->clear();
        return found;
    }
    // Gives the newest record of the place. After a purchase a new one is pushed, so tests ask
    // again instead of keeping the old pointer.
    std::shared_ptr<StoreProductViewInfo> Chest(EntityType place) const {
        return window->Last<StoreProductViewInfo>(place);
    }
    std::shared_ptr<FillStorageProductViewInfo> Fill(EntityType place) const {
        return window->Last<FillStorageProductViewInfo>(place);
    }
    // What the set gave of an item.
    static std::int32_t Gained(const InventoryItemSet& set, const std::string& id) {
        std::int32_t gained = 0;
        for (const auto& line : set.inventoryItems)
            if (line.ItemID == id)
                gained += line.AdditionalCount;
        return gained;
    }
    // Runs the view refreshes the inventory queued, as the map's frames do.
    void Frames() {
        while (!inventory.IsItemRefreshed())
            inventory.RefreshItems();
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> received = Halvo::Testing::RecordingBackEnd::Install();
    TablesTest::SampleInventory sample;
    // A reference to the sample's pointer and not a copy, so it sees the tables that Start puts
    // there later.
    std::unique_ptr<MetagameData>& tables = sample.tables;
    Inventory::Inventory& inventory = sample.inventory;
    StoreModel model;
    Engine::SceneObject* map = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    OpeningRecorder* opening = nullptr;
    StoragePopupRecorder* storage = nullptr;
    StoreWindowStandIn* window = nullptr;
    // Declared last so that it is destroyed before the inventory, model and UI it was given.
    std::unique_ptr<StoreController> controller;
};

TEST_F(StoreControllerTest, EachRowButTheRealMoneyPacksPushesItsRecordToItsPlace) {
    Create();
    EXPECT_EQ(controller->Products().size(), 11u) << "5 chests, 4 goods packs, 2 fills; the 6 in-app rows make none";

    auto free = Chest(EntityType::StoreStashPlace_1);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Name, "store_freechest");
    // The kind of getting info tells the two ways apart: a timer for the free chest, a price for
    // the others. The casts check that the right kind was chosen.
    auto* timer = dynamic_cast<TimeGetInfo*>(free->GettingItemInfo.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->NextRefreshTicks, 0) << "a new save lets the first free chest be taken at once";
    ASSERT_NE(free->ChestFillingInfo, nullptr);
    EXPECT_EQ(free->ChestFillingInfo->ChestName, "chest_full_common");
    EXPECT_EQ(free->ChestFillingInfo->ChestButtonInfo->StateChest, StateChest::FreeChest);
    EXPECT_TRUE(free->ChestFillingInfo->ChestButtonInfo->Price.IsEmpty());

    auto rare = Chest(EntityType::StoreStashPlace_2);
    ASSERT_NE(rare, nullptr);
    auto* buy = dynamic_cast<CurrencyBuyInfo*>(rare->GettingItemInfo.get());
    ASSERT_NE(buy, nullptr);
    ASSERT_EQ(buy->Price.Currencies().size(), 1u);
    EXPECT_EQ(buy->Price.Currencies().front(), PriceCurrency(CurrencyType::Emerald, 90));
    EXPECT_EQ(rare->ChestFillingInfo->ChestButtonInfo->StateChest, StateChest::StashChest);
    // The slot and the preview must ask the same price, since either button can buy the chest.
    EXPECT_EQ(rare->ChestFillingInfo->ChestButtonInfo->Price, buy->Price);

    auto gold = window->Last<StoreMarketProductViewInfo>(EntityType::StoreMarketPlace_1);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->ItemsPackData.Items.size(), 1u);
    EXPECT_EQ(gold->ItemsPackData.Items.front().GetCount(), 1000);
    ASSERT_NE(dynamic_cast<CurrencyBuyInfo*>(gold->GettingItemInfo.get()), nullptr);
    ASSERT_NE(Fill(EntityType::StoreMarketPlace_3), nullptr);
    ASSERT_NE(Fill(EntityType::StoreMarketPlace_4), nullptr);
    EXPECT_EQ(Fill(EntityType::StoreMarketPlace_3)->Name, "store_fillherbage");

    for (EntityType jeweller :
         {EntityType::StoreJewelryPlace_1, EntityType::StoreJewelryPlace_2, EntityType::StoreJewelryPlace_3,
          EntityType::StoreJewelryPlace_4, EntityType::StoreJewelryPlace_5})
        EXPECT_EQ(window->PushCount(jeweller), 0) << static_cast<int>(jeweller);
}

// Both buttons lead to the same timer, so each way is taken through a whole cycle: take, refuse,
// wait, take again.
TEST_F(StoreControllerTest, TheFreeChestIsTakenOnceAndAgainItsMinutesLaterFromTheSlotOrThePreview) {
    struct Way {
        const char* name;
        std::function<void(const StoreProductViewInfo&)> take;
    };
    const std::vector<Way> ways = {
        {"slot button", [](const StoreProductViewInfo& info) { info.GettingItemInfo->GetItem(); }},
        {"preview button",
         [](const StoreProductViewInfo& info) { info.ChestFillingInfo->ChestButtonInfo->ButtonAction(); }},
    };
    Create();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The first way leaves the timer running. Setting the model alone is enough, even though
        // the last record still shows the old moment, because the model decides whether the chest
        // is due.
        model.FreeChestUnlockedTicks = 0;
        opening->opened.clear();
        Reported();
        const std::int32_t gold = Count("Currency_Gold");

        way.take(*Chest(EntityType::StoreStashPlace_1));
        ASSERT_EQ(opening->opened.size(), 1u);
        EXPECT_EQ(opening->opened.back()->chestLevel, 1);
        EXPECT_GT(Count("Currency_Gold"), gold) << "the common chest's gold is granted";
        EXPECT_EQ(Count("Currency_Emerald"), 1000) << "free";
        // The next moment counts from when the chest was taken, so a chest left waiting for longer
        // doesn't bring the following one any nearer.
        const std::int64_t next = Now() + TimeSpan::FromMinutes(240).Ticks();
        EXPECT_EQ(model.FreeChestUnlockedTicks, next);
        auto* timer = dynamic_cast<TimeGetInfo*>(Chest(EntityType::StoreStashPlace_1)->GettingItemInfo.get());
        EXPECT_EQ(timer->NextRefreshTicks, next) << "pushed again with the new moment";
        const auto reported = Reported();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].Get<std::string>("Reason"), "BuyFreeChestInStore");
        EXPECT_EQ(reported[0].Get<std::string>("ItemID"), "Chest_Common");

        // Both buttons are refused until the timer has run out.
        way.take(*Chest(EntityType::StoreStashPlace_1));
        // One minute short of the 240, so both buttons must still refuse without moving the stored
        // moment.
        scenario.Advance(TimeSpan::FromMinutes(239));
        Chest(EntityType::StoreStashPlace_1)->ChestFillingInfo->ChestButtonInfo->ButtonAction();
        Chest(EntityType::StoreStashPlace_1)->GettingItemInfo->GetItem();
        EXPECT_EQ(opening->opened.size(), 1u);
        EXPECT_EQ(model.FreeChestUnlockedTicks, next);

        scenario.Advance(TimeSpan::FromMinutes(1));
        way.take(*Chest(EntityType::StoreStashPlace_1));
        EXPECT_EQ(opening->opened.size(), 2u);
        EXPECT_EQ(model.FreeChestUnlockedTicks, Now() + TimeSpan::FromMinutes(240).Ticks());
    }
}

TEST_F(StoreControllerTest, AChestForEmeraldsIsChargedReportedAndShownAndRefusedWhenShort) {
    Create();
    Chest(EntityType::StoreStashPlace_2)->GettingItemInfo->GetItem();
    ASSERT_EQ(opening->opened.size(), 1u);
    // 1000 less the price of 90 is 910, plus any emeralds found in the chest.
    EXPECT_EQ(Count("Currency_Emerald"), 1000 - 90 + Gained(*opening->opened.back(), "Currency_Emerald"));
    EXPECT_EQ(opening->opened.back()->chestLevel, 3);
    auto reported = Reported();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].Get<std::string>("Reason"), "BuyChestInStore");
    EXPECT_EQ(reported[0].Get<std::string>("ItemID"), "Chest_Rare");
    EXPECT_EQ(reported[0].Get<std::int32_t>("ItemCount"), Count("Currency_Emerald")) << "the emeralds after";
    EXPECT_EQ(reported[0].Get<std::string>("Version"), "0.0.8");

    // One emerald short of the price. The refusal has to be complete: no charge, no contents, no
    // window and no event.
    Hold("Currency_Emerald", 89);
    const std::int32_t gold = Count("Currency_Gold");
    Chest(EntityType::StoreStashPlace_2)->ChestFillingInfo->ChestButtonInfo->ButtonAction();
    EXPECT_EQ(Count("Currency_Emerald"), 89);
    EXPECT_EQ(Count("Currency_Gold"), gold);
    EXPECT_EQ(opening->opened.size(), 1u);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(StoreControllerTest, AFullStorageAsksFirstNamingTheMineForMetalAndTheFarmOtherwise) {
    struct Case {
        std::int32_t herbage;
        std::int32_t metal;
        EntityType building;
    };
    // One full storage is enough to ask. When both are full the farm is named, so the mine appears
    // only if metal alone is full.
    const std::vector<Case> cases = {
        {100, 1000, EntityType::Mine},
        {1000, 100, EntityType::Ferma},
        {1000, 1000, EntityType::Ferma},
    };
    Create();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.herbage << " herbage, " << test.metal << " metal");
        Hold("Currency_Herbage", test.herbage);
        Hold("Currency_Metal", test.metal);
        // The previous case has spent emeralds, and the sums below start from 1000.
        Hold("Currency_Emerald", 1000);
        storage->shown.clear();
        opening->opened.clear();

        Chest(EntityType::StoreStashPlace_2)->GettingItemInfo->GetItem();
        ASSERT_EQ(storage->shown, std::vector<EntityType>{test.building});
        EXPECT_TRUE(opening->opened.empty());
        EXPECT_EQ(Count("Currency_Emerald"), 1000) << "nothing charged before the answer";
        // Calling an empty function would throw, so the test stops here if the pop-up was given no
        // action.
        ASSERT_TRUE(storage->proceed);
        storage->proceed();
        ASSERT_EQ(opening->opened.size(), 1u);
        // The answer completes the purchase that was held back, at the same price and with the
        // same contents as one that didn't have to ask.
        EXPECT_EQ(Count("Currency_Emerald"), 1000 - 90 + Gained(*opening->opened.back(), "Currency_Emerald"));
    }
}

TEST_F(StoreControllerTest, PacksFillUpToTheLimitAndAFillThatAddsNothingIsRefusedUncharged) {
    Create();
    Hold("Currency_Metal", 700);
    Hold("Currency_Gold", 10);
    // A count of -1 fills the item up to its limit instead of adding a fixed number. Metal goes
    // from 700 to 1000, so 300 are added, while gold simply gains its 100.
    controller->BuyItemsPack(ItemsPackData("Currency_Gold:100\nCurrency_Metal:-1\nBomb_Fire_2:-1"),
                             Price(PriceCurrency(CurrencyType::Emerald, 40)));
    EXPECT_EQ(Count("Currency_Gold"), 110);
    EXPECT_EQ(Count("Currency_Metal"), 1000) << "exactly what the storage lacked";
    EXPECT_EQ(Count("Currency_Emerald"), 960);

    struct Case {
        std::int32_t metal;
        std::int32_t shown;
        std::int32_t after;
        std::int32_t emeralds;
    };
    // The amount shown is the limit less what is held, and is not below zero: 650 gives 350, while
    // 1200 gives 0 and not -200. A fill of 0 costs nothing, and a store already over its limit
    // isn't cut back to 1000.
    const std::vector<Case> cases = {
        {650, 350, 1000, 960},
        {1000, 0, 1000, 1000},
        {1200, 0, 1200, 1000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.metal);
        Hold("Currency_Metal", test.metal);
        Hold("Currency_Emerald", 1000);
        auto fill = Fill(EntityType::StoreMarketPlace_4);
        // The amount is worked out when asked for, so it follows the new holding without a new
        // record being pushed.
        EXPECT_EQ(fill->GetItemCount(), test.shown);
        fill->GettingItemInfo->GetItem();
        EXPECT_EQ(Count("Currency_Metal"), test.after);
        EXPECT_EQ(Count("Currency_Emerald"), test.emeralds);
    }
}

TEST_F(StoreControllerTest, AFillIsPushedAgainWhenItsCurrencyOrTheStorageChanges) {
    Create();
    // Create has already pushed these places, so the test compares with the counts found here and
    // not with fixed numbers.
    const int herbage = window->PushCount(EntityType::StoreMarketPlace_3);
    const int metal = window->PushCount(EntityType::StoreMarketPlace_4);
    inventory.AddItem("Currency_Metal", 5, Reason::InitWhithZeroAmount);
    Frames();
    // A change in metal must not push the herbage fill again: each fill follows its own currency.
    EXPECT_EQ(window->PushCount(EntityType::StoreMarketPlace_3), herbage);
    EXPECT_EQ(window->PushCount(EntityType::StoreMarketPlace_4), metal + 1);
    // A change of the storage building affects both limits, so both fills are pushed, the metal
    // one for the second time.
    inventory.RefreshItemsByType(MetagameTablesData::ItemType::StorageBuilding);
    EXPECT_EQ(window->PushCount(EntityType::StoreMarketPlace_3), herbage + 1);
    EXPECT_EQ(window->PushCount(EntityType::StoreMarketPlace_4), metal + 2);

    inventory.SetStorageLimits(1000, 2000);
    // The second limit is the one for metal. The 100 held at the start and the 5 added above leave
    // 1895 to fill.
    EXPECT_EQ(Fill(EntityType::StoreMarketPlace_4)->GetItemCount(), 2000 - 105);
}

TEST_F(StoreControllerTest, AfterDisposeTheRecordsActionsAndRefreshersDoNothing) {
    Create();
    // These pointers keep the records alive beyond the controller, as a window still on screen
    // would.
    auto free = Chest(EntityType::StoreStashPlace_1);
    auto rare = Chest(EntityType::StoreStashPlace_2);
    auto fill = Fill(EntityType::StoreMarketPlace_4);
    const int pushes = window->PushCount(EntityType::StoreMarketPlace_4);
    controller->Dispose();
    // Destroying the controller as well makes sure that the actions below don't depend on it still
    // being there.
    controller.reset();
    free->GettingItemInfo->GetItem();
    free->ChestFillingInfo->ChestButtonInfo->ButtonAction();
    rare->GettingItemInfo->GetItem();
    fill->GettingItemInfo->GetItem();
    // Before Dispose this would be 900, the limit of 1000 less the 100 held.
    EXPECT_EQ(fill->GetItemCount(), 0);
    inventory.AddItem("Currency_Metal", 5, Reason::InitWhithZeroAmount);
    Frames();
    EXPECT_EQ(window->PushCount(EntityType::StoreMarketPlace_4), pushes);
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Count("Currency_Emerald"), 1000);
    // The free chest was due, so an action that still worked would have stored a new moment here.
    EXPECT_EQ(model.FreeChestUnlockedTicks, 0);
}

} // namespace
} // namespace Metagame::Store
