/*
 * Drives a quest section from creation to disposal and checks what its windows receive and what
 * its rewards change. Most tests use the story controller over four authored rows, while two use a
 * small timed subclass to test the refresh timer and paid re-rolls. The controller pushes slot and
 * currency records to callbacks registered on the UI controller, and tests press the functions
 * carried by those records, then read back the quests, the inventory and the storage pop-up.
 * Listeners have to be registered before the controller is created, because the first slot records
 * arrive during its construction. Currency records come later, when the inventory's marked entries
 * are refreshed.
 */
#include "metagame/quests/StoryQuestController.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/PeriodicalQuestInfo.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestJson.h"
#include "tests/metagame/quests/QuestSlotsRecorder.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metagame::Quests {
namespace {

using DialogTest::StoragePopupRecorder;
using MetagameTablesData::GameBuffType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Quests::DailyQuestData;
using MetagameTablesData::Quests::QuestType;
using MetagameTablesData::Quests::StoryQuestData;
using Runtime::TimeSpan;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Sits on the map object and is handed to the tables as the source of subscription perks. Only
// StopAdvertising follows the flag, and any other buff is reported as absent. A test can flip the
// flag while a controller is alive, and the next slot refresh picks it up.
class PerksStandIn final : public Engine::Component, public Data::ISubscriptionsHelper {
public:
    bool HasGameBuff(GameBuffType type) const override { return type == GameBuffType::StopAdvertising && stopAds; }
    bool stopAds = false;
};

// The row is built as JSON text and read back, so the table's own reader fills the fields. Nothing
// is escaped: an id or chest name must not contain quotes or backslashes. An empty chest makes a
// row without a chest reward and a currency of 0 a row without a currency reward. The first test
// reads button way 7 back as ToSmithy.
StoryQuestData StoryRow(const std::string& id, const std::string& chest, std::int32_t currency, QuestType type,
                        std::int32_t target, std::int32_t requirement = 0) {
    return TablesTest::Read<StoryQuestData>(
        R"({"_id": ")" + id + R"(", "_name": "name_)" + id + R"(", "_description": "desc_)" + id +
        R"(", "_rewardChestID": ")" + chest +
        R"(", "_rewardCurrencyID": "Currency_StoryQuest", "_rewardCurrencyCount": )" + std::to_string(currency) +
        R"(, "_questType": )" + std::to_string(static_cast<std::int32_t>(type)) + R"(, "_questCompleteCount": )" +
        std::to_string(target) + R"(, "_buttonWay": 7, "_missionRequirements": )" + std::to_string(requirement) + "}");
}

// A section with a refresh time, as the daily and weekly ones have: the first row of each of the first two slots,
// refreshed an hour after each draw.
class TimedSection final : public BaseQuestController {
public:
    TimedSection(Engine::Component* host, const MetagameData* data, Inventory::Inventory* inventory,
                 UI::Metagame::MetaGameUIController* ui, QuestStatistics* statistics, PeriodicalQuestsModel* model)
        : BaseQuestController(host, data, inventory, ui, statistics, model, nullptr) {
        // Init is called from this constructor's body because virtual calls reach the overrides
        // below only once the base part is built. The members are initialized by then too, so the
        // draw made here leaves `generated` at 1.
        Init(EntityType::DailyQuest, SectionQuestType::DailyQuest, ItemType::CurrencyDailyQuest,
             EntityType::CurrencyDailyQuest);
    }
    // Counts draws of the pool, so a test can tell a redraw from a mere refresh of the slots. The
    // list below it keeps the ids passed to RefreshQuest, in order.
    std::int32_t generated = 0;
    std::vector<std::string> rerolled;

protected:
    bool CheckRefreshQuestPool() override {
        // An empty section draws at once, whatever its refresh time. The comparison includes
        // equality: drawn at 10:00, the section is due at exactly 11:00.
        return _periodicalQuestsModel->BaseQuests.empty() ||
               Halvo::Core::TimeUtils::GameDateTime::Now() >= _periodicalQuestsModel->RefreshTime();
    }
    Rows GetBaseQuestData() const override {
        Rows rows;
        // The rows are taken by reference since their addresses are kept. They point into the
        // tables, so the table must not be resized while the returned list is in use.
        for (const DailyQuestData& row : _metagameData->DailyQuestData)
            rows.push_back(&row);
        return rows;
    }
    Rows GetQuestsPool(bool) override {
        // Counted before any row is picked, so a draw that finds no rows would count as well.
        ++generated;
        Rows rows;
        for (std::int32_t slot = 1; slot <= 2; ++slot)
            for (const DailyQuestData& row : _metagameData->DailyQuestData)
                if (row.Slot() == slot) {
                    // The break below keeps only the first row of a slot, which makes the draw
                    // predictable: one row for slot 1, then one for slot 2. A slot without rows
                    // adds nothing.
                    rows.push_back(&row);
                    break;
                }
        return rows;
    }
    ButtonWayType GetButtonWay(const BaseQuestData&) const override { return ButtonWayType::ToNowhere; }
    void SetRefreshTime() override {
        // Measured from the moment of the call, not from the previous refresh time, so a late draw
        // still gets a full hour.
        _periodicalQuestsModel->SetRefreshTime(Halvo::Core::TimeUtils::GameDateTime::Now() +
                                               Runtime::TimeSpan::FromHours(1));
    }
    // Only notes the id and leaves the quest as it is. The re-roll test can therefore look at the
    // payment separately from any new draw.
    void RefreshQuest(const std::string& questID) override { rerolled.push_back(questID); }
    void RestartRefreshTimer() override { RestartTimerRoutine(); }
    void CompleteQuest() override {}
};

// The story section over authored rows: both rewards (target 5), currency only, chest only, an advert quest (target
// 3). The windows register for the section and its currency, one slot recorder per slot.
class BaseQuestControllerTest : public testing::Test {
protected:
    BaseQuestControllerTest()
        : scenario(Halvo::Testing::Scenario::Options{
              Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), TimeSpan::Zero()}) {
        Engine::Time::SetMaximumDeltaTime(1000.0);
        // The order of these rows fixes the indices used by the tests: 0 is Both, 1 is
        // CurrencyOnly, 2 is ChestOnly and 3 is Adverts.
        sample.Start([](MetagameData& data) {
            data.StoryQuestData = {StoryRow("Both", "Chest_Uncommon", 20, QuestType::ActivateVK, 5),
                                   StoryRow("CurrencyOnly", "", 15, QuestType::ActivateVK, 1),
                                   StoryRow("ChestOnly", "Chest_Uncommon", 0, QuestType::ActivateVK, 1),
                                   StoryRow("Adverts", "", 10, QuestType::Advertising, 3)};
        });
        map = Engine::SceneObject::Create("map");
        perks = map->AddComponent<PerksStandIn>();
        parser.emplace();
        // The perks component has to exist by now, as its pointer is passed on here.
        tables->InitBaseData(perks);
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        storage = Engine::SceneObject::Create("storage", map)->AddComponent<StoragePopupRecorder>();
        ui->SetPopups(nullptr, storage, nullptr, nullptr);
        Hold("Currency_StoryQuest", 0);
        Hold("Currency_DailyQuest", 0);
        // Registered in the constructor, ahead of any Create call. Otherwise the records pushed
        // while the controller is being built would be missed, and Slot would find nothing.
        Listen(EntityType::StoryQuest, EntityType::CurrencyStoryQuest);
        statistics.emplace(&quests, inventory, *tables, progress);
    }
    ~BaseQuestControllerTest() override {
        // The pointer is null if a test created no controller or has already reset it. The refresh
        // timer test disposes its controller without resetting it, so Dispose runs a second time
        // here and has to allow that.
        if (controller)
            controller->Dispose();
    }

    void Listen(EntityType section, EntityType currency) {
        RecordQuestSlots(*ui, section, slots);
        ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, currency,
                                    [this](const std::shared_ptr<BaseRefreshInfo>& info) {
                                        // A record of another type would be stored as a null
                                        // pointer rather than skipped, so the size of the list
                                        // still counts every push.
                                        currencies.push_back(std::dynamic_pointer_cast<PeriodicalQuestInfo>(info));
                                    });
    }
    // Left to the tests so that they can set up the inventory first; the currency test needs its
    // 20 held before the section exists. The UI component serves both as the host and as the UI
    // argument.
    void Create() {
        controller = std::make_unique<StoryQuestController>(ui, tables.get(), &inventory, ui, &*statistics, Section(),
                                                            &progress);
    }
    PeriodicalQuestsModel* Section() { return quests.GetStoryQuestModel(); }
    PeriodicalQuestModel& Quest(std::size_t index) { return *Section()->BaseQuests.at(index); }
    // Returns a reference into the recorder's list, so it is no snapshot. Tests that need an
    // outdated record copy it into a value before they change the quest.
    const QuestSlotInfo& Slot(std::size_t index) {
        EXPECT_TRUE(slots.at(index).has_value()) << "slot " << index << " was never pushed";
        return *slots.at(index);
    }
    void Hold(const std::string& id, std::int32_t count) {
        auto* entry = inventory.GetItem(id);
        if (entry == nullptr) {
            inventory.AddItem(id, count, Reason::InitWhithZeroAmount);
            return;
        }
        // Sets an exact amount by adding the difference, which may be negative: with 1000 held,
        // asking for 0 adds -1000. Adding the count itself would pile up over repeated calls.
        entry->Add(count - entry->Count());
    }
    std::int32_t Count(const std::string& id) const {
        const auto* entry = inventory.GetItem(id);
        return entry ? entry->Count() : 0;
    }
    // Runs the inventory's refresh until no entry is left waiting. Currency records are pushed
    // from there, so a test that changes an amount must call this before it looks at the list.
    void Frames() {
        while (!inventory.IsItemRefreshed())
            inventory.RefreshItems();
    }
    // Progress reaches `count` as the statistics would add it: the slot is pushed again.
    void Progress(std::size_t index, std::int32_t count) { Quest(index).AddCount(count - Quest(index).Count); }

    Halvo::Testing::Scenario scenario;
    // The tables are started again with the perks' owner.
    std::optional<TablesTest::PriceParserStandIn> parser;
    // Has to stand above the three references below, which are bound to its members.
    TablesTest::SampleInventory sample;
    std::unique_ptr<MetagameData>& tables = sample.tables;
    Inventory::Inventory& inventory = sample.inventory;
    GameProgressModel& progress = sample.progress;
    QuestsModel quests;
    // Optional because it takes the tables by reference, and those are ready only inside the
    // constructor's body.
    std::optional<QuestStatistics> statistics;
    Engine::SceneObject* map = nullptr;
    PerksStandIn* perks = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    StoragePopupRecorder* storage = nullptr;
    // Holds the latest record per slot, whereas the currency list below keeps every record in
    // order of arrival.
    std::vector<std::optional<QuestSlotInfo>> slots;
    std::vector<std::shared_ptr<PeriodicalQuestInfo>> currencies;
    // Declared last and so destroyed first, while the models, inventory and UI it was given as raw
    // pointers still exist.
    std::unique_ptr<BaseQuestController> controller;
};

TEST_F(BaseQuestControllerTest, ASlotShowsTheRowAndTheProgressCappedAtTheTargetWhileTheCountGoesOn) {
    Create();
    ASSERT_EQ(slots.size(), 4u);
    // The slot count does not limit the story section: four rows give four records although the
    // table says 3.
    EXPECT_EQ(controller->GetSlotCount(), 3) << "the story row of the sections table";
    const QuestSlotInfo& fresh = Slot(0);
    EXPECT_EQ(fresh.Name, "name_Both");
    EXPECT_EQ(fresh.Description, "desc_Both");
    EXPECT_EQ(fresh.PeriodicalQuestSlotCurrencyCount, 0);
    EXPECT_EQ(fresh.PeriodicalQuestSlotCurrencyCompleteCount, 5);
    EXPECT_EQ(fresh.PeriodicalQuestCurrencyRewardCount, 20);
    EXPECT_EQ(fresh.WayType, MetagameTablesData::Quests::ButtonWayType::ToSmithy);
    EXPECT_NE(fresh.ChestIconLoader, nullptr);
    ASSERT_NE(fresh.ChestFillingInfo, nullptr);
    EXPECT_EQ(fresh.ChestFillingInfo->ChestName, "chest_full_uncommon");
    EXPECT_EQ(Slot(1).ChestFillingInfo, nullptr) << "no chest, no preview";

    // Adds 7 to a quest with target 5. The model keeps 7, while the window is told 5 of 5.
    Progress(0, 7);
    EXPECT_EQ(Quest(0).Count, 7) << "the count is never capped";
    EXPECT_EQ(Slot(0).PeriodicalQuestSlotCurrencyCount, 5);
    EXPECT_EQ(Slot(0).PeriodicalQuestSlotCurrencyCompleteCount, 5);
}

TEST_F(BaseQuestControllerTest, EachRowCompletesOnItsLastReward) {
    Create();
    // Brings the first three quests exactly to their targets of 5, 1 and 1. The advert quest is
    // left alone.
    for (std::size_t index = 0; index < 3; ++index)
        Progress(index, Quest(index).CompleteCount);

    // Currency and chest: the currency leaves it open, showing no more currency.
    bool paid = false;
    // A record offers a reward by carrying a callable function. Once the reward is gone the
    // function is empty, which is how a window knows there is nothing to press.
    ASSERT_TRUE(Slot(0).TakeCurrencyReward);
    Slot(0).TakeCurrencyReward([&paid] { paid = true; });
    EXPECT_TRUE(paid);
    EXPECT_EQ(Count("Currency_StoryQuest"), 20);
    EXPECT_TRUE(Quest(0).CurrencyTaken);
    EXPECT_FALSE(Quest(0).Completed);
    EXPECT_FALSE(Slot(0).Completed);
    EXPECT_EQ(Slot(0).PeriodicalQuestCurrencyRewardCount, 0);
    EXPECT_FALSE(Slot(0).TakeCurrencyReward);
    std::shared_ptr<Inventory::InventoryItemSet> opened;
    ASSERT_TRUE(Slot(0).TakeChestReward);
    // Read before the chest is opened, so the check below measures only what the chest adds and
    // not the sample's starting gold.
    const std::int32_t gold = inventory.GetCarrencyCount(CurrencyType::Gold, 0);
    Slot(0).TakeChestReward([&opened](std::shared_ptr<Inventory::InventoryItemSet> set) { opened = std::move(set); });
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Gold, 0), gold + 150) << "the chest's content was added";
    EXPECT_TRUE(Quest(0).Completed);
    EXPECT_TRUE(Slot(0).Completed);
    EXPECT_FALSE(Slot(0).TakeChestReward);

    // Currency only.
    Slot(1).TakeCurrencyReward({});
    // 20 from the first quest plus 15 from this one. The empty callback passed above shows that a
    // caller need not ask to be told.
    EXPECT_EQ(Count("Currency_StoryQuest"), 35);
    EXPECT_TRUE(Quest(1).Completed);
    EXPECT_FALSE(Slot(1).TakeChestReward);

    // Chest only.
    EXPECT_FALSE(Slot(2).TakeCurrencyReward) << "a row paying no currency";
    // Cleared so that the set from the first chest cannot satisfy the check below.
    opened = nullptr;
    Slot(2).TakeChestReward([&opened](std::shared_ptr<Inventory::InventoryItemSet> set) { opened = std::move(set); });
    EXPECT_NE(opened, nullptr);
    EXPECT_TRUE(Quest(2).Completed);
    // The quest completes through its chest alone; the currency flag is not set on behalf of a
    // reward that never existed.
    EXPECT_FALSE(Quest(2).CurrencyTaken);
}

TEST_F(BaseQuestControllerTest, ATakeThatIsEarlyStaleOrRepeatedGrantsNothing) {
    Create();
    // Copied at a count of 0. Its functions are pressed at 4 of 5, so the refusal has to come from
    // the quest's state at the time of the press.
    const QuestSlotInfo early = Slot(0);
    Progress(0, 4);
    std::int32_t calls = 0;
    early.TakeCurrencyReward([&calls] { ++calls; });
    early.TakeChestReward([&calls](std::shared_ptr<Inventory::InventoryItemSet>) { ++calls; });
    EXPECT_EQ(calls, 0) << "below the target";
    EXPECT_EQ(Count("Currency_StoryQuest"), 0);
    EXPECT_FALSE(Quest(0).CurrencyTaken);

    Progress(0, 5);
    // Another copy, taken at 5 of 5. Its functions stay callable after the reward is paid, unlike
    // those of a freshly pushed record, so the second press tests the check inside the function.
    const QuestSlotInfo done = Slot(0);
    done.TakeCurrencyReward([&calls] { ++calls; });
    done.TakeCurrencyReward([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count("Currency_StoryQuest"), 20) << "paid once";

    // Two presses while the storage pop-up asks: the first continuation takes the chest, the second nothing.
    Hold("Currency_Metal", 1000);
    std::int32_t chests = 0;
    done.TakeChestReward([&chests](std::shared_ptr<Inventory::InventoryItemSet>) { ++chests; });
    // Copied straight away, because the second press puts its own continuation into the same
    // member.
    const auto first = storage->proceed;
    done.TakeChestReward([&chests](std::shared_ptr<Inventory::InventoryItemSet>) { ++chests; });
    const auto second = storage->proceed;
    ASSERT_EQ(storage->shown.size(), 2u);
    // Both continuations were created while the chest was still available. The check has to be
    // repeated when they run, or the chest would be given twice.
    first();
    second();
    EXPECT_EQ(chests, 1);
    done.TakeChestReward([&chests](std::shared_ptr<Inventory::InventoryItemSet>) { ++chests; });
    EXPECT_EQ(chests, 1) << "a completed quest";
    EXPECT_EQ(storage->shown.size(), 2u) << "asks nothing once completed";

    // A record of a quest the section no longer holds.
    const QuestSlotInfo dropped = Slot(1);
    Progress(1, 1);
    controller->GenerateQuestPool(true);
    dropped.TakeCurrencyReward([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count("Currency_StoryQuest"), 20);
}

TEST_F(BaseQuestControllerTest, AnAdvertQuestCountsWatchedAdvertsUnlessAdvertsAreStopped) {
    Create();
    ASSERT_TRUE(Slot(3).CountingAction);
    // The argument is added to the quest's count, and the slot is pushed again at once: 0 plus 2
    // gives 2 of 3.
    Slot(3).CountingAction(2);
    EXPECT_EQ(Quest(3).Count, 2);
    EXPECT_EQ(Slot(3).PeriodicalQuestSlotCurrencyCount, 2);
    EXPECT_FALSE(Slot(0).CountingAction) << "only advert quests count adverts";

    perks->stopAds = true;
    // Flipping the flag pushes nothing by itself, so the slot is refreshed by hand. The full 3 of
    // 3 exists only in the record; the quest keeps its real count of 2.
    Quest(3).Refresh();
    EXPECT_EQ(Slot(3).PeriodicalQuestSlotCurrencyCount, 3) << "full progress shown";
    EXPECT_FALSE(Slot(3).CountingAction);
    EXPECT_EQ(Quest(3).Count, 2);
}

TEST_F(BaseQuestControllerTest, TheCurrencyRecordCarriesTheLastCountBelowTheThresholdAndBuysTheBigChest) {
    // Held before creation, so the first record already shows 20. Its last count of -1 means that
    // no earlier amount was shown.
    Hold("Currency_StoryQuest", 20);
    Create();
    Frames();
    ASSERT_EQ(currencies.size(), 1u) << "the slots' refresh marks the currency entry";
    EXPECT_EQ(currencies[0]->LastCurrencyCount, -1);
    EXPECT_EQ(currencies[0]->CurrencyCount, 20);
    EXPECT_EQ(currencies[0]->CurrencyToRewardCount, 60);
    EXPECT_EQ(currencies[0]->QuestItemType, MetagameTablesData::ItemType::CurrencyStoryQuest);
    EXPECT_TRUE(currencies[0]->HideCompletedQuests);
    ASSERT_NE(currencies[0]->ChestFillingInfo, nullptr);
    EXPECT_EQ(currencies[0]->ChestFillingInfo->ChestName, "chest_full_epic");

    // 20 plus 40 reaches the threshold of 60 exactly, and this record carries 20 as the last
    // count. The next one, at 65, carries 0 instead of 60, because the earlier amount was no
    // longer below the threshold.
    inventory.AddItem("Currency_StoryQuest", 40, Reason::TakePeriodicalQuest);
    Frames();
    inventory.AddItem("Currency_StoryQuest", 5, Reason::TakePeriodicalQuest);
    Frames();
    ASSERT_EQ(currencies.size(), 3u);
    EXPECT_EQ(currencies[1]->LastCurrencyCount, 20);
    EXPECT_EQ(currencies[2]->LastCurrencyCount, 0) << "the threshold was reached";

    // The switch pushes a new record directly, without waiting for an inventory refresh.
    currencies.back()->SwitchShowCompletedQuest();
    EXPECT_FALSE(Section()->HideCompletedQuests);
    ASSERT_EQ(currencies.size(), 4u);
    EXPECT_FALSE(currencies.back()->HideCompletedQuests);

    std::shared_ptr<Inventory::InventoryItemSet> opened;
    currencies.back()->TakeReward([&opened](std::shared_ptr<Inventory::InventoryItemSet> set) { opened = set; });
    EXPECT_NE(opened, nullptr);
    // 65 held minus the price of 60; the surplus stays with the player.
    EXPECT_EQ(Count("Currency_StoryQuest"), 5) << "the threshold paid";
}

TEST_F(BaseQuestControllerTest, AFullStorageAsksFirstAndTheBigChestWaitsForTheAnswer) {
    struct Case {
        const char* full;
        EntityType popup;
    };
    for (const Case& c : {Case{"Currency_Metal", EntityType::Mine}, Case{"Currency_Herbage", EntityType::Ferma}}) {
        SCOPED_TRACE(c.full);
        // Both resources are emptied first, so that only the one under test is full. Metal left at
        // 1000 from the first round would otherwise affect the second.
        Hold("Currency_Metal", 0);
        Hold("Currency_Herbage", 0);
        Hold(c.full, 1000);
        Hold("Currency_StoryQuest", 60);
        storage->shown.clear();
        currencies.clear();
        if (!controller)
            Create();
        // The lists were cleared above. Refreshing the slots marks the currency entry, so the next
        // drain pushes a record with the current amount of 60.
        controller->ForceRefreshSlots();
        Frames();
        ASSERT_FALSE(currencies.empty());
        bool opened = false;
        currencies.back()->TakeReward([&opened](std::shared_ptr<Inventory::InventoryItemSet>) { opened = true; });
        ASSERT_EQ(storage->shown.size(), 1u);
        EXPECT_EQ(storage->shown[0], c.popup);
        EXPECT_FALSE(opened);
        EXPECT_EQ(Count("Currency_StoryQuest"), 60) << "nothing taken while asking";
        storage->proceed();
        EXPECT_TRUE(opened) << "taken anyway";
        EXPECT_EQ(Count("Currency_StoryQuest"), 0);
    }
}

TEST_F(BaseQuestControllerTest, TheRefreshTimerRegeneratesTheSectionWhenItsTimeComes) {
    controller =
        std::make_unique<TimedSection>(ui, tables.get(), &inventory, ui, &*statistics, quests.GetDailyQuestModel());
    // The cast holds because the controller was built as this type just above.
    auto& timed = static_cast<TimedSection&>(*controller);
    PeriodicalQuestsModel& daily = *quests.GetDailyQuestModel();
    ASSERT_EQ(daily.BaseQuests.size(), 2u);
    EXPECT_EQ(timed.generated, 1);
    // Serves as a mark: a redraw brings new quests with a count of 0, while a timer that has not
    // fired leaves the 3 in place.
    daily.BaseQuests[0]->Count = 3;

    // Advancing moves the clock and the tick lets the timer notice it. 59 minutes after the draw
    // nothing is due; one more minute reaches the hour exactly.
    scenario.Advance(TimeSpan::FromMinutes(59));
    scenario.Tick();
    EXPECT_EQ(timed.generated, 1);
    scenario.Advance(TimeSpan::FromMinutes(1));
    scenario.Tick();
    EXPECT_EQ(timed.generated, 2) << "on real time, at the refresh time";
    EXPECT_EQ(daily.BaseQuests[0]->Count, 0);

    // A refresh time already past: the restarted timer fires on the next frame.
    daily.SetRefreshTime(Halvo::Core::TimeUtils::GameDateTime::Now() - TimeSpan::FromHours(2));
    // Restarts the timer with the new refresh time but draws nothing itself, hence the unchanged
    // count before the tick.
    controller->ForceRefreshSlots();
    EXPECT_EQ(timed.generated, 2);
    scenario.Tick();
    EXPECT_EQ(timed.generated, 3);

    controller->Dispose();
    // Goes well past the refresh time set by the third draw, so a timer still running would draw
    // again within these three frames.
    scenario.Advance(TimeSpan::FromHours(2));
    scenario.Tick(0.1, 3);
    EXPECT_EQ(timed.generated, 3) << "the timer ends with the section";
}

TEST_F(BaseQuestControllerTest, AReRollCostsTheSectionsEmeraldsAndWithoutThemRerollsNothing) {
    // The fixture listens to the story section only, so the daily one needs its own registration
    // before the controller is built.
    Listen(EntityType::DailyQuest, EntityType::CurrencyDailyQuest);
    controller =
        std::make_unique<TimedSection>(ui, tables.get(), &inventory, ui, &*statistics, quests.GetDailyQuestModel());
    auto& timed = static_cast<TimedSection&>(*controller);
    ASSERT_EQ(slots.size(), 2u);
    const QuestSlotInfo& slot = Slot(1);
    ASSERT_EQ(slot.RefreshPrice.Currencies().size(), 1u);
    EXPECT_EQ(slot.RefreshPrice.Currencies().front().Count(), 10) << "the daily row's price";
    Hold("Currency_Emerald", 15);
    // The price of 10 is taken from 15 and leaves 5. The second press finds less than the price,
    // so it neither charges nor re-rolls.
    slot.RefreshQuest();
    EXPECT_EQ(timed.rerolled, (std::vector<std::string>{quests.GetDailyQuestModel()->BaseQuests[1]->QuestID}));
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Emerald, 0), 5);
    slot.RefreshQuest();
    EXPECT_EQ(timed.rerolled.size(), 1u) << "five emeralds are not enough";
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Emerald, 0), 5);
}

TEST_F(BaseQuestControllerTest, DisposeForgetsTheWindowsButTheQuestsKeepCounting) {
    Create();
    // Checked first, so that the empty actions found after disposal are known to have been cleared
    // by it.
    for (std::size_t index = 0; index < 4; ++index)
        ASSERT_TRUE(Quest(index).RefreshAction);
    controller->Dispose();
    controller.reset();
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_FALSE(Quest(index).RefreshAction);
        EXPECT_FALSE(Quest(index).SlotRefreshAction);
        EXPECT_TRUE(Quest(index).QuestCounterAction) << "still registered";
    }
    // Copied after the controller is gone. The quest then reaches its target of 1, so the payment
    // fails only because there is no controller left to make it.
    const QuestSlotInfo kept = Slot(1);
    Progress(1, 1);
    EXPECT_EQ(Quest(1).Count, 1);
    kept.TakeCurrencyReward({});
    EXPECT_EQ(Count("Currency_StoryQuest"), 0) << "a record outliving its controller does nothing";
}

} // namespace
} // namespace Metagame::Quests
