/*
 * Drives an Inventory through the InventoryTest fixture and checks what a change leaves behind in
 * four places: the entry's count in the shared model, the hooks registered for its operation and
 * item type, the refresh queue, and the reported events. Tests start with Init, or with InitQuiet
 * when the reports of the starting items would get in the way, then change items and compare the
 * outcome. Drain hands over the events reported so far, so its place in a test decides which
 * changes it covers. The last test leaves the fixture aside and saves, reads and optimizes a bare
 * InventoryModel.
 */
#include "InventoryTestSupport.h"

#include "platform/runtime/Json.h"

#include <functional>

namespace Metagame::Inventory::Testing {
namespace {

using Counted = std::vector<std::tuple<ItemType, std::int32_t, Reason>>;

// Registers a hook on (operation, item type) that writes what it is told into `seen`.
Inventory::CounterAction Counter(Counted& seen) {
    // The hook keeps a reference to `seen`, so that vector has to live as long as the hook can
    // still run. Casting to a reference throws std::bad_cast when the info is not an
    // IncrementCounterInfo, which fails the test instead of recording a wrong entry.
    return [&seen](const BaseCounterInfo& info) {
        const auto& increment = dynamic_cast<const IncrementCounterInfo&>(info);
        seen.emplace_back(increment.ItemType, increment.Count, increment.Reason);
    };
}

TEST_F(InventoryTest, ANewPlayerGetsTheTableEntriesTheStartingItemsAndFixedCurrencyEntries) {
    Init();

    // These counts are a new player's starting values. The -1 differs from both expected counts,
    // so a fallback answer could not pass for a real one.
    EXPECT_EQ(Count("Currency_Gold"), 300);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Emerald, -1), 30);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::PlayerLevel, -1), 1);
    ASSERT_NE(inventory.GetItem("Helper_Owl"), nullptr) << "an item the inventory always keeps";
    EXPECT_EQ(Count("Helper_Owl"), 0);
    ASSERT_NE(inventory.GetItemByCurrencyType(CurrencyType::DarkCrystals), nullptr) << "a currency with an item";
    // Removability decides what happens at 0: a removable entry is deleted when it is emptied, and
    // a currency entry has to stay so that lookups by type keep finding it.
    for (CurrencyType currency : {CurrencyType::Gold, CurrencyType::ChestCommon, CurrencyType::Scrolls}) {
        ASSERT_NE(inventory.GetItemByCurrencyType(currency), nullptr);
        EXPECT_FALSE(inventory.GetItemByCurrencyType(currency)->Removable()) << Runtime::EnumName(currency);
    }
    EXPECT_EQ(inventory.GetItemByCurrencyType(CurrencyType::Unknown), nullptr);
    EXPECT_TRUE(inventory.IsInited);

    // The player level ends at 1, yet the first report carries 0, because the starting items are
    // added before the currency map that the level is read through is filled. Swapping those two
    // steps during initialization would change the reported level.
    const std::vector<Reported> events = Drain();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().name, "earn_item");
    EXPECT_EQ(events.front().Get<std::string>("Reason"), "TakeOnStart");
    EXPECT_EQ(events.front().Get<std::int32_t>("PlayerLevel"), 0) << "the currency map comes after the start items";
}

TEST_F(InventoryTest, ASavedPlayerKeepsItsEntriesAndGetsOnlyTheMissingOnesEmpty) {
    // An entry that is in the model before Init marks the player as a saved one. Gold therefore
    // stays at 7 instead of becoming 300, and the entries that are missing are added with a count
    // of 0.
    model.Items().push_back(std::make_shared<InventoryItem>("Currency_Gold", 7));
    Init();
    EXPECT_EQ(Count("Currency_Gold"), 7);
    EXPECT_EQ(Count("Currency_Emerald"), 0);
    ASSERT_NE(inventory.GetItem("Building_Library"), nullptr);
    EXPECT_TRUE(Drain().empty()) << "no starting items, no reports";
}

TEST_F(InventoryTest, ARestartClearsEverythingAndTheNextInitializationStartsANewPlayer) {
    InitQuiet();
    inventory.AddItem("Currency_Gold", 700, Reason::FromDebugPanel);
    inventory.SetModified("Currency_Gold", false);
    // Clear empties the model as well as the lookup by currency type. The empty model is what
    // makes the Init below treat the player as new: gold comes back as 300, not as the 1000 (300 +
    // 700) held before.
    inventory.Clear();
    EXPECT_FALSE(inventory.IsInited);
    EXPECT_TRUE(model.Items().empty());
    EXPECT_EQ(inventory.GetItemByCurrencyType(CurrencyType::Gold), nullptr);
    EXPECT_TRUE(inventory.IsItemRefreshed());

    Init();
    EXPECT_EQ(Count("Currency_Gold"), 300) << "the starting items again";
}

TEST_F(InventoryTest, EarningAndSpendingRunTheHooksOnceAndReportWithTheirReasons) {
    InitQuiet();
    Counted added, removed;
    inventory.RegisterPreOperationActionByItemType(OperationType::Register, InventoryOperationType::Add,
                                                   ItemType::CurrencyGold, Counter(added));
    inventory.RegisterPreOperationActionByItemType(OperationType::Register, InventoryOperationType::Remove,
                                                   ItemType::CurrencyGold, Counter(removed));

    // One change goes in by entry and the other by ID, and both have to reach the hooks. Gold goes
    // from 300 to 350, then 1000 are asked for and the count stops at 0. The hook and the
    // statistics are still told the requested 1000, not the 350 that were really there.
    inventory.AddItem(&Entry("Currency_Gold"), 50, Reason::EarnInMission);
    inventory.RemoveItem("Currency_Gold", 1000, Reason::SpendInMission);

    EXPECT_EQ(added, (Counted{{ItemType::CurrencyGold, 50, Reason::EarnInMission}}));
    EXPECT_EQ(removed, (Counted{{ItemType::CurrencyGold, 1000, Reason::SpendInMission}}));
    EXPECT_EQ(Count("Currency_Gold"), 0) << "never below 0";
    EXPECT_NE(inventory.GetItem("Currency_Gold"), nullptr) << "a currency entry is not removable";
    ASSERT_EQ(storyline.ChangeStats.size(), 1u) << "only the spending is counted";
    EXPECT_EQ(storyline.ChangeStats[0],
              ChangeStatistics(ChangeType::Spend, "Currency_Gold", 1000, Reason::SpendInMission));

    const std::vector<Reported> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "earn_item");
    EXPECT_EQ(events[0].Get<std::string>("ItemID"), "Currency_Gold");
    EXPECT_EQ(events[0].Get<std::int32_t>("ItemCount"), 50);
    EXPECT_EQ(events[0].Get<std::string>("Reason"), "EarnInMission");
    EXPECT_EQ(events[0].Get<std::int32_t>("PlayerLevel"), 1);
    // The total is the count after the change: 300 + 50 = 350 here, and 0 for the spending below.
    // The report therefore has to be built once the new count is in place.
    EXPECT_EQ(events[0].Get<std::int32_t>("ItemTotalCount"), 350);
    EXPECT_EQ(events[0].Get<std::string>("ItemType"), "CurrencyGold");
    EXPECT_EQ(events[0].Get<std::string>("Version"), "0.0.8");
    EXPECT_EQ(events[1].name, "spend_item");
    EXPECT_EQ(events[1].Get<std::int32_t>("ItemTotalCount"), 0);
}

TEST_F(InventoryTest, EmeraldsReportAsGemsAndUnreportedTypesSendNothing) {
    InitQuiet();
    inventory.AddItem("Currency_Emerald", 5, Reason::BuyIAPInStore);
    inventory.RemoveItem("Currency_Emerald", 2, Reason::BuySpeedup);
    // The scrolls are added like the others, but their type has no event, so three changes leave
    // two reports. The emerald events replace the usual item events and do not come on top of
    // them.
    inventory.AddItem("Currency_Scrolls", 5, Reason::Researched);
    const std::vector<Reported> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "earn_gems");
    EXPECT_EQ(events[1].name, "spend_gems");
}

// Every change path refuses a negative amount: nothing changes, is created, hooked, queued or reported.
TEST_F(InventoryTest, ANegativeCountChangesNothingOnAnyPath) {
    InitQuiet();
    Counted seen;
    for (auto operation : {InventoryOperationType::Add, InventoryOperationType::Remove}) {
        inventory.RegisterPreOperationActionByItemType(OperationType::Register, operation, ItemType::CurrencyGold,
                                                       Counter(seen));
    }
    // Each lambda looks its entry up only when it is run, and the name tells which path broke an
    // expectation. The last case differs from the others: its chest has no entry yet, so it takes
    // the creating path, and a refusal shows as an unchanged number of entries.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"add entry", [&] { inventory.AddItem(&Entry("Currency_Gold"), -5, Reason::FromDebugPanel); }},
        {"add by id", [&] { inventory.AddItem("Currency_Gold", -5, Reason::FromDebugPanel); }},
        {"remove entry", [&] { inventory.RemoveItem(&Entry("Currency_Gold"), -5, Reason::FromDebugPanel); }},
        {"remove by id", [&] { inventory.RemoveItem("Currency_Gold", -5, Reason::FromDebugPanel); }},
        {"fix count", [&] { inventory.FixCountItem(&Entry("Currency_Gold"), -5, Reason::FixAmountCards); }},
        {"give", [&] { inventory.GiveItem(&Entry("Currency_Gold"), -5, Reason::BuyIAPInStore); }},
        {"create by id", [&] { inventory.AddItem("Chest_Tournament_Gold", -5, Reason::TakeTournamentReward); }},
    };
    // Taken before the first case runs and compared after each one, so that an entry created by
    // mistake is blamed on the path that made it.
    const std::size_t entries = model.Items().size();
    for (const auto& [name, change] : cases) {
        change();
        EXPECT_EQ(Count("Currency_Gold"), 300) << name;
        EXPECT_EQ(model.Items().size(), entries) << name;
        EXPECT_TRUE(inventory.IsItemRefreshed()) << name;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(InventoryTest, CreatingAnEntryByIdReportsItButRunsNoHookAndQueuesNoRefresh) {
    InitQuiet();
    Counted seen;
    // The hook is in place before the first add, so its silence there comes from the creating path
    // and not from a late registration.
    inventory.RegisterPreOperationActionByItemType(OperationType::Register, InventoryOperationType::Add,
                                                   ItemType::TournamentChest, Counter(seen));
    inventory.AddItem("Chest_Tournament_Gold", 5, Reason::TakeTournamentReward);
    EXPECT_EQ(Count("Chest_Tournament_Gold"), 5);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(inventory.IsItemRefreshed());

    // The same call now finds an entry and takes the ordinary path, which runs the hook and queues
    // the view for a redraw. Only this second add is seen, although both changed the count.
    inventory.AddItem("Chest_Tournament_Gold", 1, Reason::TakeTournamentReward);
    EXPECT_EQ(seen.size(), 1u) << "the entry exists now";
    EXPECT_FALSE(inventory.IsItemRefreshed());
}

TEST_F(InventoryTest, CountsHoldAtTheIntegerLimit) {
    InitQuiet();
    // With 300 already held the sum would pass the limit by 300. Signed overflow is undefined in
    // C++, so the addition has to stop at INT32_MAX and cannot rely on wrapping around.
    inventory.AddItem("Currency_Gold", INT32_MAX, Reason::FromDebugPanel);
    EXPECT_EQ(Count("Currency_Gold"), INT32_MAX);
}

TEST_F(InventoryTest, AnEmptiedRemovableEntryIsDeletedAndItsViewStillRedrawn) {
    InitQuiet();
    inventory.AddItem("Chest_Tournament_Gold", 1, Reason::TakeTournamentReward);
    // Deletion at 0 depends on this flag, so the test sets it itself. Without it the emptied entry
    // could stay in the model, as gold does.
    Entry("Chest_Tournament_Gold").SetRemovable(true);
    std::vector<std::int32_t> drawn;
    // The refresher reads the entry after the model has dropped it, so the queue must keep the
    // entry usable until RefreshItems has run. Creating the chest queued nothing, which is why
    // exactly one redraw is expected, with the final count of 0.
    inventory.RegisterRefrefreshByItemType(ItemType::TournamentChest,
                                           [&](InventoryItem* entry, auto*) { drawn.push_back(entry->Count()); });

    inventory.RemoveItem("Chest_Tournament_Gold", 1, Reason::OpenChestItems);
    EXPECT_EQ(inventory.GetItem("Chest_Tournament_Gold"), nullptr);
    inventory.RefreshItems();
    EXPECT_EQ(drawn, std::vector<std::int32_t>{0});
}

TEST_F(InventoryTest, HooksCombinePerKeyAndOneUnregisterRemovesOneRegistration) {
    InitQuiet();
    Counted seen;
    const Inventory::CounterAction hook = Counter(seen);
    // The same hook is registered twice under one key, so a single unlock runs it twice. After one
    // unregistration the next unlock runs it once, which makes 2 + 1 = 3 calls.
    for (int time = 0; time < 2; ++time) {
        inventory.RegisterPreOperationActionByItemType(OperationType::Register, InventoryOperationType::Unlock,
                                                       ItemType::PlayerHelperItem, hook);
    }
    inventory.Unlock("Helper_Owl", Reason::UnlockItemOperation);
    EXPECT_EQ(seen.size(), 2u);
    inventory.RegisterPreOperationActionByItemType(OperationType::Unregister, InventoryOperationType::Unlock,
                                                   ItemType::PlayerHelperItem, hook);
    inventory.Unlock("Helper_Owl", Reason::UnlockItemOperation);
    EXPECT_EQ(seen.size(), 3u) << "an unlocked entry runs its hooks again";
    // The second field is the count passed to the hook. An unlock adds no items, and the hook is
    // told 0 here.
    EXPECT_EQ(std::get<1>(seen.back()), 0);
    EXPECT_TRUE(inventory.CheckUnlockItem("Helper_Owl"));

    inventory.UnregisterPreOperationActions();
    inventory.Unlock("Helper_Owl", Reason::UnlockItemOperation);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(InventoryTest, AScopedHookRunsUntilItsSubscriptionEndsAndOutlivesAClearOrTheInventory) {
    InitQuiet();
    Counted seen;
    const Inventory::CounterAction hook = Counter(seen);
    const auto unlock = [this] { inventory.Unlock("Helper_Owl", Reason::UnlockItemOperation); };
    {
        Runtime::ScopedSubscription subscription = inventory.RegisterPreOperationActionByItemTypeScoped(
            InventoryOperationType::Unlock, ItemType::PlayerHelperItem, hook);
        unlock();
        EXPECT_EQ(seen.size(), 1u);
    }
    unlock();
    EXPECT_EQ(seen.size(), 1u) << "withdrawn with its subscription";

    // A subscription from before a clear leaves the same hook registered after it alone.
    Runtime::ScopedSubscription cleared = inventory.RegisterPreOperationActionByItemTypeScoped(
        InventoryOperationType::Unlock, ItemType::PlayerHelperItem, hook);
    inventory.UnregisterPreOperationActions();
    inventory.RegisterPreOperationActionByItemType(OperationType::Register, InventoryOperationType::Unlock,
                                                   ItemType::PlayerHelperItem, hook);
    // The registration this subscription stands for went with the clear. If the reset looked only
    // for an equal hook it would take away the newer registration, and the unlock below would
    // leave the size at 1 instead of 2.
    cleared.Reset();
    unlock();
    EXPECT_EQ(seen.size(), 2u);

    // This second inventory shares the model but is not initialized, so registering a hook must
    // work without that. It is destroyed before its subscription on purpose, and the later reset
    // must not reach into the destroyed object.
    auto doomed = std::make_unique<Inventory>(model);
    Runtime::ScopedSubscription outlived =
        doomed->RegisterPreOperationActionByItemTypeScoped(InventoryOperationType::Add, ItemType::CurrencyGold, hook);
    doomed.reset();
    outlived.Reset(); // the inventory went first: nothing to withdraw
}

TEST_F(InventoryTest, AnUpgradableItemsCountIsItsLevel) {
    InitQuiet();
    const auto* item = tables.GetGameItem("Alesha_Weapon_1");
    ASSERT_NE(item, nullptr);
    Hold("Currency_Gold", 1000);
    Hold("Currency_Herbage", 1000);
    Hold("Currency_Metal", 1000);

    // The price has to be read before the upgrade: the count is the level and selects the row, so
    // afterwards the same expression would give the price of the next level. The gold part of the
    // level 0 price is 250, which takes 1000 down to 750.
    const Price price = dynamic_cast<const MetagameTablesData::InventoryItems::BaseUpgradableItem*>(
                            item->GetItemData(Count("Alesha_Weapon_1")))
                            ->GetPrice();
    ASSERT_TRUE(inventory.UpgradeItem(price, "Alesha_Weapon_1", Reason::UpgradeEquipmentItem));
    EXPECT_EQ(Count("Alesha_Weapon_1"), 1);
    EXPECT_EQ(Count("Currency_Gold"), 750);
    // Rows are indexed from 0 by level, so level 1 selects the second row.
    EXPECT_EQ(item->GetItemData(Count("Alesha_Weapon_1")), item->ItemDataList()[1]);
    ASSERT_EQ(upgrades.UpgradeStatistics.size(), 1u);
    EXPECT_EQ(upgrades.UpgradeStatistics[0].ItemType, ItemType::AleshaWeaponItem);
    EXPECT_EQ(upgrades.UpgradeStatistics[0].Price, price);

    // An empty price can be paid by anyone, and an ID outside the catalogue is still raised to
    // level 1. With no catalogue item behind it, no statistics are recorded and the size stays at
    // 1.
    ASSERT_TRUE(inventory.UpgradeItem(Price(), "Not_In_Catalogue", Reason::UpgradeEquipmentItem));
    EXPECT_EQ(Count("Not_In_Catalogue"), 1) << "the level rises";
    EXPECT_EQ(upgrades.UpgradeStatistics.size(), 1u) << "without statistics";
}

TEST_F(InventoryTest, GivingAnItemOpensItAndTopsItsCardsUpToTheFirstUpgrade) {
    InitQuiet();
    // The first row of Alesha_Weapon_2 takes its cards from before-amount b to b + amount.
    const auto* row = dynamic_cast<const MetagameTablesData::InventoryItems::ICardData*>(
        tables.GetGameItem("Alesha_Weapon_2")->GetItemData());
    ASSERT_NE(row, nullptr);
    const std::int32_t full = row->GetBeforeAmountCards() + row->GetAmountCards();
    // One card more than b is held below, so an amount above 1 is needed to leave something to top
    // up. It also separates topping up from adding: with b = 0 and an amount of 4, the 1 held card
    // becomes 4, where adding the whole amount would give 5.
    ASSERT_GT(row->GetAmountCards(), 1);
    Hold("Currency_AleshaSwordCards", row->GetBeforeAmountCards() + 1);

    inventory.GiveItem(&Entry("Alesha_Weapon_2"), 1, Reason::BuyIAPInStore);
    EXPECT_TRUE(Entry("Alesha_Weapon_2").Opened());
    EXPECT_EQ(Count("Alesha_Weapon_2"), 1);
    EXPECT_EQ(Count("Currency_AleshaSwordCards"), full);
}

TEST_F(InventoryTest, QueriesAnswerDefaultsForWhatIsMissing) {
    InitQuiet();
    EXPECT_EQ(inventory.GetItemCount(ItemType::StorageBuilding, -1), 0);
    inventory.AddItem("Chest_Tournament_Silver", 3, Reason::TakeTournamentReward);
    // A query by type looks at the first catalogue item of that type only. The 3 silver chests
    // just added do not help, and the fallback passed as the second argument comes back.
    EXPECT_EQ(inventory.GetItemCount(ItemType::TournamentChest, -1), -1) << "the first catalogue item has no entry";

    // The counts are summed over the chest types: 2 + 1 = 3 leaves a slot free, and one more makes
    // 4 and fills the last. The 3 tournament chests held since the step above are not part of the
    // 4.
    Hold("Chest_Common", 2);
    Hold("Chest_Rare", 1);
    EXPECT_TRUE(inventory.HasEmptyChestSlot());
    Hold("Chest_Legendary", 1);
    EXPECT_EQ(inventory.GetCountChests(), 4);
    EXPECT_FALSE(inventory.HasEmptyChestSlot());

    Hold("Currency_AleshaSwordCards", 2);
    Hold("Currency_IlyaShouldersCards", 3);
    Hold("Currency_AleshaBraceletsCards", 50);
    EXPECT_EQ(inventory.GetCardCount(), 5) << "bracelet cards don't count";
}

TEST_F(InventoryTest, TheStorageFillsWhenAStockReachesItsLimit) {
    InitQuiet();
    // The first limit is for herbage, the second for metal. With 450 and 100 in stock, 50 more
    // herbage or 300 more metal reaches them.
    inventory.SetStorageLimits(500, 400);
    Hold("Currency_Herbage", 450);
    Hold("Currency_Metal", 100);
    struct Case {
        std::int32_t herbage, metal;
        StorageFillType expected;
    };
    // Reaching a limit already counts as full: 450 + 49 = 499 is not full, while 450 + 50 = 500
    // is. The last case passes both limits, with 510 and 450.
    for (const Case& c : {Case{49, 0, StorageFillType::NotFull}, Case{50, 0, StorageFillType::HerbageFull},
                          Case{0, 300, StorageFillType::MetalFull}, Case{60, 350, StorageFillType::AllFull}}) {
        // The price stands for amounts about to be received here, not for a cost: they are added
        // to the stock before the comparison.
        const Price price(
            std::vector<PriceCurrency>{{CurrencyType::Herbage, c.herbage}, {CurrencyType::Metal, c.metal}});
        EXPECT_EQ(inventory.GetStorageFillType(price), c.expected) << c.herbage << " " << c.metal;
    }
}

TEST(InventoryModelTest, SavesItsEntriesAndDropsEmptyOnesOnlyWhenOptimized) {
    InventoryModel model;
    model.Items().push_back(std::make_shared<InventoryItem>("gold", 5));
    model.Items().push_back(std::make_shared<InventoryItem>("empty", 0));
    // This entry has a count of 0 like "empty" but is equipped. That is what keeps it through
    // Optimize, so that a player's equipment does not vanish from the save.
    auto equipped = std::make_shared<InventoryItem>("sword", 0);
    equipped->SetEquiped(true);
    model.Items().push_back(equipped);

    Runtime::Json json;
    Runtime::WriteValue(json, model);
    InventoryModel read;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(json, read, error)) << error;
    ASSERT_EQ(read.Items().size(), 3u);
    EXPECT_EQ(*read.Items()[2], *equipped);
    EXPECT_EQ(read.CountById("gold"), 5);

    read.Optimize();
    ASSERT_EQ(read.Items().size(), 2u);
    EXPECT_EQ(read.Items()[1]->ID(), "sword");
    // The source has no entries at all, and reading it still succeeds. The 2 entries left by
    // Optimize stay, so reading into a model that is in use does not clear it first.
    ASSERT_TRUE(Runtime::ReadValue(Runtime::Json::object(), read, error));
    EXPECT_EQ(read.Items().size(), 2u) << "a missing key keeps the entries";
}

} // namespace
} // namespace Metagame::Inventory::Testing
