/*
 * Tests the records that the map pushes to its UI for equipment, and what their actions do to
 * inventory, prices and progress. Open starts the map and subscribes to equipment records, so it
 * comes first in every test. From there Row and Entry change table and inventory state, and
 * Refresh asks the root for a new record and returns what arrived. Several tests destroy the map
 * while the player's data lives on, to show which hooks and dialogs end with the scene.
 */
#include "tests/metagame/root/MapSceneTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/EquipmentItemInfo.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/tutorial/OperationItemHelper.h"
#include "ui/metagame/RefreshItemInfo.h"
#include "ui/utils/PriceUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Metagame::CurrencyType;
using Metagame::EntityType;
using Metagame::EquipmentItemState;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::MetagameDataUtils;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// Refresh pushes this item's record. The cards that open it are held as the AleshaSwordCards
// currency.
constexpr const char* Weapon = "Alesha_Weapon_1";

// The started sample map with the smithy's records caught; the first weapon's first level (10 cards to open,
// upgrade 250 gold, 60 herbage, 80 metal: 13 + 6 + 8 emeralds at the sample rates) is the one looked at.
class MapItemRefreshersTest : public MetagameRootTesting::MapSceneFixture {
protected:
    void Open() {
        // The bombs' creation prices are price cells of the tables.
        UI::Utils::InstallPriceParsers();
        // The player's data must exist before the scene starts. The inventory and table pointers
        // taken below are borrowed from it, so they stay usable when the map is destroyed.
        data = &Player({"01_001_Mission"});
        SetLanguage("English");
        root = &StartedScene();
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        inventory = data->GetInventory();
        tables = data->GetMetagameData();
        subscription = ui->RegisterEntityRefresherScoped(
            EntityType::EquipmentItem, [this](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                // The cast gives null for any other kind of record, and a later push replaces an
                // earlier one.
                pushed = std::dynamic_pointer_cast<Metagame::EquipmentItemInfo>(info);
            });
        // These frames let the pushes from the start of the scene arrive. They are then forgotten,
        // so a test sees only records it asked for.
        scenario.Tick(Halvo::Testing::FrameTime, 3);
        pushed.reset();
    }
    EquipmentItem& Row(std::int32_t level) {
        // Levels count from 0. The row is the live table row, so a setter called on it changes the
        // tables for the rest of the test.
        auto* row = dynamic_cast<EquipmentItem*>(tables->GetGameItem(Weapon)->GetItemData(level));
        EXPECT_NE(row, nullptr);
        return *row;
    }
    Metagame::MetagameTablesData::InventoryItems::InventoryItem& Entry(const std::string& id) {
        // Returns the live entry. For equipment its count is the level, which is why tests add
        // -Count() to go back to level 0.
        auto* entry = inventory->GetItem(id);
        EXPECT_NE(entry, nullptr) << id;
        return *entry;
    }
    void Hold(CurrencyType type, std::int32_t count) {
        auto* entry = inventory->GetItemByCurrencyType(type);
        ASSERT_NE(entry, nullptr);
        // Add takes a difference and not a total: with 300 held and 250 wanted it adds -50.
        entry->Add(count - entry->Count());
    }
    std::int32_t Held(CurrencyType type) const { return inventory->GetCarrencyCount(type, 0); }
    // The weapon's record as its refresher pushes it now; null when nothing is pushed.
    std::shared_ptr<Metagame::EquipmentItemInfo> Refresh() {
        // Cleared first, so a record left from an earlier call cannot pass for a new one. The
        // result is read right after the call with no frame between, so the push has to happen
        // inside RefreshEquipmentItem.
        pushed.reset();
        root->RefreshEquipmentItem(&Entry(Weapon), tables->GetGameItem(Weapon));
        return pushed;
    }
    // The reasons the hook of that change and type saw.
    std::shared_ptr<std::vector<Reason>> Reasons(Metagame::Inventory::InventoryOperationType operation, ItemType type) {
        // The list is shared by the caller and the hook, so it lives as long as either needs it.
        // The subscription goes into hooks because a scoped one would end with this function.
        auto seen = std::make_shared<std::vector<Reason>>();
        hooks.push_back(inventory->RegisterPreOperationActionByItemTypeScoped(
            operation, type,
            Metagame::Inventory::Inventory::CounterAction([seen](const Metagame::BaseCounterInfo& info) {
                // Changes that carry no increment record have no reason to note and are passed
                // over.
                if (const auto* increment = dynamic_cast<const Metagame::IncrementCounterInfo*>(&info))
                    seen->push_back(increment->Reason);
            })));
        return seen;
    }

    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    Metagame::Inventory::Inventory* inventory = nullptr;
    Metagame::MetagameTablesData::MetagameData* tables = nullptr;
    Runtime::ScopedSubscription subscription;
    std::vector<Runtime::ScopedSubscription> hooks;
    std::shared_ptr<Metagame::EquipmentItemInfo> pushed;
};

TEST_F(MapItemRefreshersTest, TheEquipmentStateFollowsTheUnlockTheCardsAndTheParameterAtItsMaximum) {
    // An unlocked weapon is UnlockMax once its parameter reaches the maximum of 22, and Unlock at
    // 21.999. A locked one is ReadyToOpen if it was opened before, holds a level or has all its
    // cards; otherwise it is Lock.
    struct Case {
        const char* name;
        std::int32_t level;
        bool unlocked;
        bool opened;
        float paramValue;
        std::int32_t beforeCards;
        std::int32_t cards;
        EquipmentItemState state;
        std::int32_t countCards;
    };
    // The card count is what is held less what earlier items take, capped at the 10 needed: 4 - 0
    // gives 4 and 25 - 0 gives 10. A negative result is always -1, so 2 - 5 does not give -3.
    // Unlocked weapons show 0 even with 3 cards held.
    const Case cases[] = {
        {"unlocked at its maximum", 0, true, false, 22.0f, 0, 3, EquipmentItemState::UnlockMax, 0},
        {"unlocked a hair below it", 0, true, false, 21.999f, 0, 3, EquipmentItemState::Unlock, 0},
        {"locked, fewer cards than the earlier items took", 0, false, false, 12.0f, 5, 2, EquipmentItemState::Lock, -1},
        {"locked, some cards", 0, false, false, 12.0f, 0, 4, EquipmentItemState::Lock, 4},
        {"all its cards and more", 0, false, false, 12.0f, 0, 25, EquipmentItemState::ReadyToOpen, 10},
        {"opened", 0, false, true, 12.0f, 0, 0, EquipmentItemState::ReadyToOpen, 0},
        {"a level held while locked", 1, false, false, 16.0f, 10, 0, EquipmentItemState::ReadyToOpen, -1},
    };
    Open();
    // The last case looks at level 1, and a row whose bundle is not available would push no
    // record.
    Row(1).SetAssetBundle("default");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& entry = Entry(Weapon);
        // One entry serves all the cases, so each pass sets level, flags, row values and cards
        // anew and nothing carries over from the case before.
        entry.Add(c.level - entry.Count());
        entry.SetUnlock(c.unlocked);
        entry.SetOpened(c.opened);
        Row(c.level).SetParamValue(c.paramValue);
        Row(c.level).SetBeforeAmountCards(c.beforeCards);
        Hold(CurrencyType::AleshaSwordCards, c.cards);
        const auto info = Refresh();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->State, c.state);
        EXPECT_EQ(info->CountCards, c.countCards);
        EXPECT_EQ(info->Level, c.level);
        EXPECT_EQ(info->GetID(), Weapon);
        EXPECT_EQ(info->Selection, entry.Equiped());
    }
}

TEST_F(MapItemRefreshersTest, EquipmentWhoseContentIsNotLoadedOrHasNoBundlePushesNothing) {
    Open();
    tables->UnloadContent();
    ASSERT_TRUE(tables->NeedLoadContent());
    // Brings the weapon to level 0, so that Row(0) below is the row its record is made from.
    Entry(Weapon).Add(-Entry(Weapon).Count());
    EXPECT_NE(Refresh(), nullptr) << "the default package is always there";
    // A bundle that is not loaded stops the push altogether, which Refresh reports as null.
    Row(0).SetAssetBundle("addition_default");
    EXPECT_EQ(Refresh(), nullptr);
    Row(0).SetAssetBundle("");
    EXPECT_EQ(Refresh(), nullptr);
}

TEST_F(MapItemRefreshersTest, TheEquipmentRecordsActionsReachTheRootTheInventoryAndTheProgress) {
    Open();
    auto& entry = Entry(Weapon);
    // At level 0 the record carries the first level's price, on which the numbers below rest.
    entry.Add(-entry.Count());
    const auto info = Refresh();
    ASSERT_NE(info, nullptr);

    // The three currencies are exchanged one by one and then added up: 250 gold, 60 herbage and 80
    // metal come to 27 emeralds.
    EXPECT_EQ(info->GetPriceGems(), 13 + 6 + 8);
    // Herbage and metal are exactly enough and gold is one short. With 250 gold the same record
    // says yes, so the price is met by equal amounts and the function reads the inventory at each
    // call.
    Hold(CurrencyType::Gold, 249);
    Hold(CurrencyType::Herbage, 60);
    Hold(CurrencyType::Metal, 80);
    EXPECT_FALSE(info->CanUpgradeFunc());
    Hold(CurrencyType::Gold, 250);
    EXPECT_TRUE(info->CanUpgradeFunc());

    EXPECT_FALSE(info->NeedShowWarningPopup());
    // The record writes the flag to the game progress, and its own question then reads it from
    // there.
    info->ToggleShowWarningPopup(true);
    EXPECT_TRUE(data->GetGameProgress()->ShownWarningEquipmentPopup);
    EXPECT_TRUE(info->NeedShowWarningPopup());

    // Hooks see only later changes, so this one is registered before the record opens the item.
    const auto unlocks = Reasons(Metagame::Inventory::InventoryOperationType::Unlock, ItemType::AleshaWeaponItem);
    info->OpenItem(Weapon);
    EXPECT_TRUE(root->CheckUnlockItem(Weapon));
    EXPECT_EQ(*unlocks, std::vector<Reason>{Reason::UnlockItemOperation});
    info->EquipItem(Weapon);
    EXPECT_TRUE(root->CheckEquipedItem(Weapon));

    info->StartTutorial(Weapon);
    EXPECT_EQ(tutorial->GetItemID(), Weapon);
}

TEST_F(MapItemRefreshersTest, AnUpgradeInGemsPaysTheExchangedPriceInEmeraldsAlone) {
    Open();
    auto& entry = Entry(Weapon);
    entry.Add(-entry.Count());
    entry.SetUnlock(true);
    // There is more gold than the upgrade costs, yet it must not lower the emerald price: the full
    // 27 are taken and the gold stays at 1000.
    Hold(CurrencyType::Gold, 1000);
    Hold(CurrencyType::Emerald, 100);
    // Registered after the amounts are set, so the list holds only what the upgrade removes.
    const auto spent = Reasons(Metagame::Inventory::InventoryOperationType::Remove, ItemType::CurrencyEmerald);
    root->UpgradeItemGems(Weapon);
    EXPECT_EQ(entry.Count(), 1);
    EXPECT_EQ(Held(CurrencyType::Emerald), 100 - 27);
    EXPECT_EQ(Held(CurrencyType::Gold), 1000) << "nothing but emeralds is paid";
    EXPECT_EQ(*spent, std::vector<Reason>{Reason::UpgradeEquipmentItem});

    // With 10 emeralds the next upgrade is refused and the level stays at 1.
    Hold(CurrencyType::Emerald, 10);
    root->UpgradeItemGems(Weapon);
    EXPECT_EQ(entry.Count(), 1) << "too few emeralds for the next level's price";
    // An unknown id must simply return; reaching the end of the test is the check.
    root->UpgradeItemGems("No_Such_Item");
}

TEST_F(MapItemRefreshersTest, TheTutorialsItemOperationsReachTheMapRootThroughItsInterface) {
    Open();
    // The calls go through the interface that the tutorial uses, not through the root's own class.
    Game::Tutorial::IMetagameController& controller = *root;
    EXPECT_EQ(controller.GetInventory(), inventory);
    const std::string bomb = root->GetItemIDByItemType(ItemType::BombItem);
    ASSERT_FALSE(bomb.empty());
    // Plenty of each currency is held, so a missing amount cannot be why an operation does
    // nothing.
    for (CurrencyType type : {CurrencyType::Gold, CurrencyType::Herbage, CurrencyType::Metal, CurrencyType::Emerald})
        Hold(type, 100000);
    const std::int32_t bombs = Entry(bomb).Count();
    Game::Tutorial::ApplyItemOperation(controller, Game::Tutorial::OperationItemType::Create, bomb);
    EXPECT_EQ(Entry(bomb).Count(), bombs + 1);

    auto& weapon = Entry(Weapon);
    // The weapon starts at level 0 and is unlocked before it is upgraded, so the upgrade pays the
    // first level's price.
    weapon.Add(-weapon.Count());
    Game::Tutorial::ApplyItemOperation(controller, Game::Tutorial::OperationItemType::Unlock, Weapon);
    EXPECT_TRUE(root->CheckUnlockItem(Weapon));
    // Read after the bomb was made and the weapon unlocked, so the difference of 250 belongs to
    // the upgrade alone.
    const std::int32_t gold = Held(CurrencyType::Gold);
    Game::Tutorial::ApplyItemOperation(controller, Game::Tutorial::OperationItemType::Upgrade, Weapon);
    EXPECT_EQ(weapon.Count(), 1);
    EXPECT_EQ(Held(CurrencyType::Gold), gold - 250);
}

TEST_F(MapItemRefreshersTest, EachMapSceneRegistersTheRefreshersOnceAndSetModifiedItemsRedrawsEveryEntry) {
    std::vector<std::int32_t> golds;
    // The second pass runs on a new map with the same player data. Had the refreshers of the first
    // map stayed, or been registered twice, one redraw would push the gold count twice and golds
    // would hold two values.
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        if (scene == 0) {
            Open();
        } else {
            // The frame after Destroy lets the first map go before the next one is started.
            Engine::Object::Destroy(map);
            scenario.Tick();
            root = &StartedScene();
            scenario.Tick(Halvo::Testing::FrameTime, 3);
        }
        // This subscription ends with each pass, so the first pass's listener cannot add to the
        // second's values.
        const auto gold = ui->RegisterEntityRefresherScoped(
            MetagameDataUtils::GetEntityTypeByItemType(ItemType::CurrencyGold),
            [&golds](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                if (auto count = std::dynamic_pointer_cast<UI::Metagame::RefreshItemInfo>(info))
                    golds.push_back(count->Value);
            });
        scenario.Tick(Halvo::Testing::FrameTime, 2);
        // Drops the counts pushed while the scene was starting, so only the redraw asked for below
        // is counted.
        golds.clear();
        // The amount differs by pass, 77 and then 78, so a value left from the first scene would
        // be noticed.
        Hold(CurrencyType::Gold, 77 + scene);
        root->SetModifiedItems();
        // SetModifiedItems only marks the entries; the redraw itself happens in the frames that
        // follow.
        EXPECT_FALSE(inventory->IsItemRefreshed());
        ASSERT_TRUE(scenario.DrainUntil([this] { return inventory->IsItemRefreshed(); }));
        EXPECT_EQ(golds, std::vector<std::int32_t>{77 + scene});
    }
}

// The first hero's battle settings follow what it wears, and the record lists what the selected hero wears.
TEST_F(MapItemRefreshersTest, TheRecordDressesTheItemsHeroAndShowsTheSelectedHerosEquipment) {
    auto settings = std::make_unique<Game::Player::PlayerSettingsModel>();
    settings->EquipmentProtos.push_back({Metagame::EquipmentType::Weapon, nullptr, {}});
    Open();
    // The data gets a bare pointer and the test keeps ownership. Index 0 is the first hero, whose
    // weapon is worn here.
    data->_playerSettingsModels.at(0) = settings.get();
    auto& weapon = Entry(Weapon);
    weapon.Add(-weapon.Count());
    weapon.SetUnlock(true);
    weapon.SetEquiped(true);
    auto info = Refresh();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(settings->Equipments.size(), 1u);
    EXPECT_EQ(settings->Equipments[0].ItemID, Weapon);
    // The addresses are compared: the record points at the hero's own list and holds no copy.
    EXPECT_EQ(info->Equipments, &settings->Equipments);
    EXPECT_TRUE(info->Selection);

    // Taking the weapon off changes the hero's list only through the next Refresh, which empties
    // it.
    weapon.SetEquiped(false);
    info = Refresh();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(settings->Equipments.empty()) << "taken off";
    EXPECT_FALSE(info->Selection);
}

// An add crossing an opened item's threshold grants that item's cards as well, while the map scene lives.
TEST_F(MapItemRefreshersTest, TheCardsAddHookLivesWithTheMapScene) {
    Open();
    auto& weapon = Entry(Weapon);
    weapon.SetOpened(true);
    // The threshold is 5 and no cards are held, so adding 10 crosses it. The item's own 10 cards
    // come on top, which makes 20.
    Row(0).SetBeforeAmountCards(5);
    Hold(CurrencyType::AleshaSwordCards, 0);
    auto* cards = inventory->GetItemByCurrencyType(CurrencyType::AleshaSwordCards);
    ASSERT_NE(cards, nullptr);
    inventory->AddItem(cards, 10, Reason::OpenChestItems);
    EXPECT_EQ(Held(CurrencyType::AleshaSwordCards), 10 + 10) << "the first level's ten granted as well";

    Engine::Object::Destroy(map);
    scenario.Tick();
    // Back to zero, so the same add crosses the same threshold again and the missing map is the
    // only difference.
    Hold(CurrencyType::AleshaSwordCards, 0);
    inventory->AddItem(cards, 10, Reason::OpenChestItems);
    EXPECT_EQ(Held(CurrencyType::AleshaSwordCards), 10) << "the ended scene's hook is gone";
}

TEST_F(MapItemRefreshersTest, TheMoneyDialogsOpenOnTheMapWhileItIsLoaded) {
    Open();
    // Only gold is short of the first level's price. The 100 emeralds are more than enough to
    // exchange for it.
    Hold(CurrencyType::Gold, 0);
    Hold(CurrencyType::Herbage, 1000);
    Hold(CurrencyType::Metal, 1000);
    Hold(CurrencyType::Emerald, 100);
    const Metagame::Price price = Row(0).GetPrice();
    // The purchase returns false even though an offer opens: it does not wait for the player's
    // answer.
    EXPECT_FALSE(inventory->BuyOperation(price, nullptr, Reason::UpgradeEquipmentItem));
    ASSERT_TRUE(dialog->dialog->IsOpenedSelf()) << "the exchange offer opens on the map's dialog";
    // OK fetches the missing gold but does not repeat the purchase, so the price can be met
    // afterwards and is still unpaid.
    dialog->ok->onClick().Invoke();
    scenario.Tick();
    EXPECT_TRUE(inventory->CheckPrice(price)) << "OK buys the missing currencies for emeralds";

    Engine::Object::Destroy(map);
    scenario.Tick();
    // Sets up the same shortage once more, now without a map to show a dialog.
    Hold(CurrencyType::Gold, 0);
    // The ended scene's dialogs are unbound: nothing is opened on them.
    EXPECT_FALSE(inventory->BuyOperation(price, nullptr, Reason::UpgradeEquipmentItem));
    // The price is still not met, so no exchange took place unasked.
    EXPECT_FALSE(inventory->CheckPrice(price));
}

} // namespace
