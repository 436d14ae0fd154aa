/*
 * Runs the chest controller through its slots on a controlled clock. Tests put chests into the
 * inventory, press a slot through the actions in its last pushed record, let time pass, and check
 * the saved slots, the records, the emeralds and what the opening recorder received. A chest goes
 * from ReadyUnlock through Unlocking to ReadyOpen, while chests in other slots wait as
 * RequirementAnotherChest. Frames lets the queued refreshes run, so that the records show the new
 * state.
 */
#include "metagame/chests/ChestController.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/ChestsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "tests/ui/metagame/DialogTestSupport.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Chests {
namespace {

using DialogTest::StoragePopupRecorder;
using Inventory::InventoryItemSet;
using MetagameTablesData::GameBuffType;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Chests::StateChest;
using Runtime::TimeSpan;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

using OpeningRecorder = DialogTest::ChestOpeningRecorder;

// Answers false for each perk but StopAdvertising, which follows the flag. The fast-chests perk is
// not switched here but through the ActivationAction of its table row.
class PerksDouble final : public Data::ISubscriptionsHelper {
public:
    bool HasGameBuff(GameBuffType type) const override { return type == GameBuffType::StopAdvertising && stopAds; }
    bool stopAds = false;
};

// The map screen's slots over the sample tables: the chests of 15 (common) and 60 (uncommon) minutes, 0.5
// emeralds a minute, half an hour an advert, the period ending at 04:00. The clocks start at 10:00 local.
class ChestControllerTest : public testing::Test {
protected:
    ChestControllerTest()
        : scenario(Halvo::Testing::Scenario::Options{
              Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), TimeSpan::Zero()}) {
        // PassScaled runs up to 120 seconds in a single frame, so the limit on a frame's time has
        // to lie above that or the step would be cut short.
        Engine::Time::SetMaximumDeltaTime(1000.0);
        sample.Start([](MetagameData& data) {
            // Chests give no emeralds here, so that the emeralds left show what was paid.
            for (auto& chest : data.Chests) {
                chest.SetMinEmerald(0);
                chest.SetMaxEmerald(0);
            }
            for (auto& setting : *data.Settings) {
                if (setting.ParametrID() == "ChestSpeedupPerMinutePrice") {
                    setting.SetValue("0,5");
                }
            }
        });
        Hold("Chest_Common", 0);
        map = Engine::SceneObject::Create("map");
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        opening = Engine::SceneObject::Create("opening", map)->AddComponent<OpeningRecorder>();
        storage = Engine::SceneObject::Create("storage", map)->AddComponent<StoragePopupRecorder>();
        dialog = std::make_unique<DialogTest::DialogParts>(map);
        ui->SetSimpleDialog(dialog->dialog);
        ui->SetDialogs(opening, nullptr, nullptr);
        ui->SetPopups(nullptr, storage, nullptr, nullptr);
        for (std::int32_t slot = 0; slot < 4; ++slot) {
            // Relies on the slot types having consecutive values from ChestSlot_1: index 2 here
            // becomes that value plus 2.
            ui->RegisterEntityRefresher(
                UI::Metagame::OperationType::Register,
                static_cast<EntityType>(static_cast<std::int32_t>(EntityType::ChestSlot_1) + slot),
                [this, slot](const std::shared_ptr<BaseRefreshInfo>& info) {
                    // Just the newest record is kept, so an action fetched through `slots` belongs
                    // to the state last shown.
                    slots[static_cast<std::size_t>(slot)] = std::dynamic_pointer_cast<ChestSlotInfo>(info);
                });
        }
        ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, EntityType::ChestSpeedUp,
                                    [this](const std::shared_ptr<BaseRefreshInfo>& info) {
                                        speedUp = std::dynamic_pointer_cast<ChestsSpeedUpInfo>(info);
                                    });
    }
    ~ChestControllerTest() override {
        if (controller) {
            controller->Dispose();
        }
    }

    void Create() {
        // The controller works on the fixture's own models, so making a second one over the same
        // `chests` acts like a restart from a save.
        controller = std::make_unique<ChestController>(ui, tables.get(), &inventory, &perks, ui, &progress, &chests,
                                                       &storeStatistics);
    }
    void Hold(const std::string& id, std::int32_t count) { TablesTest::Hold(inventory, id, count); }
    // The inventory tells the slots of its chests, as the map's frames do.
    void Gain(const std::string& id, std::int32_t count) {
        Hold(id, count);
        inventory.RefreshItemsByType(tables->GetGameItem(id)->GetItemType());
    }
    void Frames() {
        while (!inventory.IsItemRefreshed()) {
            inventory.RefreshItems();
        }
    }
    // A slot with no record yet also counts as Empty, so this result alone does not prove that an
    // empty slot was pushed.
    StateChest State(std::size_t slot) const { return slots[slot] ? slots[slot]->State : StateChest::Empty; }
    // Reads the saved model, whereas State reads the last record; checking both shows that model
    // and view agree.
    std::string Held(std::size_t slot) const { return (*chests.Chests)[slot].ItemID; }
    std::int32_t Emeralds() const { return inventory.GetCarrencyCount(CurrencyType::Emerald, -1); }
    std::int64_t Now() const { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); }
    // Seconds of game time in one frame: the game clock, real time and the engine's scaled time all move on.
    void PassScaled(double seconds) {
        // Both are moved by the same amount, so that chest timers on the game clock and whatever
        // counts frame time stay in step.
        scenario.gameClock().Advance(TimeSpan::FromSeconds(seconds));
        scenario.Tick(seconds);
        Frames();
    }
    // Time passes on the game clock and in real time, one short frame running.
    void Pass(TimeSpan span) {
        scenario.Advance(span);
        scenario.Tick();
        Frames();
    }

    Halvo::Testing::Scenario scenario;
    TablesTest::SampleInventory sample;
    // This and the next two members are references into `sample`, which therefore has to stay
    // declared above them.
    std::unique_ptr<MetagameData>& tables = sample.tables;
    Inventory::Inventory& inventory = sample.inventory;
    GameProgressModel& progress = sample.progress;
    ChestsModel chests;
    StoreStatisticsModel storeStatistics;
    PerksDouble perks;
    Engine::SceneObject* map = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    OpeningRecorder* opening = nullptr;
    StoragePopupRecorder* storage = nullptr;
    std::unique_ptr<DialogTest::DialogParts> dialog;
    std::array<std::shared_ptr<ChestSlotInfo>, 4> slots;
    std::shared_ptr<ChestsSpeedUpInfo> speedUp;
    // Declared last, hence destroyed before the models and helpers it points to.
    std::unique_ptr<ChestController> controller;
};

TEST_F(ChestControllerTest, ChestsFillTheFirstEmptySlotsAndAChestBeyondThemWaitsForTheFirstFreed) {
    Create();
    ASSERT_EQ(chests.Chests->size(), 4u) << "a save without slots gets four";
    // Five chests for four slots: the fifth is held in the inventory without a slot until one is
    // freed.
    Gain("Chest_Common", 5);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Held(slot), "Chest_Common");
        EXPECT_EQ(State(slot), StateChest::ReadyUnlock) << slot;
        ASSERT_NE(slots[slot], nullptr);
        EXPECT_EQ(slots[slot]->TotalSeconds, 900);
        // Before the start UnlockTime holds the length of the wait; once the chest is unlocking,
        // the same field holds the moment it ends, as the check after the press shows.
        EXPECT_EQ(slots[slot]->UnlockTime, TimeSpan::FromMinutes(15).Ticks());
        EXPECT_EQ(slots[slot]->ItemType, ItemType::CurrencyCommonChest);
        ASSERT_NE(slots[slot]->ChestFillingInfo, nullptr);
        EXPECT_EQ(slots[slot]->ChestFillingInfo->ChestButtonInfo->StateChest, StateChest::ReadyUnlock);
        EXPECT_EQ(slots[slot]->ChestFillingInfo->ChestButtonInfo->Price.Currencies().front().Count(), 7)
            << "15 minutes at 0.5, rounded down";
    }

    slots[2]->UseSlotAction();
    Frames();
    EXPECT_EQ(State(2), StateChest::Unlocking);
    EXPECT_EQ(slots[2]->UnlockTime, Now() + TimeSpan::FromMinutes(15).Ticks());
    EXPECT_EQ(State(0), StateChest::RequirementAnotherChest);
    Pass(TimeSpan::FromMinutes(15));
    // With the time up, this action brings the slot to ReadyOpen without opening the chest; the
    // UseSlotAction after it does the opening.
    slots[2]->SelfUseSlotAction();
    Frames();
    EXPECT_EQ(State(2), StateChest::ReadyOpen);
    slots[2]->UseSlotAction();
    Frames();
    ASSERT_EQ(opening->opened.size(), 1u);
    EXPECT_EQ(inventory.GetItem("Chest_Common")->Count(), 4);
    EXPECT_EQ(Held(2), "Chest_Common") << "the fifth chest takes the freed slot";
    // The chest moving in must not inherit the end time of the one that left, or it would count as
    // already unlocked.
    EXPECT_EQ(chests.Chests->at(2).UnlockedTicks, 0);
    EXPECT_EQ(State(2), StateChest::ReadyUnlock);
}

TEST_F(ChestControllerTest, OneChestUnlocksAtATimeAndAReadyOneOpensFreeWithoutEmeralds) {
    Hold("Currency_Emerald", 0);
    Create();
    Gain("Chest_Common", 1);
    Gain("Chest_Uncommon", 1);
    EXPECT_EQ(State(0), StateChest::ReadyUnlock);
    EXPECT_EQ(State(1), StateChest::ReadyUnlock);
    EXPECT_EQ(controller->GetUnlockingChestIndex(), -1);

    slots[1]->UseSlotAction();
    Frames();
    EXPECT_EQ(controller->GetUnlockingChestIndex(), 1);
    EXPECT_EQ(State(0), StateChest::RequirementAnotherChest);
    EXPECT_EQ(State(1), StateChest::Unlocking);
    std::int64_t elapsed = 0;
    EXPECT_TRUE(controller->GetTimeUnlock(1, elapsed));
    // The value is the present moment minus the end, so it is negative while the timer runs: right
    // after the start of a 60-minute chest it is -60 minutes.
    EXPECT_EQ(elapsed, -TimeSpan::FromMinutes(60).Ticks());
    EXPECT_FALSE(controller->GetTimeUnlock(2, elapsed)) << "an empty slot";

    Pass(TimeSpan::FromMinutes(60));
    slots[1]->SelfUseSlotAction();
    Frames();
    EXPECT_EQ(State(1), StateChest::ReadyOpen);
    EXPECT_EQ(State(0), StateChest::ReadyUnlock) << "nothing unlocks any more";
    const std::int32_t gold = inventory.GetCarrencyCount(CurrencyType::Gold, 0);
    // Copied, because the record in slots[1] is replaced once the chest is opened, and the same
    // press is repeated later against the slot's next chest.
    const auto open = slots[1]->UseSlotAction;
    open();
    Frames();
    ASSERT_EQ(opening->opened.size(), 1u);
    EXPECT_EQ(opening->opened[0]->chestLevel, 2);
    EXPECT_EQ(opening->opened[0]->chestIcon, "icon_chest_uncommon");
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Gold, 0), gold + 150) << "the set was added";
    EXPECT_EQ(Held(1), "");
    EXPECT_EQ(State(1), StateChest::Empty);

    Gain("Chest_Uncommon", 1);
    EXPECT_EQ(Held(1), "Chest_Uncommon");
    // The slot now holds a new chest that has not been unlocked, so the kept action must go by the
    // slot's present state and not by the one it was made for.
    open();
    EXPECT_EQ(opening->opened.size(), 1u) << "a repeated press opens no chest that is not unlocked";
    EXPECT_EQ(inventory.GetItem("Chest_Uncommon")->Count(), 1);
}

TEST_F(ChestControllerTest, AWaitingChestCostsItsWholeTimeAndAnUnlockingOneRepricesItselfUntilFree) {
    Hold("Currency_Emerald", 100);
    Create();
    Gain("Chest_Common", 1);
    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    ASSERT_EQ(State(1), StateChest::RequirementAnotherChest);
    // While slot 0 is unlocking, this chest cannot start its own timer, so the press brings up the
    // price dialog instead. Nothing is paid until ok is pressed; then the full 60 minutes cost 30,
    // and 100 - 30 leaves 70.
    slots[1]->UseSlotAction();
    scenario.Tick();
    EXPECT_TRUE(dialog->dialog->IsOpenedSelf());
    dialog->ok->onClick().Invoke();
    Frames();
    EXPECT_EQ(Emeralds(), 70) << "60 minutes at 0.5";
    ASSERT_EQ(opening->opened.size(), 1u);

    // The common chest's timer ends; opened, it leaves the slots empty.
    Pass(TimeSpan::FromMinutes(15));
    slots[0]->SelfUseSlotAction();
    Frames();
    ASSERT_EQ(State(0), StateChest::ReadyOpen);
    slots[0]->UseSlotAction();
    Frames();
    ASSERT_EQ(opening->opened.size(), 2u);

    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    ASSERT_EQ(State(0), StateChest::Unlocking);
    PassScaled(30);
    slots[0]->UseSlotAction();
    scenario.Tick();
    ASSERT_TRUE(dialog->dialog->IsOpenedSelf());
    // 59.5 minutes: 29; 90 s later still 29, then every 120 s one less.
    PassScaled(90);
    // After the 90 s, 58 minutes are left, exactly 29 emeralds. At 119 s more, 56 minutes and a
    // second are left, which would round down to 28, yet the dialog still charges 29 because its
    // price changes after the full 120 s.
    PassScaled(119);
    dialog->ok->onClick().Invoke();
    Frames();
    EXPECT_EQ(Emeralds(), 70 - 29) << "not re-priced before its time";
    ASSERT_EQ(opening->opened.size(), 3u);

    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    PassScaled(30);
    slots[0]->UseSlotAction();
    scenario.Tick();
    PassScaled(90);
    // One second more than in the run before completes the interval: 56 minutes are left, the
    // price is 28, and 70 - 29 - 28 leaves 13.
    PassScaled(120);
    dialog->ok->onClick().Invoke();
    Frames();
    EXPECT_EQ(Emeralds(), 70 - 29 - 28);
    ASSERT_EQ(opening->opened.size(), 4u);

    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    slots[0]->UseSlotAction();
    scenario.Tick();
    ASSERT_TRUE(dialog->dialog->IsOpenedSelf());
    // The dialog stays open without a press. At 0.5 a minute the price falls below one emerald
    // when less than 2 minutes remain, near the end of the hour; the bound of 70 minutes ends the
    // loop if the chest never opens.
    for (int minute = 0; minute < 70 && opening->opened.size() < 5; ++minute) {
        PassScaled(60);
    }
    EXPECT_EQ(opening->opened.size(), 5u) << "below one emerald the chest opens free";
    EXPECT_EQ(Emeralds(), 70 - 29 - 28);
    EXPECT_FALSE(dialog->dialog->IsOpenedSelf()) << "and the dialog closes";
}

TEST_F(ChestControllerTest, TheFastChestsPerkHalvesTheTimersAndDoublesThePricePerMinute) {
    Create();
    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    const MetagameTablesData::GameBuffData* fast = nullptr;
    for (const auto& row : tables->GameBuffsData) {
        if (row.GetGameBuffType() == GameBuffType::FastChests) {
            fast = &row;
        }
    }
    ASSERT_NE(fast, nullptr);

    // The perk is switched on in the middle of an unlock, so the running timer has to change too:
    // 60 minutes become 30 while the price per minute goes from 0.5 to 1, and the remaining wait
    // is worth 30 emeralds either way.
    fast->ActivationAction(true);
    Frames();
    EXPECT_TRUE(chests.FastChestBuff);
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->TotalSeconds, 1800);
    EXPECT_FLOAT_EQ(slots[0]->PriceMinute, 1.0f);
    EXPECT_EQ(chests.Chests->at(0).UnlockedTicks - Now(), TimeSpan::FromMinutes(30).Ticks());

    Pass(TimeSpan::FromMinutes(10));
    // The new end is worked out from what is left and not from the original length: 30 - 10 = 20
    // minutes become 40, where 60 - 10 would give 50.
    fast->ActivationAction(false);
    Frames();
    EXPECT_EQ(chests.Chests->at(0).UnlockedTicks - Now(), TimeSpan::FromMinutes(40).Ticks()) << "20 left, doubled";
    EXPECT_EQ(slots[0]->TotalSeconds, 3600);
    EXPECT_FLOAT_EQ(slots[0]->PriceMinute, 0.5f);

    controller->Dispose();
    // After the reset the destructor has nothing to dispose. The row's action can still be called
    // and must leave the model alone.
    controller.reset();
    fast->ActivationAction(true);
    EXPECT_FALSE(chests.FastChestBuff) << "a disposed controller no longer reacts";
}

TEST_F(ChestControllerTest, AdvertsShortenTheTimerAndTheirPeriodResetsAtItsHourEvenUnused) {
    // Five finished missions lead to level 2, which here allows three adverts of half an hour
    // each.
    progress.StorylineFinishedMissions = {"a", "b", "c", "d", "e"};
    Create();
    EXPECT_EQ(chests.AdsSpeedUpLevel, 2) << "the last level below five finished missions";
    // The clock starts at 10:00 on the 30th, past that day's 04:00, so the period ends on the
    // 31st.
    const auto fourTomorrow = Runtime::DateTime(2026, 12, 31, 4, 0, 0).Ticks();
    EXPECT_EQ(chests.SpeedUpRefreshTimeTicks, fourTomorrow) << "a save without a period starts one";
    ASSERT_NE(speedUp, nullptr);
    EXPECT_FALSE(speedUp->WaitRefresh);

    Gain("Chest_Uncommon", 1);
    slots[0]->UseSlotAction();
    Frames();
    for (int advert = 0; advert < 3; ++advert) {
        // Fetched anew for each advert, since the count it carries moves on: 0, 1, then 2, against
        // a maximum of 3.
        const SpeedUpChestInfo info = slots[0]->GetSpeedUpInfo();
        EXPECT_EQ(info.CurrentSpeedUpCount, advert);
        EXPECT_EQ(info.MaxSpeedUpCount, 3);
        EXPECT_FLOAT_EQ(info.AdsChestSpeedUpTime, 0.5f);
        info.SpeedUpSuccessAction();
        Frames();
    }
    EXPECT_TRUE(speedUp->WaitRefresh);
    EXPECT_EQ(speedUp->DateTimeRefresh, fourTomorrow);
    EXPECT_EQ(State(0), StateChest::ReadyOpen) << "three half hours cover the hour";

    // A restart before the period ends waits for it in real time, then resets once.
    controller->Dispose();
    // A count of 1 tells the outcomes apart: it stays 1 while the period runs and drops to 0 at
    // the reset.
    chests.CurrentSpeedUpCount = 1;
    Create();
    EXPECT_EQ(chests.CurrentSpeedUpCount, 1);
    // From 10:00, 17.5 hours lead to 03:30, before the reset; another 0.6 hours lead to 04:06,
    // after it. The next end then lies a full day further on.
    Pass(TimeSpan::FromHours(17.5));
    EXPECT_EQ(chests.CurrentSpeedUpCount, 1);
    Pass(TimeSpan::FromHours(0.6));
    EXPECT_EQ(chests.CurrentSpeedUpCount, 0) << "reset at 04:00";
    EXPECT_EQ(chests.SpeedUpRefreshTimeTicks, Runtime::DateTime(2027, 1, 1, 4, 0, 0).Ticks());
}

TEST_F(ChestControllerTest, AFullStorageWarnsFirstAndTheChestStillOpensAfterward) {
    // 1000 herbage fills the storage's first level, so a chest holding herbage has no room for it.
    Hold("Currency_Herbage", 1000);
    Create();
    Gain("Chest_Common", 1);
    slots[0]->UseSlotAction();
    Pass(TimeSpan::FromMinutes(15));
    // Pressed without a SelfUseSlotAction first: the press itself finds that the 15 minutes are
    // over.
    slots[0]->UseSlotAction();
    // The warning comes before anything is opened and names Ferma, the building that makes
    // herbage. The opening waits until `proceed` is called.
    ASSERT_EQ(storage->shown, (std::vector<EntityType>{EntityType::Ferma}));
    EXPECT_TRUE(opening->opened.empty());
    storage->proceed();
    ASSERT_EQ(opening->opened.size(), 1u);
    for (const auto& item : opening->opened[0]->inventoryItems) {
        EXPECT_NE(item.ItemType, ItemType::CurrencyHerbage) << "the full storage gets no herbage";
    }
}

} // namespace
} // namespace Metagame::Chests
