/*
 * Prepares a repeatable saved game for metagame tests, restarts the game on it, and takes
 * snapshots that can be compared across restarts. StartFrom boots three times: to write the basic
 * progress, to let the map create its quests and farm, and to begin the run under test. Each new
 * run needs FindMap again, since data, root and ui refer to objects of the running game and the
 * other methods read through them. Game state passes between runs through the save.
 */
#include "tests/app/MetagameRoadSupport.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/BuildingsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/models/TutorialStepType.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Preferences.h"
#include "platform/runtime/Random.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace AppTesting {

namespace {

using Metagame::CurrencyType;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// Sets an absolute amount through an inventory call that takes a change: going from 250 to 200
// adds -50. The item has to exist already. A fatal failure here returns only from this function,
// so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void SetCurrency(Metagame::Inventory::Inventory& inventory, CurrencyType type, std::int32_t count) {
    auto* item = inventory.GetItemByCurrencyType(type);
    ASSERT_NE(item, nullptr) << static_cast<int>(type);
    inventory.AddItem(item, count - item->Count(), Reason::TakeOnStart);
}

} // namespace

void MetagameRoad::StartFrom(const Save& save) {
    // The quests, bots, missions and chest contents drawn the same every run.
    Runtime::Random::Shared().InitState(20260101);
    // Set before the first boot, which is expected to land in the first story level and not on the
    // map.
    Engine::Preferences::SetInt("IntroShowed", 1);
    ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001") << Errors();
    Data::GlobalData* first = Data::GlobalData::instance();
    ASSERT_NE(first, nullptr);
    Metagame::GameProgressModel& progress = *first->GetGameProgress();
    // The number is appended to "01_00", which gives valid ids for single digits only: 9 makes
    // "01_009_Mission", while 10 would make "01_0010_Mission".
    for (int mission = 1; mission <= (save.ninthMissionFinished ? 9 : 8); ++mission)
        progress.AddFinishedMission("01_00" + std::to_string(mission) + "_Mission");
    // A finished tutorial counts as the tournament's step done.
    progress.TutorialCompleted = save.tournamentTutorialDone;
    if (save.tournamentTutorialDone)
        progress.TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_Tournament_6);
    Metagame::Inventory::Inventory& inventory = *first->GetInventory();
    ASSERT_NO_FATAL_FAILURE(SetCurrency(inventory, CurrencyType::PlayerLevel, 3));
    // The third level's row asks 300: the ninth mission's experience takes the player to the fourth.
    ASSERT_NO_FATAL_FAILURE(SetCurrency(inventory, CurrencyType::PlayerExperience, 200));
    ASSERT_NO_FATAL_FAILURE(SetCurrency(inventory, CurrencyType::Gold, 1000));
    ASSERT_NO_FATAL_FAILURE(SetCurrency(inventory, CurrencyType::Scrolls, 10));
    ASSERT_NO_FATAL_FAILURE(SetCurrency(inventory, CurrencyType::Emerald, 200));
    ASSERT_EQ(inventory.GetCarrencyCount(CurrencyType::LotteryTickets, 0), 2) << "the sample's tickets";
    // Each slot keeps its position and loses its contents, so a test starts with no chest carried
    // over from the sample.
    if (auto* chests = first->GetChests(); chests->Chests)
        for (auto& held : *chests->Chests)
            held = {held.Position, "", 0};
    // Adding the negated count brings a held chest to zero; ids the inventory does not hold are
    // skipped.
    for (const char* id : {"Chest_Common", "Chest_Uncommon", "Chest_Rare", "Chest_Epic", "Chest_Legendary"})
        if (auto* held = inventory.GetItem(id))
            held->Add(-held->Count());
    first->SaveGame();

    // The map makes the quest sections and unlocks the farm; the daily mission quest is then set one win short.
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    ASSERT_NO_FATAL_FAILURE(FindMap());
    // The quest controller is tested first, so the quest lookup does not run until the controller
    // exists.
    ASSERT_TRUE(PlayUntil([this] { return root->GetQuestController() && DailyMissionQuest(); })) << Errors();
    Metagame::PeriodicalQuestModel* quest = DailyMissionQuest();
    // One more win completes the quest: with a goal of 3 the count becomes 2.
    quest->Count = quest->CompleteCount - 1;
    // The save below has to contain the unlocked farm, so the run waits for it. While the list is
    // missing or has no farm the condition is simply false and polling goes on.
    ASSERT_TRUE(PlayUntil([this] {
        const auto& buildings = data->GetBuildingsModel()->Buildings;
        if (buildings)
            for (const auto& building : *buildings)
                if (building.Type == Metagame::BuildingType::Ferma)
                    return building.Unlocked;
        return false;
    })) << Errors();
    data->SaveGame();

    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    // The map's run from here: the start-ups' package loading is the boot suite's concern.
    quiet.Clear();
    ASSERT_NO_FATAL_FAILURE(FindMap());
}

// Ends the current run by taking the focus away and playing on briefly, with no direct SaveGame
// call, then boots the map again. Errors of the ending run are counted first, because the log is
// cleared after the next boot.
void MetagameRoad::Restart() {
    EXPECT_EQ(GameErrors(quiet), 0u) << Errors();
    Engine::PlayerLoop::SetFocus(false);
    Play(1);
    // The next world starts with the focus.
    Engine::PlayerLoop::SetFocus(true);
    NewRun();
    ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
    quiet.Clear();
    ASSERT_NO_FATAL_FAILURE(FindMap());
}

// Waits until the storyline has a current mission before taking the pointers. They belong to this
// run only, so this has to follow every boot to the map. Exactly one metagame controller is
// expected; a second would make root ambiguous.
void MetagameRoad::FindMap() {
    ASSERT_TRUE(PlayUntil([] {
        auto* storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
        return storyline && storyline->currentMission();
    })) << Errors();
    data = Data::GlobalData::instance();
    ASSERT_NE(data, nullptr);
    const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
    ASSERT_EQ(roots.size(), 1u);
    root = roots[0];
    ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_NE(ui, nullptr);
}

// Returns the first daily quest of the mission-complete type, or null when there is none. The
// pointer is to the model's own quest, so StartFrom can change its count in place.
Metagame::PeriodicalQuestModel* MetagameRoad::DailyMissionQuest() const {
    for (const auto& quest : data->GetQuestModel()->GetDailyQuestModel()->BaseQuests)
        if (quest->QuestType == Metagame::MetagameTablesData::Quests::QuestType::MissionComplete)
            return quest.get();
    return nullptr;
}

std::int32_t MetagameRoad::Count(CurrencyType type) const {
    return data->GetInventory()->GetCarrencyCount(type, 0);
}

// Flattens the live models into values and text, so two snapshots can be compared after the run
// that produced the first has ended.
SavedMetagame MetagameRoad::Saved() const {
    SavedMetagame saved;
    const Metagame::ChestsModel& chests = *data->GetChests();
    // With one slot the text reads like "speed-ups 2 level 1 hint 0 fast; 0 Chest_Rare 500":
    // counters first, then position, item and unlock ticks for each slot.
    saved.chests = "speed-ups " + std::to_string(chests.CurrentSpeedUpCount) + " level " +
                   std::to_string(chests.AdsSpeedUpLevel) + " hint " + std::to_string(chests.HintSpeedUpCount) +
                   (chests.FastChestBuff ? " fast" : "");
    saved.chestsReset = Runtime::DateTime(chests.SpeedUpRefreshTimeTicks);
    if (chests.Chests)
        for (const Metagame::ChestSlotModel& slot : *chests.Chests)
            saved.chests += "; " + std::to_string(slot.Position) + " " + slot.ItemID + " " +
                            std::to_string(slot.UnlockedTicks);
    saved.research = *data->GetResearchModel();
    if (const auto& buildings = data->GetBuildingsModel()->Buildings)
        for (auto building : *buildings)
            if (building.Type == Metagame::BuildingType::Ferma)
                saved.farmTook = building.LastTookTime();
    const Metagame::QuestsModel& quests = *data->GetQuestModel();
    // The order is fixed as daily, weekly, calendar, so entry 0 of saved.quests is the daily
    // section in every snapshot.
    const std::vector<const Metagame::PeriodicalQuestsModel*> sections = {
        quests.GetDailyQuestModel(), quests.GetWeeklyQuestModel(), quests.GetCalendarQuestModel()};
    for (const Metagame::PeriodicalQuestsModel* section : sections) {
        std::vector<std::string> lines;
        for (const auto& quest : section->BaseQuests)
            lines.push_back(quest->QuestID + " " + std::to_string(quest->Count) + "/" +
                            std::to_string(quest->CompleteCount) + (quest->CurrencyTaken ? " taken" : "") +
                            (quest->Completed ? " completed" : ""));
        saved.quests.push_back(std::move(lines));
    }
    saved.lottery = *data->GetLotteryModel();
    saved.tournament = *data->GetGameTournamentModel();
    const Metagame::Inventory::Inventory& inventory = *data->GetInventory();
    // Walks the whole item table, not just what is held: -1 marks an item with no inventory entry,
    // which keeps it distinct from one held with a count of 0.
    for (const auto& item : data->GetMetagameData()->GameItemsTable) {
        const auto* held = inventory.GetItem(item.ID());
        saved.inventory[item.ID()] = {held ? held->Count() : -1, inventory.CheckUnlockItem(item.ID())};
    }
    return saved;
}

// The result refers into the vector passed in, so that vector has to outlive it. A list without
// the player throws, as a reference cannot stand for "not found".
const Metagame::GamerRatingInfo&
MetagameRoad::PlayerLine(const std::vector<Metagame::GamerRatingInfo>& lines) const {
    for (const auto& line : lines)
        if (line.IsPlayer)
            return line;
    throw std::logic_error("no player line");
}

// Uses PlayUntil as a counter: the condition is false for the first given number of checks and
// true on the next. With 1, the first check sees 1 > 1 and plays on, the second sees 2 > 1 and
// stops.
void MetagameRoad::Play(int frames) {
    int played = 0;
    PlayUntil([&played, frames] { return ++played > frames; });
}

// Reads the game's own clock, so times compared with saved ones come from the same source as the
// game's.
Runtime::DateTime MetagameRoad::Now() {
    return Halvo::Core::TimeUtils::GameDateTime::Now();
}

} // namespace AppTesting
