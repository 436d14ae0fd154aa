/*
 * Checks what a chest gives, from whole chests down to single currency, pool and card draws, and
 * what it costs to open one early. The fixture's tests start the sample tables, sometimes with
 * edited rows, move inventory counts to where a rule changes and compare the entries put into an
 * InventoryItemSet. Draws come from one shared random generator, so a test that depends on them
 * seeds it right before the call, as one extra draw would shift those after it. The price tests
 * need no tables and use plain numbers or a fixed clock.
 */
#include "data/chests/ChestUtils.h"

#include "core/time/GameDateTime.h"

#include "data/inventory/Inventory.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"
#include "tests/common/SampleTables.h"
#include "tests/common/TablesTestJson.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Chests {
namespace {

using Inventory::InventoryItemSet;
using Inventory::OpenChestItemInfo;
using Inventory::OpenChestItemType;
using Inventory::StorageFillType;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Chests::CardFilterType;
using MetagameTablesData::Chests::ChestData;
using MetagameTablesData::Chests::ChestPoolData;
using MetagameTablesData::Chests::ChestPoolSetData;

// Makes one row of a pool. Rows with the same pool id form one pool, and their order in the table
// decides the result, because weights are summed from the first row on.
ChestPoolData PoolRow(std::string pool, std::string set, std::int32_t weight) {
    ChestPoolData row;
    row.SetPoolID(std::move(pool));
    row.SetSetID(std::move(set));
    row.SetSetWeight(weight);
    return row;
}

// The seed whose first draw in [0, span) is `wanted`, so a test can place the pool's draw exactly.
std::uint32_t SeedDrawing(std::int32_t span, std::int32_t wanted) {
    // Each seed gets a fresh generator, so the value compared is that seed's first draw. The upper
    // end of Range is excluded, so wanted must lie between 0 and span - 1 for a seed to exist.
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        Runtime::Random probe(seed);
        if (probe.Range(0, span) == wanted) {
            return seed;
        }
    }
    // Records a failure without stopping the test, which then goes on with seed 0 but is already
    // marked as failed.
    ADD_FAILURE() << "no seed draws " << wanted << " of " << span;
    return 0;
}

// The sample tables, freshly imported so that a test may edit rows before start-up, and a new player's inventory
// over them with roomy storages.
class ChestUtilsTest : public testing::Test {
protected:
    // Comes first in each test of the fixture, before tables or inventory is used. Edits to rows
    // are passed in here so that they are in place before start-up.
    void Start(const std::function<void(MetagameData&)>& edit = {}) { sample.Start(edit); }
    // Sets a currency to an exact count by adding the difference, which may be negative: going
    // from 1000 to 999 adds -1. The assertion leaves this helper only; the calling test continues.
    void Hold(CurrencyType currency, std::int32_t count) {
        auto* entry = inventory.GetItemByCurrencyType(currency);
        ASSERT_NE(entry, nullptr) << Runtime::EnumName(currency);
        entry->Add(count - entry->Count());
    }
    // A chest row of the tables, edited in place.
    static ChestData& Row(MetagameData& data, const std::string& id) {
        // Iterates by reference, since the caller's setters must change the row in the table and
        // not a copy.
        for (ChestData& row : data.Chests) {
            if (row.ID() == id) {
                return row;
            }
        }
        // A misspelled id stops the test here, where a quiet return would let it run on unedited
        // tables.
        throw std::logic_error("no chest row " + id);
    }
    // Draws cards into an empty set after seeding the shared generator, which AddItemFromCardPool
    // uses without taking one as an argument. The same seed, tables and counts therefore give the
    // same cards.
    InventoryItemSet Cards(std::int32_t total, std::int32_t kinds, CardFilterType filter, std::uint32_t seed = 7) {
        Runtime::Random::Shared().InitState(seed);
        InventoryItemSet set;
        ChestUtils::AddItemFromCardPool(*tables, inventory, total, kinds, filter, set);
        return set;
    }
    // Reduces a set to its amounts in the order of its entries, so a test can compare the split
    // without naming the cards.
    static std::vector<std::int32_t> Amounts(const InventoryItemSet& set) {
        std::vector<std::int32_t> amounts;
        for (const OpenChestItemInfo& item : set.inventoryItems) {
            amounts.push_back(item.AdditionalCount);
        }
        return amounts;
    }

    // Members are built in this order and destroyed in reverse: the world and the data root exist
    // before the sample inventory and outlive it. The two references below must stay after sample,
    // as they bind to its members.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    TablesTest::SampleInventory sample;
    // Refers to the pointer and not to the tables behind it, so it stays valid if sample puts
    // another table set there.
    std::unique_ptr<MetagameData>& tables = sample.tables;
    Inventory::Inventory& inventory = sample.inventory;
};

TEST_F(ChestUtilsTest, AChestGivesItsContentsInOrderWithEachRangeDrawnUpperEndExcluded) {
    Start();
    // Several seeds are used so that the optional ticket entry and both pool results have a chance
    // to appear.
    for (std::uint32_t seed : {1u, 2u, 3u, 40u}) {
        Runtime::Random::Shared().InitState(seed);
        InventoryItemSet set;
        ChestUtils::GenerateChestItemSet(*tables, inventory, "Chest_Rare", set);

        // The same draws in the same order; the exact gold draws nothing.
        Runtime::Random expected(seed);
        // A range of 2 to 5 gives 2, 3 or 4. These lines must stay in this order, since each draw
        // moves the generator on for the next.
        const int emeralds = expected.Range(2, 5);
        const int scrolls = expected.Range(2, 6);
        // Gives 0 or 1. A 0 adds no entry, but the draw has still been used up, so the herbage
        // draw after it is the same in both cases.
        const int tickets = expected.Range(0, 2);
        const int herbage = expected.Range(80, 160);
        const int metal = expected.Range(80, 160);
        const int pool = expected.Range(0, 100);
        std::vector<std::pair<ItemType, int>> wanted = {
            {ItemType::CurrencyGold, 350}, {ItemType::CurrencyEmerald, emeralds}, {ItemType::CurrencyScrolls, scrolls}};
        if (tickets >= 1) {
            wanted.push_back({ItemType::CurrencyLotteryTickets, tickets});
        }
        wanted.push_back({ItemType::CurrencyHerbage, herbage});
        wanted.push_back({ItemType::CurrencyMetal, metal});
        // The draw runs from 0 to 99: 60 still picks the potions and 61 is the first to pick the
        // bombs. Both bundles hold 3 pieces.
        wanted.push_back({pool <= 60 ? ItemType::PotionItem : ItemType::BombItem, 3});

        EXPECT_EQ(set.chestLevel, 3);
        EXPECT_EQ(set.chestIcon, "icon_chest_rare");
        // The lengths must match before the loop below indexes the set; the three card entries
        // follow after all the others.
        ASSERT_EQ(set.inventoryItems.size(), wanted.size() + 3) << "seed " << seed << ": and three card kinds";
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            EXPECT_EQ(set.inventoryItems[index].ItemType, wanted[index].first) << "seed " << seed << " #" << index;
            EXPECT_EQ(set.inventoryItems[index].AdditionalCount, wanted[index].second)
                << "seed " << seed << " #" << index;
            EXPECT_EQ(set.inventoryItems[index].InvItemType, OpenChestItemType::Item);
        }
        const std::vector<std::int32_t> all = Amounts(set);
        // 25 cards over three kinds: 8 each leaves one over, which goes to the first kind.
        EXPECT_EQ(std::vector<std::int32_t>(all.end() - 3, all.end()), (std::vector<std::int32_t>{9, 8, 8}));
    }
}

TEST_F(ChestUtilsTest, UnknownIdsAndRowsOutsideTheCatalogueLeaveTheSetUntouched) {
    Start();
    // The first id names nothing at all, the second names an item that is not a chest.
    for (const char* id : {"No_Such_Chest", "Currency_Gold"}) {
        InventoryItemSet set;
        // A preset level shows whether the set was written to, which the default value might hide.
        set.chestLevel = 9;
        ChestUtils::GenerateChestItemSet(*tables, inventory, id, set);
        EXPECT_EQ(set.chestLevel, 9) << id;
        EXPECT_TRUE(set.inventoryItems.empty()) << id;
    }
}

TEST_F(ChestUtilsTest, ACurrencyRangeBelowOneAddsNothing) {
    Start();
    for (std::uint32_t seed = 1; seed < 30; ++seed) {
        Runtime::Random::Shared().InitState(seed);
        InventoryItemSet set;
        // With the upper end excluded, 0 to 1 can only draw 0, and an amount below one adds no
        // entry.
        ChestUtils::AddCurrencyToSet(*tables, inventory, CurrencyType::Emerald, 0, 1, set);
        // Equal ends mean an exact amount, here 5, although a range that excludes its upper end
        // would hold no value.
        ChestUtils::AddCurrencyToSet(*tables, inventory, CurrencyType::Scrolls, 5, 5, set);
        ChestUtils::AddCurrencyToSet(*tables, inventory, CurrencyType::Gold, 5, 10, set);
        // The scrolls are therefore entry 0 and the gold entry 1.
        ASSERT_EQ(set.inventoryItems.size(), 2u) << "0 to 1 gives no emeralds";
        EXPECT_EQ(set.inventoryItems[0].AdditionalCount, 5);
        EXPECT_GE(set.inventoryItems[1].AdditionalCount, 5);
        EXPECT_LE(set.inventoryItems[1].AdditionalCount, 9) << "the upper end is never drawn";
        EXPECT_EQ(set.inventoryItems[1].ItemID, "Currency_Gold");
    }
}

TEST_F(ChestUtilsTest, FullStoragesGiveNoHerbageOrMetalAndCheckSpaceNamesTheStorageThatMatters) {
    Start([](MetagameData& data) {
        // Both ends go to 0, so the chest can give no metal and a full metal storage no longer
        // matters to it.
        Row(data, "Chest_Common").SetMaxMetal(0);
        Row(data, "Chest_Common").SetMinMetal(0);
        Row(data, "Chest_Uncommon").SetMaxHerbage(0);
        Row(data, "Chest_Uncommon").SetMinHerbage(0);
    });
    // One combination of storage states and a chest, with the answer expected from CheckSpace. A
    // single full storage is reported only if the chest gives that resource. With both full the
    // answer is AllFull, even for a chest that gives just one of them, and an unknown chest counts
    // as NotFull.
    struct SpaceCase {
        bool herbageFull;
        bool metalFull;
        const char* chest;
        StorageFillType space;
    };
    // Common gives herbage only, Uncommon metal only, Rare both.
    const SpaceCase cases[] = {
        {false, false, "Chest_Rare", StorageFillType::NotFull},
        {true, false, "Chest_Rare", StorageFillType::HerbageFull},
        {true, false, "Chest_Common", StorageFillType::HerbageFull},
        {true, false, "Chest_Uncommon", StorageFillType::NotFull},
        {false, true, "Chest_Rare", StorageFillType::MetalFull},
        {false, true, "Chest_Common", StorageFillType::NotFull},
        {false, true, "Chest_Uncommon", StorageFillType::MetalFull},
        {true, true, "Chest_Common", StorageFillType::AllFull},
        {true, true, "Chest_Uncommon", StorageFillType::AllFull},
        {true, true, "No_Such_Chest", StorageFillType::NotFull},
    };
    for (const SpaceCase& c : cases) {
        // The storages hold 1000, so 999 is the highest count that still has room and 1000 the
        // lowest that is full.
        Hold(CurrencyType::Herbage, c.herbageFull ? 1000 : 999);
        Hold(CurrencyType::Metal, c.metalFull ? 1000 : 999);
        EXPECT_EQ(ChestUtils::CheckSpace(*tables, inventory, c.chest), c.space)
            << c.chest << " herbage full " << c.herbageFull << " metal full " << c.metalFull;

        InventoryItemSet set;
        // Opens the rare chest whatever chest the case names, because it gives both resources and
        // so shows each storage's effect.
        ChestUtils::GenerateChestItemSet(*tables, inventory, "Chest_Rare", set);
        bool herbage = false;
        bool metal = false;
        for (const OpenChestItemInfo& item : set.inventoryItems) {
            herbage = herbage || item.ItemType == ItemType::CurrencyHerbage;
            metal = metal || item.ItemType == ItemType::CurrencyMetal;
        }
        // One free unit is enough for the entry to appear; a full storage removes it.
        EXPECT_EQ(herbage, !c.herbageFull);
        EXPECT_EQ(metal, !c.metalFull);
    }
}

TEST_F(ChestUtilsTest, ThePoolPicksTheFirstRowWhoseRunningWeightReachesTheDraw) {
    Start([](MetagameData& data) {
        // In "Even" the running weights are 50 and 100, so a draw of 50 takes the first row and 51
        // the second. In "ZeroFirst" they are 0 and 10: a draw of 0 already reaches the row of
        // weight 0, and a draw of 1 goes to the next one.
        data.ChestPools = {PoolRow("Even", "Set_Potions_Small", 50), PoolRow("Even", "Set_Bombs_Small", 50),
                           PoolRow("ZeroFirst", "Set_Mixed", 0), PoolRow("ZeroFirst", "Set_Bombs_Small", 10),
                           PoolRow("Other", "Set_Potions_Big", 100)};
    });
    auto* potion = dynamic_cast<MetagameTablesData::InventoryItems::LaboratoryItem*>(
        tables->GetGameItem("Potion_Heal_1")->GetItemData());
    ASSERT_NE(potion, nullptr);
    // Gives the potion a sprite of its own, so the check below compares against a known object.
    potion->SetIconLowSprite(Engine::Render::Sprite::Create(nullptr, {0, 0, 4, 4}));

    // A pool, the sum of its weights, the draw to force and the items that must come out. The span
    // has to equal the weight sum, since the seed is searched for that range.
    struct PoolCase {
        const char* pool;
        std::int32_t span;
        std::int32_t draw;
        std::vector<std::string> items;
    };
    const PoolCase cases[] = {
        {"Even", 100, 0, {"Potion_Heal_1"}},   {"Even", 100, 50, {"Potion_Heal_1"}},
        {"Even", 100, 51, {"Bomb_Fire_1"}},    {"ZeroFirst", 10, 0, {"Potion_Heal_2", "Bomb_Fire_2"}},
        {"ZeroFirst", 10, 1, {"Bomb_Fire_1"}},
    };
    for (const PoolCase& c : cases) {
        // The pool's draw has to be the first one after seeding, as the seed was chosen by its
        // first value alone.
        Runtime::Random::Shared().InitState(SeedDrawing(c.span, c.draw));
        InventoryItemSet set;
        ChestUtils::AddItemFromChestPool(*tables, inventory, c.pool, set);
        std::vector<std::string> items;
        for (const OpenChestItemInfo& item : set.inventoryItems) {
            items.push_back(item.ItemID);
        }
        EXPECT_EQ(items, c.items) << c.pool << " draw " << c.draw;
        if (items == std::vector<std::string>{"Potion_Heal_1"}) {
            EXPECT_EQ(set.inventoryItems[0].Sprite, potion->IconLowSprite()) << "the laboratory row's low icon";
            EXPECT_EQ(set.inventoryItems[0].AdditionalCount, 3);
        }
    }
    InventoryItemSet none;
    ChestUtils::AddItemFromChestPool(*tables, inventory, "", none);
    EXPECT_TRUE(none.inventoryItems.empty()) << "no pool, no bundle";
}

TEST_F(ChestUtilsTest, CardsSplitPerKindInDrawOrderAndAZeroDrawStillTakesItsKind) {
    Start();
    struct SplitCase {
        std::int32_t total;
        std::int32_t kinds;
        std::vector<std::int32_t> amounts;
    };
    // 10 over 3 gives 4, 3, 3: the remainder goes to the earliest kinds. 2 over 3 leaves nothing
    // for the third kind, which is still listed with 0. With no kinds asked for, the 5 cards give
    // no entries.
    const SplitCase cases[] = {{10, 3, {4, 3, 3}}, {2, 3, {1, 1, 0}}, {25, 3, {9, 8, 8}}, {5, 0, {}}};
    for (const SplitCase& c : cases) {
        const InventoryItemSet set = Cards(c.total, c.kinds, CardFilterType::All);
        EXPECT_EQ(Amounts(set), c.amounts) << c.total << " over " << c.kinds;
        for (std::size_t i = 0; i < set.inventoryItems.size(); ++i) {
            EXPECT_EQ(set.inventoryItems[i].InvItemType, OpenChestItemType::Card);
            // Compares each entry with those before it, so every pair is covered once.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(set.inventoryItems[i].ItemID, set.inventoryItems[j].ItemID) << "a kind is given once";
            }
        }
    }
}

TEST_F(ChestUtilsTest, AHeroFilterLeavesThatHerosSwordArmourAndShoulderCards) {
    Start();
    for (std::uint32_t seed : {1u, 5u, 9u}) {
        // The number of kinds is lowered before the split: 12 over 3 gives 4 each, where 12 over 4
        // would have given 3.
        const InventoryItemSet set = Cards(12, 4, CardFilterType::Dobrynya, seed);
        ASSERT_EQ(set.inventoryItems.size(), 3u) << "four kinds lowered to three";
        std::vector<std::string> ids;
        for (const OpenChestItemInfo& item : set.inventoryItems) {
            ids.push_back(item.ItemID);
            EXPECT_EQ(item.AdditionalCount, 4);
        }
        // The order of the kinds depends on the seed, so the ids are sorted before they are
        // compared.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::string>{"Currency_DobrynyaArmorCards", "Currency_DobrynyaShouldersCards",
                                                 "Currency_DobrynyaSwordCards"}));
    }
    struct FilterCase {
        CardFilterType filter;
        CurrencyType currency;
        bool passes;
    };
    // Bracelet cards pass with no filter but fail under their own hero's, and potion and bomb
    // cards belong to no hero.
    const FilterCase filters[] = {
        {CardFilterType::All, CurrencyType::AleshaBraceletsCards, true},
        {CardFilterType::Alesha, CurrencyType::AleshaSwordCards, true},
        {CardFilterType::Alesha, CurrencyType::IlyaSwordCards, false},
        {CardFilterType::Ilya, CurrencyType::IlyaShouldersCards, true},
        {CardFilterType::Alesha, CurrencyType::AleshaBraceletsCards, false},
        {CardFilterType::Dobrynya, CurrencyType::PotionCards, false},
        {CardFilterType::Dobrynya, CurrencyType::BombCards, false},
    };
    for (const FilterCase& c : filters) {
        EXPECT_EQ(ChestUtils::CheckFilter(c.filter, c.currency), c.passes)
            << Runtime::EnumName(c.filter) << " " << Runtime::EnumName(c.currency);
    }
}

TEST_F(ChestUtilsTest, TheLeastAdvancedBandIsDrawnFirstAndCardsFittingNoBandAreLost) {
    Start([](MetagameData& data) {
        // Only Alesha's sword and armour cards are offered, in bands of 5, 10 and 20.
        data.CardPools = TablesTest::Read<std::vector<MetagameTablesData::Chests::CardPoolData>>(R"([
            {"_id": "a", "_aleshaSwordCards": 5, "_aleshaArmorCards": 5},
            {"_id": "b", "_aleshaSwordCards": 10, "_aleshaArmorCards": 10},
            {"_id": "c", "_aleshaSwordCards": 20, "_aleshaArmorCards": 20}])");
    });
    struct BandCase {
        std::int32_t count;
        std::int32_t band;
    };
    // The band sizes add up to upper ends of 5, 15 and 35. A count equal to an end belongs to the
    // next band, so 4 is in band 0, 5 in band 1 and 15 in band 2; 35 is past the last and gives
    // -1.
    for (const BandCase& c : {BandCase{0, 0}, {4, 0}, {5, 1}, {14, 1}, {15, 2}, {34, 2}, {35, -1}}) {
        EXPECT_EQ(tables->GetCardPoolID(CurrencyType::AleshaSwordCards, c.count), c.band) << c.count;
    }

    // 20 sword cards lie in band 2 and 2 armour cards in band 0.
    Hold(CurrencyType::AleshaSwordCards, 20);
    Hold(CurrencyType::AleshaArmorCards, 2);
    // Repeated over seeds, because a single one could give this order by chance.
    for (std::uint32_t seed = 1; seed < 12; ++seed) {
        const InventoryItemSet set = Cards(6, 2, CardFilterType::All, seed);
        ASSERT_EQ(set.inventoryItems.size(), 2u);
        EXPECT_EQ(set.inventoryItems[0].ItemID, "Currency_AleshaArmorCards") << "band 0 before band 2";
        EXPECT_EQ(set.inventoryItems[1].ItemID, "Currency_AleshaSwordCards");
    }

    // Now the sword cards fit no band and armour is the one kind left. 6 cards over 2 kinds makes
    // shares of 3; armour gets the first, and the second share is not passed on to it.
    Hold(CurrencyType::AleshaSwordCards, 35);
    const InventoryItemSet lost = Cards(6, 2, CardFilterType::All);
    EXPECT_EQ(Amounts(lost), (std::vector<std::int32_t>{3})) << "the second draw finds no band: its cards are lost";
}

TEST_F(ChestUtilsTest, CardsGoToTheFirstItemWhoseCardRangeHoldsTheCount) {
    Start();
    // Two swords: the first needs 0+10 cards, the second 10+20.
    inventory.AddItem("Alesha_Weapon_2", 0,
                      MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
    auto* second = dynamic_cast<MetagameTablesData::InventoryItems::EquipmentItem*>(
        tables->GetGameItem("Alesha_Weapon_2")->GetItemData());
    ASSERT_NE(second, nullptr);
    // The second sword now covers counts from 10 up to 29, so the 12 cards held below fall into
    // its range and not into the first sword's.
    second->SetBeforeAmountCards(10);
    second->SetAmountCards(20);
    Hold(CurrencyType::AleshaSwordCards, 12);
    // Armour and shoulders past every band: only the sword cards can be drawn.
    Hold(CurrencyType::AleshaArmorCards, 210);
    Hold(CurrencyType::AleshaShouldersCards, 210);

    const InventoryItemSet set = Cards(4, 1, CardFilterType::Alesha);
    ASSERT_EQ(set.inventoryItems.size(), 1u);
    const OpenChestItemInfo& item = set.inventoryItems[0];
    EXPECT_EQ(item.ItemID, "Currency_AleshaSwordCards");
    EXPECT_EQ(item.ItemType, ItemType::CurrencyAleshaSwordCards);
    EXPECT_EQ(item.AdditionalCount, 4);
    // Progress counts from the start of the item's range: 12 held minus the 10 before it is 2, out
    // of 20. The 4 cards just drawn are not included.
    EXPECT_EQ(item.CurCount, 2);
    EXPECT_EQ(item.MaxCount, 20);
    EXPECT_EQ(item.ProdItemID, "Alesha_Weapon_2");
    EXPECT_EQ(item.ProdItemType, ItemType::AleshaWeaponItem);
}

TEST(ChestPriceTest, OpenNowPricesDropOneEmeraldPerStep) {
    // Time left in seconds, price in emeralds per minute, and the seconds until the price next
    // changes.
    struct StepCase {
        float seconds;
        float perMinute;
        float wait;
    };
    // One emerald lasts 60 / perMinute seconds. 125 s at 2 a minute has steps of 30 s and 5 s left
    // of the current one; exactly 120 s starts a full step of 30. At 120 a minute the step of 0.5
    // s is raised to 1 s, but the wait is never longer than the time left, hence 0.5 for 0.5 s.
    const StepCase cases[] = {
        {125, 2, 5},   {120, 2, 30},  {3570, 0.5f, 90},  {3480, 0.5f, 120}, {90, 0.25f, 90},
        {125, 120, 1}, {125, 240, 1}, {0.5f, 120, 0.5f}, {0, 2, 0},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(ChestUtils::GetRefreshPriceSeconds(c.seconds, c.perMinute), c.wait)
            << c.seconds << " s at " << c.perMinute << " a minute";
    }
    // The time is in minutes here, and the price is rounded down: 59.99 at 0.5 is 29.995, which
    // gives 29.
    EXPECT_EQ(ChestUtils::CalculationOpenChestPrice(60.0, 0.5f), 30);
    EXPECT_EQ(ChestUtils::CalculationOpenChestPrice(59.99, 0.5f), 29);
}

TEST(ChestPriceTest, TheLivePriceFollowsTheTimeLeftAndClosesOnceFree) {
    Runtime::TimeZone::FixedScope zone(Runtime::TimeSpan::FromHours(3));
    // With the clock fixed, time passes only through Advance, so the waits can be compared
    // exactly.
    Runtime::SystemClock::Fixed clock(Runtime::DateTime(2026, 12, 30, 9, 0, 0, Runtime::DateTimeKind::Utc));
    const std::int64_t unlock =
        Halvo::Core::TimeUtils::GameDateTime::Now().Ticks() + Runtime::TimeSpan::FromMinutes(59.5).Ticks();
    std::vector<std::string> calls;
    // A free price may have no entries, and front() on an empty list is not allowed, so that case
    // is answered with 0 first.
    const auto count = [](const Price& price) { return price.IsEmpty() ? 0 : price.Currencies().front().Count(); };
    const auto step = [&] {
        return ChestUtils::PriceRefresh(
            unlock, 0.5f, [&](const Price& price) { calls.push_back("refresh " + std::to_string(count(price))); },
            [&](const Price& price) { calls.push_back("buy " + std::to_string(count(price))); },
            [&] { calls.push_back("close"); });
    };
    // 59.5 minutes at 0.5 is 29.75, so the price is 29. It holds until 58 minutes are left, which
    // is 90 s away.
    EXPECT_FLOAT_EQ(step(), 90.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh 29", "buy 29"}));
    clock.Advance(Runtime::TimeSpan::FromSeconds(90));
    // Exactly 58 minutes are left, the start of a new step of 120 s.
    EXPECT_FLOAT_EQ(step(), 120.0f);
    clock.Advance(Runtime::TimeSpan::FromMinutes(57));
    calls.clear();
    // One minute at 0.5 rounds down to 0: the price is offered once more as 0, the view closes
    // without a refresh, and the 0 returned means no further wait.
    EXPECT_FLOAT_EQ(step(), 0.0f) << "one minute left at half an emerald is free";
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 0", "close"}));
    clock.Advance(Runtime::TimeSpan::FromMinutes(5));
    calls.clear();
    // Empty callbacks are allowed for refresh and buy here, since a time already passed calls
    // neither.
    EXPECT_FLOAT_EQ(ChestUtils::PriceRefresh(unlock, 0.5f, nullptr, nullptr, [&] { calls.push_back("close"); }), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"})) << "a passed time only closes";
}

} // namespace
} // namespace Metagame::Chests
