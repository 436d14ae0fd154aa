/*
 * Checks how the inventory redraws its entries: SetModified queues them, RefreshItems draws them
 * through callbacks registered by item type, and IsItemRefreshed tells whether the queue is empty.
 * The fixture initializes the inventory, discards the start-up reports and registers a recording
 * callback for five item types, so the order and number of draws can be read from one list. The
 * last test uses the plain inventory fixture instead and follows a level-up into the analytics
 * events it sends.
 */
#include "InventoryTestSupport.h"

#include "core/time/GameDateTime.h"

namespace Metagame::Inventory::Testing {
namespace {

class RefreshTest : public InventoryTest {
protected:
    void SetUp() override {
        InitQuiet();
        for (ItemType type : {ItemType::CurrencyGold, ItemType::CurrencyEmerald, ItemType::BombItem,
                              ItemType::PotionItem, ItemType::TournamentChest}) {
            inventory.RegisterRefrefreshByItemType(type, [this](InventoryItem* entry, auto* item) {
                // The entry is null for a catalogue item the player does not hold; the "none:"
                // prefix keeps such a draw apart from that of a held entry.
                drawn.push_back(entry == nullptr ? "none:" + item->ID() : entry->ID());
            });
        }
    }

    std::vector<std::string> drawn;
};

TEST_F(RefreshTest, TheQueueDrainsThirtyAFrame) {
    // With `false` the same entry may queue again and again, so one id is enough to fill the queue
    // with 75 draws: 30 + 30 + 15.
    for (int time = 0; time < 75; ++time) {
        inventory.SetModified(&Entry("Currency_Gold"), false);
    }
    for (std::size_t expected : {30u, 60u, 75u}) {
        EXPECT_FALSE(inventory.IsItemRefreshed());
        inventory.RefreshItems();
        EXPECT_EQ(drawn.size(), expected);
    }
    EXPECT_TRUE(inventory.IsItemRefreshed());
}

TEST_F(RefreshTest, AllEntriesQueueWithTheCurrencyEntriesLast) {
    // The currencies are mixed in between the others on purpose: Bomb, Gold, Potion, Emerald must
    // come out as Bomb, Potion, Gold, Emerald, each group keeping its own order.
    inventory.SetModified(std::vector<InventoryItem*>{&Entry("Bomb_Fire_1"), &Entry("Currency_Gold"),
                                                      &Entry("Potion_Heal_1"), &Entry("Currency_Emerald")});
    inventory.RefreshItems();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Bomb_Fire_1", "Potion_Heal_1", "Currency_Gold", "Currency_Emerald"}));
}

TEST_F(RefreshTest, OnlyOnceQueuesAnIdOnce) {
    // The second argument decides about duplicates: two calls with `true` give one draw, two calls
    // with `false` give two.
    inventory.SetModified("Currency_Gold", true);
    inventory.SetModified("Currency_Gold", true);
    inventory.SetModified(&Entry("Bomb_Fire_1"), false);
    inventory.SetModified(&Entry("Bomb_Fire_1"), false);
    inventory.RefreshItems();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Currency_Gold", "Bomb_Fire_1", "Bomb_Fire_1"}));
}

TEST_F(RefreshTest, ARefreshQueuedWhileDrainingRunsWhenItLandsInTheFirstThirty) {
    bool queuedAgain = false;
    // This callback joins the one from SetUp for the same type: the emerald entry still lands in
    // `drawn`, so registering adds and does not replace.
    inventory.RegisterRefrefreshByItemType(ItemType::CurrencyEmerald, [&](InventoryItem*, auto*) {
        if (!queuedAgain) {
            queuedAgain = true;
            inventory.SetModified("Bomb_Fire_1", false);
        }
    });
    inventory.SetModified("Currency_Emerald", false);
    // One call draws both: the emerald callback queues the bomb in the middle of the drain, and
    // the same call still picks it up as its second entry.
    inventory.RefreshItems();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Currency_Emerald", "Bomb_Fire_1"}));
    EXPECT_TRUE(inventory.IsItemRefreshed());
}

TEST_F(RefreshTest, ARefreshByTypeDrawsEveryCatalogueItemOfTheTypeAtOnce) {
    inventory.AddItem("Chest_Tournament_Silver", 1, Reason::TakeTournamentReward);
    // No RefreshItems follows, so the three draws come straight from this call, and items without
    // an entry are drawn too.
    inventory.RefreshItemsByType(ItemType::TournamentChest);
    EXPECT_EQ(drawn, (std::vector<std::string>{"none:Chest_Tournament_Gold", "Chest_Tournament_Silver",
                                               "none:Chest_Tournament_Bronze"}));
    EXPECT_TRUE(inventory.IsItemRefreshed());
}

TEST_F(RefreshTest, AHerosEquipmentQueuesByHero) {
    std::vector<std::string> equipment;
    // The callback reads the entry without a null check, so it suits only draws of held equipment.
    // Alesha's weapon is registered so that a draw for the wrong hero would show in the list.
    for (ItemType type :
         {ItemType::IlyaWeaponItem, ItemType::IlyaArmorItem, ItemType::IlyaShouldersItem, ItemType::AleshaWeaponItem}) {
        inventory.RegisterRefrefreshByItemType(type,
                                               [&](InventoryItem* entry, auto*) { equipment.push_back(entry->ID()); });
    }
    inventory.SetModified(HeroType::Ilya);
    inventory.SetModified(HeroType::All);
    inventory.RefreshItems();
    EXPECT_EQ(equipment.size(), 6u);
    for (const std::string& id : equipment) {
        // A match at position 0 means the id starts with "Ilya_"; this must hold even after the
        // call with HeroType::All.
        EXPECT_EQ(id.rfind("Ilya_", 0), 0u) << id;
    }
}

TEST_F(RefreshTest, BeforeTheFirstInitializationNothingIsQueuedOrReported) {
    InventoryModel fresh;
    fresh.Items().push_back(std::make_shared<InventoryItem>("Currency_Gold", 1));
    // This inventory works on `fresh` and never gets its Initialization call. The amount still
    // changes, 1 + 5 = 6, while the queue and the analytics stay empty.
    Inventory early(fresh);
    early.AddItem("Currency_Gold", 5, Reason::EarnInMission);
    EXPECT_EQ(fresh.CountById("Currency_Gold"), 6);
    EXPECT_TRUE(early.IsItemRefreshed());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(InventoryTest, ALevelUpReportsTheWholeHoldingAndTheUpgradeSpending) {
    // The start time is set before initialization; 1.5 days back is expected as a PlayTime of 1.5,
    // and the tolerance of 0.01 days leaves about 14 minutes.
    progress.SetStartedGameTime(Halvo::Core::TimeUtils::GameDateTime::Now() - Runtime::TimeSpan::FromDays(1.5));
    InitQuiet();
    inventory.Equip("Alesha_Weapon_1");
    Hold("Currency_AleshaSwordCards", 4);
    // Only gold and metal are spent, and only on one building, so the herbage event and the other
    // parameters must come out as zeros.
    upgrades.AddStatistics(ItemType::MetalBuilding,
                           Price(std::vector<PriceCurrency>{{CurrencyType::Gold, 70}, {CurrencyType::Metal, 9}}));
    inventory.AddItem("Currency_PlayerLevel", 1, Reason::LevelUp);

    const std::vector<Reported> events = Drain();
    // One level-up event and three upgrade events; the assertion stops the test here because the
    // code below indexes up to events[3].
    ASSERT_EQ(events.size(), 4u);
    const Reported& level = events[0];
    EXPECT_EQ(level.name, "player_level_up");
    EXPECT_EQ(level.Get<std::int32_t>("PlayerLevel"), 2);
    EXPECT_EQ(level.Get<std::string>("Reason"), "LevelUp");
    EXPECT_EQ(level.Get<std::int32_t>("Gems"), 30);
    EXPECT_EQ(level.Get<std::int32_t>("Gold"), 300);
    EXPECT_EQ(level.Get<std::int32_t>("ChestCommon"), 1);
    EXPECT_EQ(level.Get<std::int32_t>("BombCount"), 3);
    EXPECT_EQ(level.Get<std::int32_t>("PotionCount"), 3);
    EXPECT_EQ(level.Get<std::int32_t>("StorageLevel"), 0);
    EXPECT_FLOAT_EQ(level.Get<float>("AleshaPower"), 30.0f);
    EXPECT_FLOAT_EQ(level.Get<float>("IlyaPower"), 0.0f);
    EXPECT_NEAR(level.Get<float>("PlayTime"), 1.5f, 0.01f);
    EXPECT_EQ(level.Get<std::int32_t>("CardCount"), 4);
    EXPECT_EQ(level.Get<std::string>("Version"), "0.0.8");
    EXPECT_EQ(level.parameters.size(), 23u);

    const std::vector<std::pair<std::string, std::int32_t>> upgradesSent = {{"player_level_up_upgrade_gold", 70},
                                                                            {"player_level_up_upgrade_metal", 9},
                                                                            {"player_level_up_upgrade_herbage", 0}};
    for (std::size_t index = 0; index < upgradesSent.size(); ++index) {
        const Reported& event = events[index + 1];
        EXPECT_EQ(event.name, upgradesSent[index].first);
        // Each currency's event carries the same 14 parameters, with zero where nothing was spent,
        // so a missing name is told apart from a zero amount.
        EXPECT_EQ(event.parameters.size(), 14u);
        EXPECT_EQ(event.Get<std::int32_t>("MetalBuilding"), upgradesSent[index].second);
        EXPECT_EQ(event.Get<std::int32_t>("IlyaShouldersItem"), 0);
        EXPECT_TRUE(event.parameters.contains("HerbageBuilding"));
        EXPECT_FALSE(event.parameters.contains("GemsBuilding"));
    }
}

} // namespace
} // namespace Metagame::Inventory::Testing
