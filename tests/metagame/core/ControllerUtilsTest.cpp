/*
 * Checks upgrading, creating, card refreshing, unlocking and redraw marking on an inventory fed by
 * a small hand-made catalogue. The fixture installs an event recorder and then sets up the
 * inventory; a test puts counts or flags in place, calls a ControllerUtils function, and reads
 * back the counts or the recorded reports. Reading the reports empties the recorder, so a test
 * that checks them drains it after its preparation and reads it once after the call.
 */
#include "metagame/core/ControllerUtils.h"

#include "data/inventory/Inventory.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/ICreatableItem.h"
#include "data/tables/MiningBuildingItem.h"
#include "platform/engine/Application.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/TestWorld.h"
#include "tests/metagame/core/CatalogueStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Metagame {
namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::EquipmentItem;
using MetagameTablesData::InventoryItems::GameItem;
using MetagameTablesData::InventoryItems::ICreatableItem;
using MetagameTablesData::InventoryItems::InventoryItem;
using MetagameTablesData::InventoryItems::ItemData;
using MetagameTablesData::InventoryItems::MiningBuildingItem;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// A laboratory-like row: made for a fixed gold price.
class MadeRow final : public ItemData, public ICreatableItem {
public:
    explicit MadeRow(std::int32_t gold)
        : _gold(gold) {}
    Price GetPrice() const override { return Price(PriceCurrency(CurrencyType::Gold, _gold)); }

private:
    std::int32_t _gold;
};

// A small catalogue: the upgrade currencies, one card currency with three swords it opens, a bomb, a potion and a
// mine.
Testing::CatalogueStandIn Catalogue() {
    Testing::CatalogueStandIn tables;
    tables.Add("gold", ItemType::CurrencyGold);
    // Upgrade prices name herbage and metal too.
    tables.Add("herbage", ItemType::CurrencyHerbage);
    tables.Add("metal", ItemType::CurrencyMetal);
    tables.Add("player_level", ItemType::CurrencyPlayerLevel);
    tables.Add("sword_cards", ItemType::CurrencyAleshaSwordCards);
    // Three levels each, paying 10, 20 and 30 gold per level; their cards follow one another.
    for (int sword = 0; sword < 3; ++sword) {
        GameItem& item = tables.Add("sword_" + std::to_string(sword), ItemType::AleshaWeaponItem);
        for (int level = 0; level < 3; ++level) {
            auto& row = tables.AddRow(item, std::make_unique<EquipmentItem>());
            row.SetUpgradeCostGold(10 * (level + 1));
            // Gives thresholds of 2, 10 and 20, the same at every level. With the amount of 5
            // below, the swords need 7, 15 and 25 cards.
            row.SetBeforeAmountCards(sword == 0 ? 2 : 10 * sword);
            row.SetAmountCards(5);
        }
    }
    tables.AddRow(tables.Add("bomb", ItemType::BombItem), std::make_unique<MadeRow>(4));
    tables.AddRow(tables.Add("potion", ItemType::PotionItem), std::make_unique<MadeRow>(3));
    GameItem& mine = tables.Add("mine", ItemType::MetalBuilding);
    // The rows cost 100 and 101, so the gold paid shows which row was used: a mine at level 1 pays
    // 101.
    for (int level = 0; level < 2; ++level)
        tables.AddRow(mine, std::make_unique<MiningBuildingItem>()).SetUpgradeCostGold(100 + level);
    return tables;
}

// Members are built from top to bottom, so model has to stay above inventory, which is constructed
// from it. They are destroyed in reverse, inventory first.
class ControllerUtilsTest : public ::testing::Test {
protected:
    ControllerUtilsTest() {
        // Installed before Initialization, so that reports made during setup go to the recorder
        // too.
        received = Halvo::Testing::RecordingBackEnd::Install();
        inventory.Initialization(progress, tables, upgrades, storyline, research, nullptr);
        // Throws away the reports from setup, so a test starts with an empty list.
        Reports();
    }

    // Dereferences without a check, so the id has to be one the catalogue holds.
    InventoryItem& Entry(const std::string& id) { return *inventory.GetItem(id); }
    // Sets an absolute count by adding the difference, which is negative when more is held: with
    // 17 held and 10 wanted it adds -7.
    void Hold(const std::string& id, std::int32_t count) { Entry(id).Add(count - Entry(id).Count()); }
    // The reports dispatched since the last call.
    std::vector<Halvo::Testing::ReportedEvent> Reports() {
        // The tick comes before the read, so that reports sent out during it are part of the
        // result.
        world.Tick();
        auto events = std::move(*received);
        // A moved-from vector has no promised contents, so it is emptied explicitly before the
        // recorder fills it again.
        received->clear();
        return events;
    }
    // The reason of the one earn report of an item since the last call.
    std::string EarnReason(const std::string& id) {
        std::vector<std::string> reasons;
        for (const auto& event : Reports())
            if (event.name == "earn_item" && event.Get<std::string>("ItemID") == id)
                reasons.push_back(event.Get<std::string>("Reason"));
        // Any number of reports other than one gives a text such as "<0 reports>", which equals no
        // expected reason and shows the count when the comparison fails.
        return reasons.size() == 1 ? reasons.front() : "<" + std::to_string(reasons.size()) + " reports>";
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> received;
    Testing::CatalogueStandIn tables = Catalogue();
    Inventory::InventoryModel model;
    GameProgressModel progress;
    UpgradeStatisticsModel upgrades;
    StorylineStatisticsModel storyline;
    Laboratory::ResearchModel research;
    Inventory::Inventory inventory{model};
};

// An item's count serves as its level and picks the row. At level 1, sword_0 pays the second row's
// 20 gold, so 1000 becomes 980 and the level becomes 2.
TEST_F(ControllerUtilsTest, UpgradePaysTheCurrentLevelsRowAndRaisesTheLevelByOne) {
    struct Case {
        std::string id;
        std::int32_t level;
        std::int32_t paid;
        std::string reason;
    };
    const Case cases[] = {{"sword_0", 0, 10, "UpgradeEquipmentItem"},
                          {"sword_0", 1, 20, "UpgradeEquipmentItem"},
                          // Past the last row the last row's price still applies.
                          {"sword_0", 5, 30, "UpgradeEquipmentItem"},
                          {"mine", 1, 101, "UpgradeProductionItem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " at level " + std::to_string(c.level));
        Hold("gold", 1000);
        Hold(c.id, c.level);
        // Drops any reports caused by the two holds, since EarnReason has to find the upgrade's
        // report alone.
        Reports();
        ControllerUtils::UpgradeItem(tables, inventory, c.id);
        EXPECT_EQ(Entry("gold").Count(), 1000 - c.paid);
        EXPECT_EQ(Entry(c.id).Count(), c.level + 1);
        EXPECT_EQ(EarnReason(c.id), c.reason);
    }
}

TEST_F(ControllerUtilsTest, UpgradeShortOfMoneyOrOfAnUnknownItemChangesNothing) {
    // One gold short of sword_0's first row, which costs 10. The three calls below share this
    // state, so the counts checked at the end cover them all.
    Hold("gold", 9);
    ControllerUtils::UpgradeItem(tables, inventory, "sword_0");
    // No item has this id, and the catalogue's GetGameItem answers null for it.
    ControllerUtils::UpgradeItem(tables, inventory, "nothing");
    // Made items have no upgrade row.
    ControllerUtils::UpgradeItem(tables, inventory, "bomb");
    EXPECT_EQ(Entry("gold").Count(), 9);
    EXPECT_EQ(Entry("sword_0").Count(), 0);
    EXPECT_EQ(Entry("bomb").Count(), 0);
}

TEST_F(ControllerUtilsTest, CreateReportsABombOrAPotionAndAddsTheCount) {
    struct Case {
        std::string id;
        std::int32_t price;
        std::string reason;
    };
    for (const Case& c : {Case{"bomb", 4, "CreateBombItem"}, Case{"potion", 3, "CreatePotionItem"}}) {
        SCOPED_TRACE(c.id);
        Hold("gold", 100);
        Reports();
        // The price covers the whole call and not each piece: five bombs cost 4 gold, not 20, and
        // leave 96.
        ControllerUtils::CreateItem(tables, inventory, c.id, 5);
        EXPECT_EQ(Entry(c.id).Count(), 5);
        EXPECT_EQ(Entry("gold").Count(), 100 - c.price);
        EXPECT_EQ(EarnReason(c.id), c.reason);
    }
    // Equipment is not made.
    ControllerUtils::CreateItem(tables, inventory, "sword_0", 1);
    // The potion left 97 gold, more than any sword row costs, so lack of money is not what keeps
    // this count at zero.
    EXPECT_EQ(Entry("sword_0").Count(), 0);
}

// An opened sword's need is its threshold plus its amount, and the held cards are raised to the
// largest need but not lowered to it: 9 stays 9 when 7 would do. The swords count only up to the
// first locked one, so with sword_0 locked the opened sword_1 adds nothing and 3 cards stay 3.
TEST_F(ControllerUtilsTest, RefresherRaisesCardsOnlyForOpenedItemsBeforeTheFirstLockedOne) {
    struct Case {
        const char* name;
        bool firstOpened;
        bool secondOpened;
        std::int32_t cards;
        std::int32_t expected;
    };
    // sword_0 needs 2 + 5 cards, sword_1 10 + 5.
    const Case cases[] = {{"an opened item needing more", true, false, 3, 7},
                          {"enough held already", true, false, 9, 9},
                          {"both opened: the larger need", true, true, 3, 15},
                          {"behind a locked item", false, true, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one inventory, so both flags and the card count are set again for each
        // of them.
        Entry("sword_0").SetOpened(c.firstOpened);
        Entry("sword_1").SetOpened(c.secondOpened);
        Hold("sword_cards", c.cards);
        ControllerUtils::RefreshCurrencyCards(tables, inventory, &Entry("sword_cards"),
                                              tables.GetGameItem("sword_cards"));
        EXPECT_EQ(Entry("sword_cards").Count(), c.expected);
    }
}

// The count has to pass the threshold of 10 strictly: 8 + 4 makes 12, and the grant of 5 makes it
// 17. Starting at 10 or 12 grants nothing, and neither does landing exactly on 10 from 6.
TEST_F(ControllerUtilsTest, AddingCardsAcrossAnOpenedItemsThresholdGrantsItsCards) {
    // sword_1 is opened with its threshold at 10 and an amount of 5.
    Entry("sword_1").SetOpened(true);
    // As a pre-operation action the refresh works from the count held before the add and the
    // amount in info. The returned handle is kept in a local so that the registration lasts
    // through the loop.
    auto hook = inventory.RegisterPreOperationActionByItemTypeScoped(
        Inventory::InventoryOperationType::Add, ItemType::CurrencyAleshaSwordCards,
        [this](const BaseCounterInfo& info) { ControllerUtils::RefreshCurrencyCards(tables, inventory, info); });
    struct Case {
        std::int32_t held;
        std::int32_t added;
        std::int32_t expected;
    };
    for (const Case& c : {Case{8, 4, 17}, Case{10, 4, 14}, Case{12, 4, 16}, Case{6, 4, 10}}) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.added));
        Hold("sword_cards", c.held);
        // Goes through the inventory, where the action is registered, whereas Hold changes the
        // entry directly.
        inventory.AddItem("sword_cards", c.added, Reason::OpenChestItems);
        EXPECT_EQ(Entry("sword_cards").Count(), c.expected);
    }
    // Other counter events are not adds of cards.
    ControllerUtils::RefreshCurrencyCards(tables, inventory, IncrementCounterInfo(ItemType::CurrencyGold, 50, {}));
    EXPECT_EQ(Entry("sword_cards").Count(), 10);
}

TEST_F(ControllerUtilsTest, UnlockSetsTheFlagAndReportsTheItemWithThePlayerLevel) {
    // The count of this item is what the unlock report gives as PlayerLevel.
    Hold("player_level", 7);
    Reports();
    ControllerUtils::UnlockItem(inventory, "bomb", Reason::UpgradePlayerHelperItem);
    EXPECT_TRUE(Entry("bomb").Unlock());
    std::vector<Halvo::Testing::ReportedEvent> unlocks;
    for (const auto& event : Reports())
        if (event.name == "unlock_item")
            unlocks.push_back(event);
    // Stops the test when the number is wrong, because the lines below index the first element.
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0].Get<std::int32_t>("PlayerLevel"), 7);
    EXPECT_EQ(unlocks[0].Get<std::string>("ItemID"), "bomb");
    EXPECT_EQ(unlocks[0].Get<std::string>("Version"), "0.0.8");
}

TEST_F(ControllerUtilsTest, SetModifiedRedrawsEveryItemOfTheType) {
    std::vector<std::string> redrawn;
    inventory.RegisterRefrefreshByItemType(ItemType::AleshaWeaponItem,
                                           [&](InventoryItem* entry, GameItem*) { redrawn.push_back(entry->ID()); });
    // Runs any redraws still due from setup and forgets them, so the list compared at the end
    // holds only what followed SetModified.
    inventory.RefreshItems();
    redrawn.clear();
    ControllerUtils::SetModified(tables, inventory, ItemType::AleshaWeaponItem);
    inventory.RefreshItems();
    // Each sword appears once, in the order the catalogue added them.
    EXPECT_EQ(redrawn, (std::vector<std::string>{"sword_0", "sword_1", "sword_2"}));
}

} // namespace
} // namespace Metagame
