/*
 * Puts to a map root the questions that the tutorial and the reward popups ask, through
 * ITutorialCheckers and IOfferRewardHelper, and compares the answers with known data. Where there
 * is a player, it is created before the scene; a test may then adjust tables or inventory, and it
 * queries the root through one of the two interfaces. Some tests also change data after the start
 * and expect the next answer to follow. The last test leaves the player out and expects a negative
 * or empty answer to each query.
 */
#include "tests/metagame/root/MapSceneTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialCheckers.h"
#include "game/tutorial/ITutorialHelper.h"
#include "metagame/core/IOfferRewardHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Tutorial::ITutorialCheckers;
using Game::Tutorial::OperationItemType;
using Metagame::EntityType;
using Metagame::IOfferRewardHelper;
using Metagame::Price;
using Metagame::PriceCurrency;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::StorylineUnlockContentData;
using MetagameRootTesting::MapSceneFixture;

class MapRootQueriesTest : public MapSceneFixture {
protected:
    // Fills in just the type and the mission, the two values the unlock tests vary; the rest of
    // the row keeps its defaults.
    static StorylineUnlockContentData Unlock(EntityType type, std::string missionID) {
        StorylineUnlockContentData row;
        row.SetEntityType(type);
        row.SetStoryMissionID(std::move(missionID));
        return row;
    }
};

TEST_F(MapRootQueriesTest, TheTutorialAndTheRewardPopupsFindTheRootOnTheObjectTheSceneNames) {
    Player({});
    Metagame::MetagameController& root = Scene();
    const Game::Tutorial::ITutorialHelper& helper = *tutorial;
    // The root inherits several interfaces, so each cast yields the address of that base within
    // the same object, and equal pointers prove that the lookup reached this very root.
    EXPECT_EQ(helper.GetTutorialCheckers(), static_cast<ITutorialCheckers*>(&root));
    EXPECT_EQ(helper.GetSceneLoadingStateRespondent(),
              static_cast<Game::Tutorial::ISceneLoadingStateRespondent*>(&root));
    EXPECT_EQ(map->GetComponent<IOfferRewardHelper>(), static_cast<IOfferRewardHelper*>(&root));
}

TEST_F(MapRootQueriesTest, AContentUnlockIsDecidedByTheFirstRowOfItsType) {
    Data::GlobalData& data = Player({"01_001_Mission", "01_002_Mission"});
    auto& rows = data.GetMetagameData()->StorylineUnlocks;
    // Later rows of the same types that would answer the other way.
    rows.push_back(Unlock(EntityType::SmithyUnlock, "never_played"));
    // An empty mission would unlock the slot, yet ChestSlot_3 is expected to stay locked because
    // an earlier row of its type names an unfinished mission.
    rows.push_back(Unlock(EntityType::ChestSlot_3, ""));
    const ITutorialCheckers& root = StartedScene(false);
    struct Case {
        EntityType type;
        bool unlocked;
    };
    // Together the rows cover each way to decide: a row without a mission, a finished mission, an
    // unfinished one, and a type that has no row. The SmithyUnlock row added above names a mission
    // that is not finished, so a search that took the last match would answer false here.
    const Case cases[] = {
        {EntityType::ChestSlot_1, true},     // no mission named
        {EntityType::SmithyUnlock, true},    // its mission finished
        {EntityType::ChestSlot_3, false},    // its mission not finished
        {EntityType::SwitchCurrency, false}, // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        EXPECT_EQ(root.IsContentUnlocked(c.type), c.unlocked);
    }
}

TEST_F(MapRootQueriesTest, TheFinishedCountIsAFloor) {
    Player({"01_001_Mission", "01_002_Mission"});
    const ITutorialCheckers& root = StartedScene(false);
    // With two missions finished, 0 and 2 are reached and 3 is not, so the comparison is "at
    // least" and includes the exact count.
    const std::pair<int, bool> cases[] = {{0, true}, {2, true}, {3, false}};
    for (const auto& [count, reached] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(root.IsStorylineMissionFinishedCount(count), reached);
    }
}

TEST_F(MapRootQueriesTest, OperationItemsAskEquipOrUnlockAndNothingElse) {
    Data::GlobalData& data = Player({});
    const ITutorialCheckers& root = StartedScene(false);
    auto* entry = data.GetInventory()->GetItem("Alesha_Weapon_1");
    ASSERT_NE(entry, nullptr);
    struct Case {
        bool equiped;
        bool unlocked;
        OperationItemType type;
        bool answer;
    };
    // For Equip and Unlock the two flags are set opposite to each other, so an answer taken from
    // the wrong flag fails. For the other operations both flags are true and the answer must still
    // be false.
    const Case cases[] = {
        {true, false, OperationItemType::Equip, true},        {false, true, OperationItemType::Equip, false},
        {false, true, OperationItemType::Unlock, true},       {true, false, OperationItemType::Unlock, false},
        {true, true, OperationItemType::Create, false},       {true, true, OperationItemType::Upgrade, false},
        {true, true, OperationItemType::Upgrade_Gems, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type) + (c.equiped ? " equiped" : "") + (c.unlocked ? " unlocked" : ""));
        // The same inventory entry is changed between queries, so the root has to read its present
        // flags and not values kept from the start.
        entry->SetEquiped(c.equiped);
        entry->SetUnlock(c.unlocked);
        EXPECT_EQ(root.CheckOperationItem("Alesha_Weapon_1", c.type), c.answer);
    }
    // An ID with no inventory entry is answered with false rather than an error.
    EXPECT_FALSE(root.CheckOperationItem("Not_An_Item", OperationItemType::Unlock));
}

TEST_F(MapRootQueriesTest, ItemIDsCurrencyAndHelpersComeFromTheCatalogueAndTheInventory) {
    Data::GlobalData& data = Player({});
    const ITutorialCheckers& root = StartedScene(false);
    EXPECT_EQ(root.GetItemIDByItemType(ItemType::PlayerHelperItem), "Helper_Wolf") << "the first of four";
    EXPECT_EQ(root.GetItemIDByItemType(ItemType::PotionItem), "Potion_Heal_1");
    EXPECT_EQ(root.GetItemIDByItemType(ItemType::Unknown), "");

    // The balance is read from the inventory instead of being written here, so the test holds for
    // whatever amount the player starts with.
    const std::int32_t gold = data.GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Gold, 0);
    ASSERT_GT(gold, 0);
    // A price equal to the balance can be paid and one unit more cannot: with 100 gold, 100 passes
    // and 101 fails.
    EXPECT_TRUE(root.HasCurrency(Price(PriceCurrency(Metagame::CurrencyType::Gold, gold))));
    EXPECT_FALSE(root.HasCurrency(Price(PriceCurrency(Metagame::CurrencyType::Gold, gold + 1))));

    EXPECT_FALSE(root.HasPlayerHelper());
    auto& inventory = *data.GetInventory();
    inventory.AddItem("Helper_Bear", 1, Metagame::Inventory::Inventory::Reason::TakeOnStart);
    auto* helper = inventory.GetItem("Helper_Bear");
    ASSERT_NE(helper, nullptr);
    // The lock is set explicitly, so the check does not depend on the state in which AddItem
    // leaves a new helper.
    helper->SetUnlock(false);
    EXPECT_FALSE(root.HasPlayerHelper()) << "held but locked";
    helper->SetUnlock(true);
    EXPECT_TRUE(root.HasPlayerHelper());
}

TEST_F(MapRootQueriesTest, APlayerHelperPrizeIsTheFirstLotteryRowPayingTheItemFirst) {
    Data::GlobalData& data = Player({});
    const IOfferRewardHelper& root = StartedScene(false);
    EXPECT_EQ(root.GetMetagameData(), data.GetMetagameData());
    // Each pair is an item and the ID of the lottery row expected for it, with nullptr meaning
    // that no row should be found.
    const std::pair<const char*, const char*> cases[] = {
        {"Helper_Owl", "Lottery_Owl"},
        {"Currency_Gold", "Lottery_Gold_Small"}, // two rows pay gold
        {"Helper_Nobody", nullptr},
    };
    // Comparing IDs shows which of several matching rows was chosen: for gold it must be
    // Lottery_Gold_Small, not the other row that pays gold.
    for (const auto& [item, row] : cases) {
        SCOPED_TRACE(item);
        const auto* found = root.GetPlayerHelperRewardData(item);
        if (row == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->ID(), row);
        }
    }
    const auto* ability = root.GetPlayerHelperAbilityData("Helper_Wolf");
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->ID(), "Ability_Wolf");
    EXPECT_EQ(root.GetPlayerHelperAbilityData("Helper_Nobody"), nullptr);
    EXPECT_TRUE(root.GetPlayerHelperInfo("Helper_Wolf").has_value());

    // Emptying the table destroys its rows and would leave pointers to them dangling, so this
    // comes last, after the rows found above are no longer used.
    data.GetMetagameData()->LotteryRewards.clear();
    EXPECT_EQ(root.GetPlayerHelperRewardData("Helper_Owl"), nullptr) << "no list";
}

TEST_F(MapRootQueriesTest, WithoutAGlobalDataRootEveryQueryAnswersNone) {
    // Player is not called here, so the scene starts with no global data behind it.
    Metagame::MetagameController& root = Scene();
    scenario.Tick();
    const ITutorialCheckers& checkers = root;
    EXPECT_FALSE(checkers.IsContentUnlocked(EntityType::ChestSlot_1));
    // Zero is reached by any player, so false here can come from the missing data alone;
    // ChestSlot_1 above is likewise unlocked when a player exists.
    EXPECT_FALSE(checkers.IsStorylineMissionFinishedCount(0));
    EXPECT_FALSE(checkers.HasPlayerHelper());
    EXPECT_FALSE(checkers.CheckOperationItem("Potion_Heal_1", OperationItemType::Equip));
    EXPECT_EQ(checkers.GetItemIDByItemType(ItemType::PotionItem), "");
    // Even a default-built price is refused, because there is no inventory to check it against.
    EXPECT_FALSE(checkers.HasCurrency(Price()));
    const IOfferRewardHelper& rewards = root;
    EXPECT_EQ(rewards.GetMetagameData(), nullptr);
    EXPECT_EQ(rewards.GetPlayerHelperRewardData("Helper_Owl"), nullptr);
    EXPECT_FALSE(rewards.GetPlayerHelperInfo("Helper_Wolf").has_value());
    EXPECT_EQ(rewards.GetPlayerHelperAbilityData("Helper_Wolf"), nullptr);
    EXPECT_FALSE(root.IsGameLoadingStateFinish(Metagame::StartStepState::Init));
}

} // namespace
