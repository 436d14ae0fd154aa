/*
 * Builds MetagameData assets from small JSON strings and checks what their lookups, start-up
 * linking, research scaling, writing and reloading give back. A test either reads the asset as it
 * is, with ReadAsset, or uses the fixture's Started, which also runs InitBaseData. The choice
 * matters: the item catalogue, card bands and reward links are built by start-up, while level,
 * helper and mission lookups work straight from the tables. Several checks compare addresses, to
 * show that a lookup hands out the table's own row and not a copy.
 */
#include "data/tables/MetagameData.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "tests/common/TablesTestJson.h"
#include "tests/common/TestWorld.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {
namespace {

using Events::GameEventType;
using InventoryItems::GameItem;
using TablesTest::ReadAsset;

// A component of another kind.
class Plain : public Engine::Component {};

// The start-up component: says whether the bag perk is active.
class SubscriptionsStandIn : public Engine::Component, public Data::ISubscriptionsHelper {
public:
    bool bigBag = false;
    bool HasGameBuff(GameBuffType type) const override { return type == GameBuffType::BigBag && bigBag; }
};

class MetagameDataTest : public testing::Test {
protected:
    // No content package "default" here: start-up logs that and goes on without icons.
    std::unique_ptr<MetagameData> Started(std::string_view json, Engine::Component* owner = nullptr) {
        // Reading fills the tables and InitBaseData builds the lookups from them, so the order is
        // fixed. A null owner starts the asset without a subscriptions helper.
        auto data = ReadAsset<MetagameData>(json);
        data->InitBaseData(owner);
        return data;
    }

    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    TablesTest::PriceParserStandIn prices;
};

// Each lookup has its own way of saying none, and callers depend on which: null for items, levels
// and rewards, an empty string for ids, -1 for card pools, 0 for the bomb limit, no value for a
// setting.
TEST_F(MetagameDataTest, AnAssetWithoutTablesStartsUpAndAnswersNone) {
    const auto data = Started("{}");
    EXPECT_TRUE(data->GetGameItems().empty());
    EXPECT_TRUE(data->GetInventoryItemIDs().empty());
    EXPECT_TRUE(data->GetInventoryItems().empty());
    EXPECT_EQ(data->GetGameItem("gold"), nullptr);
    EXPECT_EQ(data->ItemIdByType(ItemType::CurrencyGold), "");
    EXPECT_EQ(data->GetCardPoolID(CurrencyType::BombCards, 0), -1);
    EXPECT_EQ(data->GetPlayerLevelData(1), nullptr);
    EXPECT_EQ(data->GetLevelData(0), nullptr);
    EXPECT_EQ(data->GetRewardData(0), nullptr);
    // An event kind without rows still has its table, so this is a pointer to an empty vector;
    // null is kept for kinds outside the seven.
    ASSERT_NE(data->GetEventData(GameEventType::BigRacing), nullptr);
    EXPECT_TRUE(data->GetEventData(GameEventType::BigRacing)->empty());
    EXPECT_EQ(data->GetPlayerHelperAbilityData("owl"), nullptr);
    EXPECT_FALSE(data->IsFirstStorylineMissions(""));
    EXPECT_EQ(data->GetMaxBombCount(), 0);
    EXPECT_EQ(data->GetSettingStringParametr("Music"), std::nullopt);

    // Content loading is a second phase: InitContent ends the need for it even when given null,
    // and another InitBaseData brings the need back.
    EXPECT_TRUE(data->NeedLoadContent());
    data->InitContent(nullptr);
    EXPECT_FALSE(data->NeedLoadContent());
    EXPECT_FALSE(data->IsNotFullInitContent());
    data->InitBaseData(nullptr);
    EXPECT_TRUE(data->NeedLoadContent()) << "a new start-up asks for the map content again";
}

// A count belongs to the first pool whose running total is above it. Bomb cards 5, 0, 5 give
// totals 5, 5, 10: count 4 is in band 0, count 5 skips the empty band 1 and lands in 2, and 10 is
// past the end, so -1. Sword cards total 10, 30, 60, which puts 29 in band 1 and 59 in band 2.
TEST_F(MetagameDataTest, CardCountsFallInTheBandTheirRunningTotalReaches) {
    const auto data = Started(R"({"CardPools": [
        {"_id": "a", "_bombCards": 5, "_aleshaSwordCards": 10},
        {"_id": "b", "_bombCards": 0, "_aleshaSwordCards": 20},
        {"_id": "c", "_bombCards": 5, "_aleshaSwordCards": 30}]})");
    struct BandCase {
        CurrencyType currency;
        int count;
        int band;
    };
    // The rows have no potion column, so its totals stay 0 and even count 0 finds no band. A
    // negative count is below the first total and lands in band 0 instead of being refused.
    const BandCase cases[] = {
        {CurrencyType::BombCards, 0, 0},         {CurrencyType::BombCards, 4, 0},
        {CurrencyType::BombCards, 5, 2},         {CurrencyType::BombCards, 9, 2},
        {CurrencyType::BombCards, 10, -1},       {CurrencyType::AleshaSwordCards, 9, 0},
        {CurrencyType::AleshaSwordCards, 10, 1}, {CurrencyType::AleshaSwordCards, 29, 1},
        {CurrencyType::AleshaSwordCards, 59, 2}, {CurrencyType::AleshaSwordCards, 60, -1},
        {CurrencyType::PotionCards, 0, -1},      {CurrencyType::Gold, 0, -1},
        {CurrencyType::AleshaSwordCards, -5, 0},
    };
    for (const BandCase& c : cases) {
        EXPECT_EQ(data->GetCardPoolID(c.currency, c.count), c.band)
            << Runtime::EnumName(c.currency) << " count " << c.count;
    }
    EXPECT_EQ(data->CardTypes.size(), 14u);
    EXPECT_EQ(data->CardTypes.front(), CurrencyType::AleshaArmorCards);
    EXPECT_EQ(data->CardTypes.back(), CurrencyType::BombCards);
    EXPECT_EQ(MetagameData().GetCardPoolID(CurrencyType::BombCards, 0), -1) << "before start-up there are no bands";
}

// Start-up merges the catalogue table and the typed tables into one list keyed by id. The second
// farm row replaces the first but keeps its place ahead of Bomb. A typed row with a known id is
// linked to that item as data; mine and study have no catalogue row, so they join the end as items
// themselves.
TEST_F(MetagameDataTest, TheCatalogueHoldsTheLaterRowOfAnIdInTheFirstRowsPlace) {
    const auto data = Started(R"({"GameItemsTable": [
        {"_id": "gold", "_name": "Gold", "_itemType": 1},
        {"_id": "farm", "_name": "Old farm", "_itemType": 5},
        {"_id": "bomb", "_name": "Bomb", "_itemType": 32},
        {"_id": "farm", "_name": "Farm", "_itemType": 5},
        {"_id": "lib", "_name": "Library", "_itemType": 11012}],
        "MiningBuildingItems": [{"_id": "farm", "_name": "farm1"}, {"_id": "mine", "_name": "mine1", "_itemType": 6}],
        "ResearchItems": [{"_id": "study", "_itemType": 10005}]})");

    std::vector<std::string> names;
    for (const GameItem* item : data->GetGameItems()) {
        names.push_back(item->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Farm", "Bomb", "Library", "mine1", ""}));
    // Index 3 is the later farm row, so the address shows which one won. Its single data row comes
    // from MiningBuildingItems.
    EXPECT_EQ(data->GetGameItem("farm"), &data->GameItemsTable[3]);
    EXPECT_EQ(data->GetGameItem("farm")->ItemDataList().size(), 1u);
    EXPECT_EQ(data->GetGameItem("Farm"), nullptr) << "ids compare exactly";
    EXPECT_EQ(data->GetInventoryItemIDs(), (std::vector<std::string>{"farm", "bomb", "lib", "mine", "study"}));
    EXPECT_EQ(data->ItemIdByType(ItemType::HerbageBuilding), "farm");
    EXPECT_EQ(data->ItemIdByType(ItemType::MetalBuilding), "") << "only the catalogue table is searched";
}

// The MaxPlayerLevel setting caps the level first, then the result is clamped to the table's rows.
// With cap 30, level 45 gives row 30. Cap 0 turns level 40 into 0, which the clamp lifts to row 1.
// A cap of -1 counts as no cap, so 45 stays 45, and without the setting 77 ends at row 50.
TEST_F(MetagameDataTest, PlayerLevelsAreCappedByTheSettingAndClampedToTheTable) {
    std::string rows;
    for (int level = 1; level <= 50; ++level) {
        rows += (level > 1 ? "," : "") + std::string(R"({"_level": )") + std::to_string(level) + "}";
    }
    struct LevelCase {
        const char* cap;
        int level;
        int row;
    };
    const LevelCase cases[] = {
        {nullptr, 0, 1}, {nullptr, 1, 1}, {nullptr, -4, 1}, {nullptr, 77, 50}, {"30", 45, 30},
        {"30", 12, 12},  {"0", 1, 1},     {"0", 40, 1},     {"-1", 45, 45},
    };
    for (const LevelCase& c : cases) {
        // The setting's value is text in the asset, hence the quotes around the cap; with no cap
        // the whole table is JSON null.
        const std::string settings =
            c.cap ? std::string(R"([{"_parametrID": "MaxPlayerLevel", "_value": ")") + c.cap + "\"}]" : "null";
        const auto data =
            ReadAsset<MetagameData>(R"({"Settings": )" + settings + R"(, "PlayerLevels": [)" + rows + "]}");
        ASSERT_NE(data->GetPlayerLevelData(c.level), nullptr);
        EXPECT_EQ(data->GetPlayerLevelData(c.level)->Level(), c.row)
            << "cap " << (c.cap ? c.cap : "none") << ", level " << c.level;
    }
    EXPECT_EQ(MetagameData().GetPlayerLevelData(1), nullptr) << "an empty table has no row";
}

// Levels, rewards and event kinds are addressed by position, and an index outside the table gives
// null instead of reading past the vector.
TEST_F(MetagameDataTest, IndexedLookupsAnswerNoneOutsideTheirTables) {
    const auto data = ReadAsset<MetagameData>(R"({"Levels": [{"_id": "L1"}, {"_id": "L2"}],
        "Rewards": [{"_rewardID": "R1"}]})");
    // Slot 6 belongs to PupZemli. The field is called BigRacingEventData in every slot, so
    // GetEventData reads PupZemli's rows from it too.
    data->GameEventDataInfo[6].BigRacingEventData.resize(2);
    EXPECT_EQ(data->GetLevelData(1)->ID(), "L2");
    EXPECT_EQ(data->GetLevelData(2), nullptr);
    EXPECT_EQ(data->GetLevelData(-1), nullptr);
    EXPECT_EQ(data->GetRewardData(0)->RewardID(), "R1");
    EXPECT_EQ(data->GetRewardData(1), nullptr);
    EXPECT_EQ(data->GetEventData(GameEventType::PupZemli)->size(), 2u);
    EXPECT_EQ(data->GetEventRewardData(GameEventType::BigRacing), &data->GameEventDataInfo[0].BigRacingRewardData);
    EXPECT_EQ(data->GetEventMissionData(GameEventType::HorseOnThrone),
              &data->GameEventDataInfo[1].GameEventMissionsData);
    for (const auto outside : {GameEventType::EventsCount, static_cast<GameEventType>(-1)}) {
        EXPECT_EQ(data->GetEventData(outside), nullptr);
        EXPECT_EQ(data->GetEventRewardData(outside), nullptr);
        EXPECT_EQ(data->GetEventMissionData(outside), nullptr);
    }
}

// Two lookups run in a row and each takes the first match: the first owl row names claw, and the
// first claw row is at index 1. A helper whose ability id has no row (cat) and an unknown helper
// (dog) both end in null.
TEST_F(MetagameDataTest, HelperAbilitiesAreFoundThroughTheHelpersAbilityId) {
    const auto data = ReadAsset<MetagameData>(R"({
        "PlayerHelpers": [{"_id": "owl", "_playerHelperAbilityID": "claw"}, {"_id": "cat", "_playerHelperAbilityID": "x"},
                          {"_id": "owl", "_playerHelperAbilityID": "beak"}],
        "PlayerHelperAbilities": [{"_id": "beak"}, {"_id": "claw", "_name": "first"}, {"_id": "claw"}]})");
    EXPECT_EQ(data->GetPlayerHelperAbilityData("owl"), &data->PlayerHelperAbilities[1]);
    EXPECT_EQ(data->GetPlayerHelperAbilityData("cat"), nullptr);
    EXPECT_EQ(data->GetPlayerHelperAbilityData("dog"), nullptr);
}

// The first mission points at its level by position in Levels, so index 1 means L2. L1 belongs to
// the second mission and is refused, and level ids compare with case.
TEST_F(MetagameDataTest, TheFirstStoryMissionNamesItsLevelByStoredIndex) {
    const auto data = ReadAsset<MetagameData>(R"({"Levels": [{"_id": "L1"}, {"_id": "L2"}],
        "StorylineMissions": [{"_levelIndex": 1}, {"_levelIndex": 0}]})");
    EXPECT_TRUE(data->IsFirstStorylineMissions("L2"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "first mission:L2"));
    EXPECT_FALSE(data->IsFirstStorylineMissions("L1"));
    EXPECT_FALSE(data->IsFirstStorylineMissions("l2"));

    data->StorylineMissions.front().SetLevelIndex(5);
    EXPECT_FALSE(data->IsFirstStorylineMissions("L2")) << "a stored index outside the levels";
    data->StorylineMissions.clear();
    EXPECT_FALSE(data->IsFirstStorylineMissions("L2"));
}

// The battle limits come from the settings until a helper is present, reports the perk, and a bag
// row exists. Then the Limit of the first row of type 2 replaces the bomb and the potion limit
// alike: the 99 of type 0 and the later 50 are passed over, and 7.9 is cut to 7.
TEST_F(MetagameDataTest, TheBagPerkRaisesTheBattleLimitsOnlyWhileItIsActiveAndHasARow) {
    const char* const settings = R"("Settings": [{"_parametrID": "MaxBombCountInBattle", "_value": "3"},
        {"_parametrID": "MaxHealCountInBattle", "_value": "2"}, {"_parametrID": "EnableAdvertising", "_value": "1"}])";
    auto* helper = Engine::SceneObject::Create("GlobalData")->AddComponent<SubscriptionsStandIn>();
    const auto withRow = Started(std::string("{") + settings +
                                     R"(, "GameBuffsData": [{"_gameBuffType": 0, "_param": "Limit:99"},
                                     {"_gameBuffType": 2, "_param": "Speed:2\nLimit:7.9"},
                                     {"_gameBuffType": 2, "_param": "Limit:50"}]})",
                                 helper);
    EXPECT_EQ(withRow->GetMaxBombCount(), 3);
    EXPECT_EQ(withRow->GetMaxPotionCount(), 2);
    EXPECT_FALSE(withRow->HasGameBuff(GameBuffType::BigBag));
    helper->bigBag = true;
    EXPECT_EQ(withRow->GetMaxBombCount(), 7) << "the first bag row's limit, truncated";
    EXPECT_EQ(withRow->GetMaxPotionCount(), 7);
    EXPECT_TRUE(withRow->IsAdvertisingEnabled());

    const auto withoutRow = Started(std::string("{") + settings + "}", helper);
    EXPECT_EQ(withoutRow->GetMaxBombCount(), 3);

    // Without a helper the limit getter falls back to the setting, but asking HasGameBuff directly
    // throws, so a caller that may run without one has to allow for that.
    const auto withoutHelper = Started(std::string("{") + settings + R"(, "GameBuffsData": [{"_gameBuffType": 2}]})");
    EXPECT_EQ(withoutHelper->GetMaxPotionCount(), 2);
    EXPECT_THROW(withoutHelper->HasGameBuff(GameBuffType::BigBag), std::logic_error);
    EXPECT_FALSE(MetagameData().IsAdvertisingEnabled());

    // bigBag is still true at this point, so the drop from 7 to 3 comes from the asset noticing
    // that its helper is gone. The raw helper pointer can't be used after this line.
    Engine::Object::DestroyImmediate(&helper->sceneObject());
    EXPECT_EQ(withRow->GetMaxBombCount(), 3) << "the helper is held weakly";
}

// Null is accepted as an owner, but a component without ISubscriptionsHelper is refused, so a
// wrong hookup shows at start-up.
TEST_F(MetagameDataTest, AnOwnerThatIsNoSubscriptionsHelperIsAProgrammingError) {
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<Plain>();
    MetagameData data;
    EXPECT_THROW(data.InitBaseData(other), std::invalid_argument);
}

// A cell holds Name:value lines. Names compare with case, so limit:5 isn't a Limit. A line with an
// unreadable number is skipped and the search goes on, which is how 4.5 is found after Limit:x.
// When no line fits the result is 0.
TEST_F(MetagameDataTest, BuffParametersReadTheFirstReadableLineOfTheirName) {
    struct ParamCase {
        const char* cell;
        GameBuffParamType type;
        float value;
    };
    const ParamCase cases[] = {
        {"Speed:2\nLimit:5", GameBuffParamType::Limit, 5.0f}, {"Limit:x\nLimit:4.5", GameBuffParamType::Limit, 4.5f},
        {"limit:5", GameBuffParamType::Limit, 0.0f},          {"", GameBuffParamType::Emerald, 0.0f},
        {"Emerald:1e2", GameBuffParamType::Emerald, 100.0f},
    };
    for (const ParamCase& c : cases) {
        GameBuffData row;
        row.SetParam(c.cell);
        EXPECT_FLOAT_EQ(row.GetParam(c.type), c.value) << c.cell;
    }
    SubscriptionData subscription;
    // A buff may be written by name or by number and may carry a value after a colon: BigBag:1
    // gives BigBag and 3 gives DailyGift. The unknown word is dropped without ending the list.
    subscription.SetGameBuffsCell("BigBag:1\nNothing\n3\nFastChests");
    EXPECT_EQ(subscription.GameBuffs(),
              (std::vector<GameBuffType>{GameBuffType::BigBag, GameBuffType::DailyGift, GameBuffType::FastChests}));
}

// The price lists all four currencies even when the row leaves a column out, so herbage and metal
// appear with 0.
TEST_F(MetagameDataTest, ResearchRowsPriceFourCurrenciesAndKnowTheirKind) {
    const auto row = TablesTest::Read<InventoryItems::ResearchItem>(R"({"_gold": 5, "_scrolls": 2})");
    EXPECT_EQ(row.GetPrice(), Price({{CurrencyType::Gold, 5},
                                     {CurrencyType::Herbage, 0},
                                     {CurrencyType::Metal, 0},
                                     {CurrencyType::Scrolls, 2}}));
    using Laboratory::ResearchKindType;
    using Laboratory::ResearchType;
    const std::pair<ResearchType, ResearchKindType> kinds[] = {
        {ResearchType::GoldResearch, ResearchKindType::UpgradeModifier},
        {ResearchType::MetalResearch, ResearchKindType::UpgradeModifier},
        {ResearchType::MineWeaponAlexCard, ResearchKindType::TakeCards},
        {ResearchType::MineShouldersIlyaCard, ResearchKindType::TakeCards},
        {ResearchType::DamageBombResearch, ResearchKindType::UpgradeModifier},
        {ResearchType::Unknown, ResearchKindType::Unknown},
    };
    for (const auto& [type, kind] : kinds) {
        InventoryItems::ResearchItem research;
        research.SetResearchType(type);
        EXPECT_EQ(research.GetResearchKindType(), kind) << Runtime::EnumName(type);
    }
}

// InitBaseData is called by hand because the event reward and the stale chest must be in place
// before it links. R1 names an item with a chest row and gets that row; R2 names gold, which has
// none, and its chest becomes null; R3 names no item and is skipped, so its earlier link survives.
TEST_F(MetagameDataTest, StartUpLinksRewardChestsAndEventRewards) {
    const auto data = ReadAsset<MetagameData>(R"({
        "GameItemsTable": [{"_id": "gold", "_itemType": 1}],
        "Chests": [{"_id": "common", "_itemType": 24}],
        "Rewards": [{"_rewardID": "R1", "_chestItemID": "common"}, {"_rewardID": "R2", "_chestItemID": "gold"},
                    {"_rewardID": "R3", "_chestItemID": "nothing"}]})");
    data->GameEventDataInfo[3].BigRacingRewardData.resize(1);
    data->GameEventDataInfo[3].BigRacingRewardData[0].SetCommonReward("common");
    Chests::ChestData stale;
    data->Rewards[2].SetChestData(&stale);
    data->InitBaseData(nullptr);

    EXPECT_EQ(data->Rewards[0].GetChestData(), &data->Chests[0]);
    EXPECT_EQ(data->Rewards[1].GetChestData(), nullptr) << "an item without a chest row";
    EXPECT_EQ(data->Rewards[2].GetChestData(), &stale) << "an id naming no item leaves the chest as it was";
    EXPECT_NE(data->GameEventDataInfo[3].BigRacingRewardData[0].GetCommonRewardData(), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "\"default\" is not available"));
    EXPECT_TRUE(data->NeedLoadContent());
}

// Chest and laboratory rows hand back the very model they were given, so it has to outlive their
// use. Gold 100 reads 150 with a modifier of 1.5 and 100 again after null, so the stored mission
// amount isn't overwritten.
TEST_F(MetagameDataTest, ResearchReachesEveryRowItScales) {
    const auto data = ReadAsset<MetagameData>(R"({
        "LotteryRewards": [{"_reward": "Currency_Gold:100"}], "Chests": [{}], "LaboratoryItems": [{}],
        "StorylineMissions": [{"_rewardGold": 100}]})");
    Laboratory::ResearchModel research;
    research.GoldModifier = 1.5f;
    data->SetResearchModifier(&research);
    EXPECT_EQ(data->LotteryRewards[0].GetPrice()->Currencies()[0].Count(), 150);
    EXPECT_EQ(data->Chests[0].ResearchModel(), &research);
    EXPECT_EQ(data->LaboratoryItems[0].ResearchModel(), &research);
    EXPECT_EQ(data->StorylineMissions[0].GetRewardGold(), 150);
    data->SetResearchModifier(nullptr);
    EXPECT_EQ(data->StorylineMissions[0].GetRewardGold(), 100);
}

// Scaled amounts lose their fraction: 3 times 1.25 is 3.75 and reads 3, 7 times 2.5 is 17.5 and
// reads 17. The first and last cases give herbage and metal different modifiers, which would
// expose a swap.
TEST_F(MetagameDataTest, ChestHerbageAndMetalReadOnlyScaledByResearchRoundedDown) {
    struct ChestCase {
        float herbage;
        float metal;
        std::int32_t stored;
        std::int32_t herbageRead;
        std::int32_t metalRead;
    };
    const ChestCase cases[] = {
        {1.5f, 1.0f, 10, 15, 10},
        {1.25f, 1.25f, 3, 3, 3},
        {1.0f, 2.5f, 7, 7, 17},
    };
    for (const ChestCase& c : cases) {
        Laboratory::ResearchModel research;
        research.HerbageModifier = c.herbage;
        research.MetalModifier = c.metal;
        Chests::ChestData chest;
        chest.SetMinHerbage(c.stored);
        chest.SetMaxHerbage(2 * c.stored);
        chest.SetMinMetal(c.stored);
        chest.SetMaxMetal(2 * c.stored);
        EXPECT_EQ(chest.GetMinHerbage(), c.stored) << "no research model: the stored value";
        chest.SetResearchModifiers(&research);
        EXPECT_EQ(chest.GetMinHerbage(), c.herbageRead) << c.herbage;
        EXPECT_EQ(chest.GetMinMetal(), c.metalRead) << c.metal;
        // The maximum is doubled before scaling, so it isn't twice the minimum read: stored 3
        // gives 6 times 1.25, or 7.5, which reads 7.
        EXPECT_EQ(chest.GetMaxHerbage(), static_cast<std::int32_t>(2 * c.stored * c.herbage)) << c.herbage;
        EXPECT_EQ(chest.GetMaxMetal(), static_cast<std::int32_t>(2 * c.stored * c.metal)) << c.metal;
    }
}

// Pool cells hold Chest:chance lines. Blank lines are skipped, spaces around name and chance are
// trimmed, and a line whose chance isn't a number is logged and left out while later lines still
// count.
TEST_F(MetagameDataTest, APromoRewardPoolReadsItsDropsInCellOrder) {
    PromoDailyRewardsConfig config;
    config.SetRewardDay(2);
    config.SetRewardsPool("Chest_Rare:60\n\n Chest_Epic : 30 \nChest_Gold:lots\nChest_Legendary:10");
    // This capture hides the fixture's own and opens after the pool is set, so the error it sees
    // is logged by Drops.
    const Runtime::LogCapture log;
    EXPECT_EQ(config.Drops(), (std::vector<DropDailyConfig>{{"Chest_Rare", 60}, {"Chest_Epic", 30},
                                                           {"Chest_Legendary", 10}}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "chance 'lots' of Chest_Gold"));
}

// Chances are added up from the highest down until the total reaches the roll. Big 60 and Small 40
// give totals 60 and 100: roll 60 still takes Big and 61 takes Small, although Small comes first
// in the cell.
TEST_F(MetagameDataTest, APromoRewardRollTakesDropsByChanceHighestFirst) {
    struct Case {
        const char* pool;
        std::int32_t roll;
        std::optional<std::string> chest;
    };
    const std::vector<Case> cases{
        {"Chest_Small:40\nChest_Big:60", 0, "Chest_Big"},
        {"Chest_Small:40\nChest_Big:60", 60, "Chest_Big"},
        {"Chest_Small:40\nChest_Big:60", 61, "Chest_Small"},
        {"Chest_Small:40\nChest_Big:60", 99, "Chest_Small"},
        // Equal chances keep cell order.
        {"Chest_A:50\nChest_B:50", 50, "Chest_A"},
        {"Chest_A:50\nChest_B:50", 51, "Chest_B"},
        // Chances short of the roll: the last drop rather than no chest.
        {"Chest_A:30\nChest_B:20", 80, "Chest_B"},
        {"", 10, std::nullopt},
    };
    for (const Case& c : cases) {
        PromoDailyRewardsConfig config;
        config.SetRewardsPool(c.pool);
        const Runtime::LogCapture log;
        EXPECT_EQ(config.ChestForRoll(c.roll), c.chest) << c.pool << " at " << c.roll;
        // The error is expected exactly when no chest came out, here for the empty pool. A roll of
        // 80 against a total of 50 falls back to the last drop without it.
        EXPECT_EQ(log.Contains(Runtime::LogLevel::Error, "Did not found chest"), !c.chest) << c.pool;
    }
}

// Two generators with the same seed must stay in step for 20 draws, so GetRandomChest has to take
// its randomness from the generator passed in.
TEST_F(MetagameDataTest, APromoRewardDrawIsStableForASeed) {
    PromoDailyRewardsConfig config;
    config.SetRewardsPool("Chest_Small:40\nChest_Big:60");
    Runtime::Random first(7), second(7);
    for (int draw = 0; draw < 20; ++draw) {
        const std::optional<std::string> chest = config.GetRandomChest(first);
        ASSERT_TRUE(chest.has_value());
        EXPECT_EQ(chest, config.GetRandomChest(second));
    }
}

// Catches a table that SetResearchModifier fails to reach: each one gets a row, and each value is
// checked under its own label. A new table that scales with research needs both here.
TEST_F(MetagameDataTest, ResearchIsHandedToEveryRowKindThatScalesWithIt) {
    // Gold 100, herbage 10, bomb damage 40 wherever a row has them; a gold quest of 100 in every quest table.
    std::string events = "[";
    for (int kind = 0; kind < 7; ++kind)
        events += std::string(kind ? "," : "") + R"({"GameEventMissionsData":[{"_rewardGold":100}]})";
    events += "]";
    const std::string quest = R"([{"_questType": 11, "_questCompleteCount": 100}])";
    const auto data = ReadAsset<MetagameData>(R"({"StorylineMissions": [{"_rewardGold": 100}],
        "RaidMissions": [{"_rewardGold": 100}], "Chests": [{"_minHerbage": 10, "_maxHerbage": 10}],
        "LaboratoryItems": [{"_paramValue": 40}], "LotteryRewards": [{"_reward": "Currency_Gold:100"}],
        "DailyQuestData": )" + quest + R"(, "WeeklyQuestData": )" +
                                              quest + R"(, "StoryQuestData": )" + quest + R"(, "CalendarQuestData": )" +
                                              quest + R"(, "GameEventDataInfo": )" + events + "}");
    ASSERT_NE(data, nullptr);
    // Three different modifiers tell a wrong link from a right one: gold 100 becomes 150, herbage
    // 10 becomes 20 and bomb damage 40 becomes 50.
    Laboratory::ResearchModel research;
    research.GoldModifier = 1.5f;
    research.HerbageModifier = 2.0f;
    research.BombModifier = 1.25f;
    data->SetResearchModifier(&research);

    std::vector<std::pair<std::string, std::int32_t>> scaled = {
        {"story mission gold", data->StorylineMissions[0].GetRewardGold()},
        {"raid mission gold", data->RaidMissions[0].GetRewardGold()},
        {"chest herbage", data->Chests[0].GetMaxHerbage()},
        {"laboratory bomb damage", data->LaboratoryItems[0].GetDamageBombModifiedParamValue()},
        {"lottery gold", data->LotteryRewards[0].GetPrice()->Currencies()[0].Count()},
        {"daily quest target", data->DailyQuestData[0].QuestCompleteCount()},
        {"weekly quest target", data->WeeklyQuestData[0].QuestCompleteCount()},
        {"story quest target", data->StoryQuestData[0].QuestCompleteCount()},
    };
    for (std::size_t kind = 0; kind < data->GameEventDataInfo.size(); ++kind)
        scaled.emplace_back("event kind " + std::to_string(kind) + " mission gold",
                            data->GameEventDataInfo[kind].GameEventMissionsData[0].GetRewardGold());
    // Holds the exceptions to 150. A label not found here is checked against 150, so the keys must
    // match the labels above exactly.
    const std::map<std::string, std::int32_t> expectedOther = {{"chest herbage", 20}, {"laboratory bomb damage", 50}};
    for (const auto& [row, value] : scaled) {
        const auto other = expectedOther.find(row);
        EXPECT_EQ(value, other == expectedOther.end() ? 150 : other->second) << row;
    }
    EXPECT_EQ(data->CalendarQuestData[0].QuestCompleteCount(), 100) << "calendar quests keep their authored target";
}

// Writes, reads and writes again, then compares the two written texts. The source text can't serve
// as the yardstick, because writing adds what it left out, such as the empty
// PromoDailyRewardsConfigs table.
TEST_F(MetagameDataTest, TheAssetReadsBackAsItWasWritten) {
    const std::string events =
        R"([{"GameEventMissionsData":[{"_number":3}]},{},{},{},{},{},{"BigRacingRewardData":[{"_level":2}]}])";
    const auto data = ReadAsset<MetagameData>(R"({"GameItemsTable": [{"_id": "gold", "_name": "Gold", "_itemType": 1}],
        "MiningBuildingItems": [{"_id": "farm", "_upgradeCostGold": 10, "MiningSpeed": 2.5, "StorageLimit": 40}],
        "LaboratoryItems": [{"_id": "bomb", "_itemType": 32, "_packInfo": "Count:3"}],
        "CardPools": [{"_id": "a", "_potionCards": 4}],
        "Chests": [{"_id": "common", "_icon": "chest", "_iconHUD": "hud"}],
        "EquipingItems": [{"Equips": [{"Items": [{"_id": "sword", "_paramValue": 1.5, "_assetBundle": "w"}]}]}],
        "PlayerHelpers": [{"_id": "owl", "_rare": 2, "_currencyID": "owl_copies"}],
        "LotteryRewards": [{"_name": "gold", "_reward": "Currency_Gold:5", "_rare": 3}],
        "GameBuffsData": [{"_gameBuffType": 2, "_param": "Limit:5"}],
        "SubscriptionData": [{"ID": "vip", "GameBuffs": "BigBag"}],
        "Settings": [{"_parametrID": "MaxPlayerLevel", "_value": "30"}],
        "GameEventDataInfo": )" + events + "}");
    ASSERT_NE(data, nullptr);
    const std::string written = Runtime::ToJson(*data);
    const auto again = ReadAsset<MetagameData>(written);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Runtime::ToJson(*again), written);
    EXPECT_EQ(again->MiningBuildingItems[0].StorageLimit(), 40);
    EXPECT_EQ(again->GameEventDataInfo[0].GameEventMissionsData.size(), 1u);
    EXPECT_EQ(again->GameEventDataInfo[6].BigRacingRewardData[0].Level(), 2);
    EXPECT_NE(written.find(R"("PromoDailyRewardsConfigs":[])"), std::string::npos);

    // Parsed as plain JSON to see key names and their order. A new table changes the count of 53,
    // and one placed before Settings moves it from index 10.
    Runtime::Json document;
    ASSERT_TRUE(Runtime::ParseJson(written, document).Ok());
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys.size(), 53u) << "every table, none of the run-time fields";
    EXPECT_EQ(keys.front(), "GameItemsTable");
    EXPECT_EQ(keys[10], "Settings") << "tables keep their declaration order";
    EXPECT_EQ(keys.back(), "PromoDailyRewardsConfigs");
}

// Event tables are found by kind number, so six entries, eight entries and an object are all
// turned down. The failure comes back as false with an error text, not as an exception.
TEST_F(MetagameDataTest, AnAssetWithoutSevenEventKindsIsRefusedWithTheReason) {
    for (const char* events : {"[{},{},{},{},{},{}]", "[{},{},{},{},{},{},{},{}]", "{}"}) {
        Runtime::Json document;
        ASSERT_TRUE(Runtime::ParseJson(std::string(R"({"GameEventDataInfo": )") + events + "}", document).Ok());
        MetagameData data;
        std::string error;
        EXPECT_FALSE(Runtime::ReadValue(document, data, error)) << events;
        EXPECT_NE(error.find("expected an array of 7 event kinds"), std::string::npos) << error;
    }
    EXPECT_EQ(MetagameData().GameEventDataInfo.size(), 7u) << "a new asset has seven empty kinds";
}

// Mining rows, settings and levels are copied from the other asset, while the buff table keeps its
// row although the other one is empty. Items aren't linked again, so mine is in its table but not
// in the catalogue.
TEST_F(MetagameDataTest, ReloadTakesOverTheAuthoredTablesAndKeepsTheRest) {
    const auto data = Started(R"({"MiningBuildingItems": [{"_id": "farm"}], "GameBuffsData": [{"_gameBuffType": 1}],
        "Settings": [{"_parametrID": "A", "_value": "1"}]})");
    const auto fresher = ReadAsset<MetagameData>(R"({"MiningBuildingItems": [{"_id": "farm"}, {"_id": "mine"}],
        "GameBuffsData": [], "Settings": [{"_parametrID": "A", "_value": "2"}], "Levels": [{"_id": "L"}]})");
    // Taken before the reload: the farm item goes on pointing at this row after its table is
    // replaced, so the old rows must be kept alive or the reads below would touch freed memory.
    const InventoryItems::ItemData* linked = data->GetGameItem("farm")->GetItemData();

    data->Reload(fresher.get());
    EXPECT_EQ(data->MiningBuildingItems.size(), 2u);
    EXPECT_EQ(data->GetSettingIntParametr("A", 0), 2);
    EXPECT_EQ(data->Levels.size(), 1u);
    EXPECT_EQ(data->GameBuffsData.size(), 1u) << "buff tables stay";
    EXPECT_EQ(fresher->MiningBuildingItems.size(), 2u) << "the other copy keeps its tables";
    EXPECT_EQ(data->GetGameItem("farm")->GetItemData(), linked) << "nothing is relinked";
    EXPECT_EQ(linked->ID(), "farm") << "the linked rows stay alive";
    EXPECT_EQ(data->GetGameItem("mine"), nullptr);

    // Reloading from itself, from an object of another type or from null has to leave the tables
    // as they are.
    data->Reload(data.get());
    auto* notTables = Engine::SceneObject::Create("x");
    data->Reload(notTables);
    data->Reload(nullptr);
    EXPECT_EQ(data->MiningBuildingItems.size(), 2u);
}

} // namespace
} // namespace Metagame::MetagameTablesData
