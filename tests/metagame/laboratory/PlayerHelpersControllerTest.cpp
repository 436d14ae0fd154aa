/*
 * Checks the controller that turns helper rows and inventory entries into the records a helper
 * view shows. The fixture registers a recorder with the UI before it builds the controller, so
 * pushed records land in `records`. Tests set amounts with Hold, force a push through Shown, then
 * read the record or call the actions it carries. Changes made through the inventory are queued,
 * so they need RefreshQueued before the recorder is read. The last test stands apart and checks
 * how a lottery prize is priced, without using the controller.
 */
#include "metagame/laboratory/PlayerHelpersController.h"

#include "tests/metagame/laboratory/LaboratoryTestSupport.h"

#include "data/tables/LotteryRewardData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/views/PlayerHelperItemInfo.h"
#include "platform/runtime/Enum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Laboratory::Testing {
namespace {

using MetagameTablesData::PlayerHelpers::PlayerHelperData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

class HelperRecords {
public:
    void Refresh(const PlayerHelperItemInfo& info) {
        // A later push replaces the whole record of the same helper, while `pushed` keeps repeats,
        // so a test can see both the newest record and how often one came.
        last.insert_or_assign(info.InvItem->ID(), info);
        pushed.push_back(info.InvItem->ID());
    }
    std::map<std::string, PlayerHelperItemInfo> last;
    std::vector<std::string> pushed;
};

class PlayerHelpersControllerTest : public LaboratoryTest {
protected:
    PlayerHelpersControllerTest() {
        // The recorder is in place before the controller exists, so no push can come too early to
        // be noted.
        subscription = ui->RegisterEntityRefresher<PlayerHelperItemInfo>(EntityType::PlayerHelper, &records,
                                                                         &HelperRecords::Refresh);
        controller = std::make_unique<PlayerHelpersController>(&tables, &inventory, ui);
        controller->Init();
    }
    // Dispose runs while the members and the base's tables, inventory and UI are still alive,
    // because they are destroyed only after this body ends.
    ~PlayerHelpersControllerTest() override { controller->Dispose(); }

    // Returns the table's own row, not a copy: a write through it changes what the controller
    // reads next, and its address can be compared with a record's pointers.
    PlayerHelperData& Row(const std::string& id, int level) {
        auto* row = dynamic_cast<PlayerHelperData*>(tables.GetGameItem(id)->GetItemData(level));
        // A cast of null gives null, so a missing row and a row of another type both end here.
        if (row == nullptr)
            throw std::logic_error(id + " has no helper row");
        return *row;
    }
    const PlayerHelperItemInfo& Shown(const std::string& id) {
        // The old record is erased first, so a refresh that pushes nothing throws instead of
        // returning a stale record. It also ends the life of a reference from an earlier call for
        // the same id; take a copy if the record is needed longer.
        records.last.erase(id);
        controller->RefreshHelperItem(&Entry(id), tables.GetGameItem(id));
        const auto found = records.last.find(id);
        if (found == records.last.end())
            throw std::logic_error("no record pushed for " + id);
        return found->second;
    }
    PlayerHelperUpgradeState State(const PlayerHelperItemInfo& info) { return info.GetPlayerHelperUpgradeState(info); }

    HelperRecords records;
    // Declared after `records`, so it is destroyed first and the UI is not left with a pointer to
    // a dead recorder.
    Runtime::ScopedSubscription subscription;
    std::unique_ptr<PlayerHelpersController> controller;
};

TEST_F(PlayerHelpersControllerTest, ARecordHoldsTheRowsAtTheHelpersLevelAndTheNextOne) {
    Hold("Currency_PlayerLevel", 20);
    Hold("Currency_Helper_Wolf", 0);
    Hold("Helper_Wolf", 2);
    const PlayerHelperItemInfo& middle = Shown("Helper_Wolf");
    // Addresses are compared, so the record must point at the table's rows; equal copies would
    // fail.
    EXPECT_EQ(middle.Item, &Row("Helper_Wolf", 2));
    EXPECT_EQ(middle.NextItem, &Row("Helper_Wolf", 3));
    EXPECT_EQ(middle.PlayerLevelRequirement, -1);
    ASSERT_NE(middle.AbilityItem, nullptr);
    EXPECT_EQ(middle.AbilityItem->ID(), "Ability_Wolf");
    EXPECT_NE(middle.AbilityNextItem, nullptr);
    ASSERT_TRUE(middle.GetCurrencyAbilityItem);
    ASSERT_NE(middle.GetCurrencyAbilityItem(), nullptr);
    EXPECT_EQ(middle.GetCurrencyAbilityItem()->ID(), "Currency_Helper_Wolf");

    // Level 4 has no row after it, which gives a null NextItem and the Max state. `middle` must
    // not be read after the next Shown call.
    Hold("Helper_Wolf", 4);
    const PlayerHelperItemInfo& top = Shown("Helper_Wolf");
    EXPECT_EQ(top.Item, &Row("Helper_Wolf", 4));
    EXPECT_EQ(top.NextItem, nullptr);
    EXPECT_EQ(State(top), PlayerHelperUpgradeState::Max);
}

TEST_F(PlayerHelpersControllerTest, TheNextStepWaitsForThePlayersLevel) {
    // The row is edited in place, so a copy is taken here and written back at the end.
    const PlayerHelperData saved = Row("Helper_Wolf", 0);
    Row("Helper_Wolf", 0).SetPlayerLevelRequirement(9);
    struct Case {
        std::int32_t playerLevel;
        std::int32_t requirement;
        PlayerHelperUpgradeState state;
    };
    // The bound is inclusive: at level 7 the record names the required 9, at level 9 the
    // requirement is met and the field turns to -1.
    for (const Case& c :
         {Case{7, 9, PlayerHelperUpgradeState::Requirement}, Case{9, -1, PlayerHelperUpgradeState::Upgradable}}) {
        SCOPED_TRACE(c.playerLevel);
        Hold("Currency_PlayerLevel", c.playerLevel);
        const PlayerHelperItemInfo& info = Shown("Helper_Wolf");
        EXPECT_EQ(info.PlayerLevelRequirement, c.requirement);
        EXPECT_EQ(Runtime::EnumName(State(info)), Runtime::EnumName(c.state));
    }
    Row("Helper_Wolf", 0) = saved;
}

TEST_F(PlayerHelpersControllerTest, TheBadgeIsTheFirstOfItsRulesThatHolds) {
    struct Case {
        const char* name;
        bool unlocked;
        bool opened;
        std::int32_t helperCopies;
        std::int32_t gold;
        std::int32_t playerLevel;
        NewsIndicatorType badge;
    };
    // Each case removes the reason for the badge before it. Five helper copies make the ability
    // affordable, and that wins over the unopened badge; with no copies the unopened badge shows;
    // once opened, the affordable upgrade shows; too little gold or too low a level then leaves
    // nothing. The locked case could afford everything and still gets no badge.
    const std::vector<Case> cases{
        {"locked", false, false, 5, 100000, 20, NewsIndicatorType::None},
        {"ability affordable before the unopened badge", true, false, 5, 100000, 20,
         NewsIndicatorType::UpgradeAbilityNewsIndicator},
        {"unopened", true, false, 0, 100000, 20, NewsIndicatorType::OpenedPlayerHelperNewsIndicator},
        {"upgrade affordable", true, true, 0, 100000, 20, NewsIndicatorType::UpgradePlayerHelperNewsIndicator},
        {"upgrade too dear", true, true, 0, 10, 20, NewsIndicatorType::None},
        {"player level too low", true, true, 0, 100000, 1, NewsIndicatorType::None},
    };
    Hold("Currency_DarkCrystals", 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same entry serves all cases, so each input is set anew and nothing carries over.
        Entry("Helper_Wolf").SetUnlock(c.unlocked);
        Entry("Helper_Wolf").SetOpened(c.opened);
        Hold("Currency_Helper_Wolf", c.helperCopies);
        Hold("Currency_Gold", c.gold);
        Hold("Currency_PlayerLevel", c.playerLevel);
        EXPECT_EQ(Runtime::EnumName(Shown("Helper_Wolf").NewsIndicatorType), Runtime::EnumName(c.badge));
    }
}

TEST_F(PlayerHelpersControllerTest, AGoldChangeReReportsEveryShownHelper) {
    inventory.AddItem("Currency_Gold", 10, Reason::EarnInMission);
    RefreshQueued();
    // Only the order is ignored. Repeats stay in the list, so the comparison also proves that each
    // helper was pushed once.
    std::sort(records.pushed.begin(), records.pushed.end());
    // The helper of the downloadable content stays hidden while that content is not loaded.
    EXPECT_EQ(records.pushed, (std::vector<std::string>{"Helper_Bear", "Helper_Owl", "Helper_Wolf"}));
}

TEST_F(PlayerHelpersControllerTest, AnAbilityChangeReReportsItsHelperOnly) {
    // The ability's entry goes in, yet the record that comes out belongs to the helper that owns
    // it.
    controller->RefreshHelperAbilityItem(&Entry("Ability_Bear"), tables.GetGameItem("Ability_Bear"));
    EXPECT_EQ(records.pushed, (std::vector<std::string>{"Helper_Bear"}));
}

TEST_F(PlayerHelpersControllerTest, UpgradesPayTheirPricesAndAnUnaffordableAbilityDoesNothing) {
    Hold("Currency_Gold", 1000);
    Hold("Currency_DarkCrystals", 100);
    // A copy, since its actions are called after the amounts have changed and a new push could
    // replace the stored record.
    const PlayerHelperItemInfo info = Shown("Helper_Wolf");
    // The first step costs 800 gold and 5 dark crystals: 1000 falls to 200 and 100 falls to 95.
    info.UpgradeAction(info.InvItem, info.Item);
    EXPECT_EQ(Entry("Helper_Wolf").Count(), 1);
    EXPECT_EQ(Entry("Currency_Gold").Count(), 200);
    EXPECT_EQ(Entry("Currency_DarkCrystals").Count(), 95);

    // Four copies are one short of the price of five. The refused press leaves the level at 0 and
    // opens no simple dialog; with five copies it goes through and uses them all.
    Hold("Currency_Helper_Wolf", 4);
    info.UpgradeAbilityAction(info.InvAbilityItem, info.AbilityItem);
    EXPECT_EQ(Entry("Ability_Wolf").Count(), 0);
    EXPECT_TRUE(dialogs.simple.empty());
    Hold("Currency_Helper_Wolf", 5);
    info.UpgradeAbilityAction(info.InvAbilityItem, info.AbilityItem);
    EXPECT_EQ(Entry("Ability_Wolf").Count(), 1);
    EXPECT_EQ(Entry("Currency_Helper_Wolf").Count(), 0);
}

TEST_F(PlayerHelpersControllerTest, UseEquipsOneHelperAndOpeningNeedsAnUnlock) {
    const PlayerHelperItemInfo wolf = Shown("Helper_Wolf");
    const PlayerHelperItemInfo bear = Shown("Helper_Bear");
    // Both helpers are used in turn, and the second must take the place of the first.
    wolf.UseAction(wolf.InvItem);
    bear.UseAction(bear.InvItem);
    EXPECT_FALSE(Entry("Helper_Wolf").Equiped());
    EXPECT_TRUE(Entry("Helper_Bear").Equiped());

    // The lock is set after the record was made, so OpenItem has to look at the entry's present
    // state.
    Entry("Helper_Wolf").SetUnlock(false);
    wolf.OpenItem(wolf.InvItem);
    EXPECT_FALSE(Entry("Helper_Wolf").Opened());
    Entry("Helper_Wolf").SetUnlock(true);
    wolf.OpenItem(wolf.InvItem);
    EXPECT_TRUE(Entry("Helper_Wolf").Opened());
}

TEST_F(PlayerHelpersControllerTest, ALotteryGoldPrizeIsRaisedByTheGoldResearchAndRoundedDown) {
    struct Case {
        std::int32_t gold;
        float modifier;
        std::int32_t paid;
    };
    // 30 gold at 1.25 is 37.5 and pays 37. The factors 1.5 and 1.25 are exact in binary, so the
    // lost half comes from rounding down and not from float error.
    for (const Case& c : {Case{100, 1.5f, 150}, Case{30, 1.25f, 37}, Case{30, 1.0f, 30}}) {
        SCOPED_TRACE(c.paid);
        MetagameTablesData::LotteryRewardData prize;
        // One currency and amount per line. Both get the same amount, so the unchanged emeralds
        // show that the modifier touches gold alone.
        prize.SetReward("Currency_Gold:" + std::to_string(c.gold) + "\nCurrency_Emerald:" + std::to_string(c.gold));
        research.GoldModifier = c.modifier;
        prize.SetResearchModifiers(&research);
        const std::optional<InventoryPrice> price = prize.GetPrice();
        ASSERT_TRUE(price);
        ASSERT_EQ(price->Currencies().size(), 2u);
        EXPECT_EQ(price->Currencies()[0].Count(), c.paid);
        EXPECT_EQ(price->Currencies()[1].Count(), c.gold);
    }
}

} // namespace
} // namespace Metagame::Laboratory::Testing
