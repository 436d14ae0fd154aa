/*
 * Plays whole visits to the metagame through the real map and battle, then compares what the game
 * holds before and after a restart. Map actions are taken from the records the controllers push to
 * registered views, much as a window would take them, and their effects are read back from the
 * models and the inventory counts. The first test chains its sections: the time one section skips
 * feeds the next, so their order matters. Models and records belong to one world, so after a
 * restart they are fetched again, and values needed across it are copied first.
 */
#include "tests/app/MetagameRoadSupport.h"

#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/BuildingsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestSlotInfo.h"
#include "data/views/GameTournamentRewardInfo.h"
#include "data/views/MiningRefreshInfo.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "data/views/ResearchItemInfo.h"
#include "data/views/RewardInfo.h"
#include "game/player/Player.h"
#include "game/presentation/MissionWinWindow.h"
#include "game/tutorial/StartStepState.h"
#include "metagame/quests/QuestController.h"
#include "metagame/root/MetagameController.h"
#include "metagame/store/LotteryController.h"
#include "metagame/tournament/GameTournamentController.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/Button.h"
#include "tests/common/battle/HeroDriver.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/map/MiningBuildingButton.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/PlayerLevelRewardWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using AppTesting::ActiveScene;
using Metagame::CurrencyType;
using Metagame::EntityType;
using Metagame::MetagameTablesData::Chests::StateChest;
using Runtime::TimeSpan;

// Seconds of game time in one battle step, so fifty steps make a second.
constexpr double StepTime = 0.02;
constexpr const char* NinthLevel = "Scenes/Levels/Level_01_009";
constexpr const char* GoldResearch = "Research_Gold";

// The latest record pushed for one entity type on the map's registry, as a window of that type would hold it.
template <class Record>
class Caught {
public:
    // The callback keeps this object's address, so a catcher has to stay where it was built. A
    // record of another type pushed for the same entity fails the cast and leaves the last one in
    // place.
    Caught(UI::Metagame::MetaGameUIController& ui, EntityType type)
        : _listening(ui.RegisterEntityRefresherScoped(type, [this](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
            if (auto record = std::dynamic_pointer_cast<Record>(info))
                last = std::move(record);
        })) {}

    // Null until the first matching record arrives; each later push replaces it, so its state and
    // actions are read through this pointer at the time of use.
    std::shared_ptr<Record> last;

private:
    // Declared after the record on purpose: members are built in order and destroyed in reverse,
    // so the callback has a live target for as long as the subscription exists.
    Runtime::ScopedSubscription _listening;
};

// Adds to the shared road the battle steps, the inventory snapshots and the lookups that the tests
// below repeat.
class MetagameRoadTest : public AppTesting::MetagameRoad {
protected:
    // The ninth mission from its map point to the win window and back to the map, the hero steered by keys.
    void WinTheNinthMission();
    // The level-up window, once its start step opens it, closed by its button.
    void CloseTheLevelUp();

    // Moves the game clock before the frame and by the same amount, so code that reads the clock
    // during the tick sees the time the frame stands for.
    void Step() {
        scenario.gameClock().Advance(TimeSpan::FromSeconds(StepTime));
        scenario.Tick(StepTime);
    }
    // Snapshot of the counts by catalogue id. An item without an inventory entry is left out,
    // which is not the same as an entry holding zero.
    std::map<std::string, std::int32_t> Held() const {
        std::map<std::string, std::int32_t> counts;
        for (const auto& item : data->GetMetagameData()->GameItemsTable)
            if (const auto* entry = data->GetInventory()->GetItem(item.ID()))
                counts[item.ID()] = entry->Count();
        return counts;
    }
    // The held counts that moved since `before`, by how much.
    std::map<std::string, std::int32_t> Moved(const std::map<std::string, std::int32_t>& before) const {
        // Compares two snapshots with a missing id taken as zero. From {A: 5, B: 2} to {A: 3, C:
        // 1} the result is {A: -2, B: -2, C: 1}; unchanged items are left out, so an equality
        // check on the result also proves that nothing else moved.
        std::map<std::string, std::int32_t> moved;
        const std::map<std::string, std::int32_t> now = Held();
        for (const auto& [id, count] : now)
            if (const std::int32_t had = before.contains(id) ? before.at(id) : 0; count != had)
                moved[id] = count - had;
        // The first pass walks only the present ids, so an entry that has gone since the snapshot
        // is picked up here as a loss of all it held.
        for (const auto& [id, count] : before)
            if (!now.contains(id) && count != 0)
                moved[id] = -count;
        return moved;
    }
    // Null while the slot is empty, which is why the tests poll this until the tournament is
    // there. It reads the current root each time, so it also works after a restart.
    Metagame::Tournament::GameTournamentController* Tournament() const {
        return dynamic_cast<Metagame::Tournament::GameTournamentController*>(root->controllerSlots().tournament.get());
    }
    // Returns a copy taken at the call, so a later change shows only by calling again. Without a
    // building of this type the result is a default model.
    Metagame::BuildingModel Farm() const {
        for (const auto& building : *data->GetBuildingsModel()->Buildings)
            if (building.Type == Metagame::BuildingType::Ferma)
                return building;
        return {};
    }
    // Picks the farm's button by entity type among the map's mining buildings, or null when the
    // map has none.
    UI::Map::MiningBuildingButton* FarmButton() const {
        for (auto* button : Engine::Object::FindObjectsOfType<UI::Map::MiningBuildingButton>())
            if (button->entityType() == EntityType::Ferma)
                return button;
        return nullptr;
    }

    // The driver advances the game only through Step, so held keys, frames and the clock move
    // together.
    Halvo::Testing::HeroDriver hero{[this] { Step(); }};
};

// Leaves the win window open, and the callers click ToMap themselves; this lets the first test
// read the rewards while the battle scene is still up. A failed ASSERT returns from this method
// only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void MetagameRoadTest::WinTheNinthMission() {
    auto* storyline = Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>();
    ASSERT_NE(storyline, nullptr);
    UI::Map::MissionButton* point = storyline->currentMission();
    ASSERT_NE(point, nullptr);
    // Guards the save: the current mission has to be the ninth, or everything after the click
    // would test another level.
    ASSERT_TRUE(point->HasMissionPositionID("MapPoint_01_009"));
    auto* tap = point->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(windows.Click(tap->sceneObject()));
    // All three are needed before steering: the level's scene is active, its hero exists and the
    // loading window has finished switching.
    ASSERT_TRUE(PlayUntil([] {
        return ActiveScene() == NinthLevel && Halvo::Testing::HeroDriver::Hero() &&
               !Data::LoadingWindow::instance()->isSwitching();
    })) << Errors();
    EXPECT_EQ(data->GetGameSettings()->MissionID, "01_009_Mission");
    EXPECT_EQ(data->GetGameSettings()->LevelID, "Level_01_009");

    // Walked on into the finish, which stops the hero as it enters.
    ASSERT_TRUE(hero.SteerTo(36.0f)) << Errors();
    // Looked up while still closed, so the wait below can poll this one pointer.
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_NE(win, nullptr);
    hero.Press(SDL_SCANCODE_RIGHT);
    // The outcome is stored instead of asserted at once, because an ASSERT would return with the
    // key still held down.
    const bool opened = hero.WaitFor([win] { return win->IsOpened(); }, 600);
    hero.Release(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(opened) << Errors();
}

// Waits for the window, then for its start step to finish, which happens only after the window is
// closed. Both waits are needed: a click before the window opens would have nothing to close.
void MetagameRoadTest::CloseTheLevelUp() {
    auto* window = Engine::Object::FindObjectOfType<UI::Metagame::Windows::MainWindow::PlayerLevelRewardWindow>(true);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlayUntil([window] { return window->IsOpened(); })) << Errors();
    EXPECT_FALSE(root->IsGameLoadingStateFinish(Metagame::StartStepState::PlayerLevelUp)) << "opened at its step";
    ASSERT_TRUE(windows.Click(*windows.Find(window->sceneObject(), "Panel/Close")));
    ASSERT_TRUE(PlayUntil([this] { return root->IsGameLoadingStateFinish(Metagame::StartStepState::PlayerLevelUp); }))
        << Errors();
}

// The skipped times build on each other: the day passed for the tournament fills the farm, and the
// hour passed for the farm leaves the two-hour research half done, so the restart meets it still
// running.
TEST_F(MetagameRoadTest, TheNinthMissionsRewardsChestResearchFarmQuestLotteryAndTournamentComeBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(StartFrom({}));
    EXPECT_FALSE(root->gameTournamentControllerUnlocked());
    Metagame::PeriodicalQuestModel* quest = DailyMissionQuest();
    ASSERT_NE(quest, nullptr);
    // Copied, because the quest is looked up by this id again after the battle and the return to
    // the map.
    const std::string questID = quest->QuestID;
    // One short of the target, so the single win below has to complete it.
    ASSERT_EQ(quest->Count, quest->CompleteCount - 1) << "the save's count came back";
    const std::int32_t goldBefore = Count(CurrencyType::Gold);
    const std::int32_t experience = Count(CurrencyType::PlayerExperience);
    ASSERT_EQ(Count(CurrencyType::PlayerLevel), 3);

    // The ninth mission: the quest hub counts the win during the battle.
    ASSERT_NO_FATAL_FAILURE(WinTheNinthMission());
    EXPECT_EQ(DailyMissionQuest()->Count, DailyMissionQuest()->CompleteCount) << "counted in battle";
    // Taken by value, as these figures are compared again after the battle scene is gone: the
    // experience at the level-up and the chest count in the slot section.
    const Game::MissionRewardInfo rewards = data->GetGameSettings()->MissionRewardModel;
    ASSERT_NE(rewards.RewardInfo, nullptr);
    EXPECT_EQ(rewards.ChestItemID, "Chest_Common");
    // The mission pays gold from three sources, and the total is already in the inventory when the
    // win window is open.
    const std::int32_t wonGold = rewards.GoldBag + rewards.GoldEnemy + rewards.GoldDestructible;
    EXPECT_EQ(Count(CurrencyType::Gold), goldBefore + wonGold);
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_TRUE(windows.Click(*windows.Find(win->sceneObject(), "ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();
    ASSERT_NO_FATAL_FAILURE(FindMap());
    const auto& finished = data->GetGameProgress()->StorylineFinishedMissions;
    EXPECT_NE(std::find(finished.begin(), finished.end(), "01_009_Mission"), finished.end());

    // On the map: the tournament unlocks, the experience takes the player to the fourth level (300 asked at the
    // third), whose window opens at its start step.
    ASSERT_TRUE(PlayUntil([this] { return Tournament() != nullptr; })) << Errors();
    EXPECT_TRUE(root->gameTournamentControllerUnlocked());
    EXPECT_EQ(Count(CurrencyType::PlayerLevel), 4);
    // Going up a level spends the 300 and keeps the rest: with 250 held and 80 won, the count
    // would be 250 + 80 - 300 = 30.
    EXPECT_EQ(Count(CurrencyType::PlayerExperience), experience + rewards.RewardInfo->TotalExp - 300);
    ASSERT_NO_FATAL_FAILURE(CloseTheLevelUp());

    // The chest: the reward row's chest in the first free slot, unlocked with one advert and the clock.
    auto* opening = Engine::SceneObject::Create("opening")->AddComponent<DialogTest::ChestOpeningRecorder>();
    // The recorder takes the place of the chest window, so the opening below can be checked by the
    // contents handed to it.
    ui->SetDialogs(opening, nullptr, nullptr);
    Caught<Metagame::Chests::ChestSlotInfo> slot(*ui, EntityType::ChestSlot_1);
    // Reads as Empty until the first record is caught, so the waits can call it from the start
    // without touching a null record.
    const auto state = [&slot] { return slot.last ? slot.last->State : StateChest::Empty; };
    // The slots push on an inventory change; a registration alone brings no record.
    data->GetInventory()->SetModified("Chest_Common", false);
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::ReadyUnlock; })) << Errors();
    Metagame::ChestsModel& chests = *data->GetChests();
    EXPECT_EQ(chests.Chests->at(0).ItemID, "Chest_Common");
    // A chest waiting in a slot still counts in the inventory; it is taken off only when opened,
    // as checked further down.
    EXPECT_EQ(data->GetInventory()->GetItem("Chest_Common")->Count(), rewards.ChestCount);
    // The same slot action does what the current state allows: here it starts the unlock, and once
    // the slot is ReadyOpen it opens the chest.
    slot.last->UseSlotAction();
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::Unlocking; })) << Errors();
    const std::int64_t unlocks = chests.Chests->at(0).UnlockedTicks;
    const Metagame::Chests::SpeedUpChestInfo speedUp = slot.last->GetSpeedUpInfo();
    ASSERT_GT(speedUp.MaxSpeedUpCount, 0);
    ASSERT_TRUE(speedUp.SpeedUpSuccessAction);
    // The window shows the advert; the stand-in's Finished is the call of the success action.
    speedUp.SpeedUpSuccessAction();
    EXPECT_EQ(chests.CurrentSpeedUpCount, 1);
    const std::int64_t sped = chests.Chests->at(0).UnlockedTicks;
    // The advert moves the end of the unlock earlier by the given hours: an end at 15:00 with two
    // hours of speed-up becomes 13:00.
    EXPECT_EQ(sped, unlocks - TimeSpan::FromHours(speedUp.AdsChestSpeedUpTime).Ticks());
    // With the end at 13:00 and the clock at 12:10 this skips 50 minutes and one second. If the
    // advert has already put the end in the past, the difference is held at zero, so the clock
    // goes on by one second and never back.
    scenario.Advance(TimeSpan::FromTicks(std::max<std::int64_t>(sped - Now().Ticks(), 0)) + TimeSpan::FromSeconds(1));
    ASSERT_TRUE(PlayUntil([&] { return state() == StateChest::ReadyOpen; })) << Errors();
    // Raised well above the counts in play, because the check below expects each reward to arrive
    // in full and not cut at a storage limit.
    data->GetInventory()->SetStorageLimits(100000, 100000);
    const std::map<std::string, std::int32_t> beforeOpening = Held();
    slot.last->UseSlotAction();
    ASSERT_EQ(opening->opened.size(), 1u) << Errors();
    ASSERT_FALSE(opening->opened[0]->inventoryItems.empty());
    // Several lines may name the same item, so they are summed first: lines of 10 and 15 for one
    // id have to raise its count by 25.
    std::map<std::string, std::int32_t> granted;
    for (const auto& line : opening->opened[0]->inventoryItems)
        granted[line.ItemID] += line.AdditionalCount;
    const std::map<std::string, std::int32_t> afterOpening = Held();
    for (const auto& [id, count] : granted) {
        SCOPED_TRACE(id);
        const std::int32_t had = beforeOpening.contains(id) ? beforeOpening.at(id) : 0;
        ASSERT_TRUE(afterOpening.contains(id));
        EXPECT_EQ(afterOpening.at(id), had + count);
    }
    EXPECT_EQ(afterOpening.at("Chest_Common"), beforeOpening.at("Chest_Common") - 1);
    EXPECT_EQ(chests.Chests->at(0).ItemID, "");

    // The daily quest's currency, taken from its slot as the quest window's button does.
    std::vector<std::optional<Metagame::Quests::QuestSlotInfo>> quests;
    ui->RegisterEntityRefresher(
        UI::Metagame::OperationType::Register, EntityType::DailyQuest,
        [&quests](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
            const auto layout = std::dynamic_pointer_cast<Metagame::Quests::QuestInfo>(info);
            if (!layout)
                return;
            // Clears every slot before registering again, so a record from an earlier layout
            // cannot be mistaken for a current one.
            quests.assign(static_cast<std::size_t>(layout->SlotCount), std::nullopt);
            for (std::int32_t index = 0; index < layout->SlotCount; ++index)
                layout->RegisterRefresher(index, [&quests, index](const Metagame::BaseRefreshInfo& record) {
                    // The index is captured by value, since the loop has moved on when the record
                    // arrives. The cast is to a reference, so a record of another type throws
                    // instead of being skipped.
                    quests[static_cast<std::size_t>(index)] = dynamic_cast<const Metagame::Quests::QuestSlotInfo&>(record);
                });
        });
    auto* book = dynamic_cast<Metagame::Quests::QuestController*>(root->GetQuestController());
    ASSERT_NE(book, nullptr);
    // No frame is played between this and the asserts below, so the layout and the slot records
    // have to arrive during the call.
    book->GetDailyQuestController()->ForceRefresh(false);
    const auto& daily = data->GetQuestModel()->GetDailyQuestModel()->BaseQuests;
    const auto at = std::find_if(daily.begin(), daily.end(), [&questID](const auto& held) { return held->QuestID == questID; });
    ASSERT_NE(at, daily.end());
    // A quest's position in the model is also its slot number in the layout, which ties the saved
    // quest to its pushed record.
    const auto index = static_cast<std::size_t>(at - daily.begin());
    ASSERT_LT(index, quests.size());
    ASSERT_TRUE(quests[index].has_value());
    ASSERT_TRUE(quests[index]->TakeCurrencyReward);
    std::map<std::string, std::int32_t> held = Held();
    quests[index]->TakeCurrencyReward({});
    // The whole difference is compared, so the 25 must arrive and no other count may change with
    // it.
    EXPECT_EQ(Moved(held), (std::map<std::string, std::int32_t>{{"Currency_DailyQuest", 25}}));
    EXPECT_TRUE((*at)->CurrencyTaken);

    // One spin: the first-spin prize unlocks its helper.
    Caught<Metagame::Store::LotteryRefreshInfo> lottery(*ui, EntityType::Lottery);
    auto* spinner = dynamic_cast<Metagame::Store::LotteryController*>(root->controllerSlots().lottery.get());
    ASSERT_NE(spinner, nullptr);
    spinner->RefreshLottery();
    ASSERT_NE(lottery.last, nullptr);
    std::vector<std::string> prizes;
    held = Held();
    // The prizes are read straight after the call, so the spin has to report them before it
    // returns.
    lottery.last->OneSpinAction([&prizes](const Metagame::MetagameTablesData::LotteryRewardData& reward,
                                          Metagame::LotteryRewardType) { prizes.push_back(reward.ID()); });
    EXPECT_EQ(prizes, std::vector<std::string>{"Lottery_Wolf"});
    EXPECT_TRUE(data->GetInventory()->CheckUnlockItem("Helper_Wolf"));
    // One of the two tickets is spent. The helper is an unlock flag and not a count, so it does
    // not appear here and is checked on its own above.
    EXPECT_EQ(Moved(held), (std::map<std::string, std::int32_t>{{"Currency_LotteryTickets", -1}}));
    EXPECT_TRUE(data->GetLotteryModel()->HadFirstSpin());
    EXPECT_EQ(data->GetLotteryModel()->GetOneSpinCount(), 1);
    EXPECT_EQ(data->GetLotteryModel()->GetWinHistory().size(), 1u);

    // Week 1: the player at the base rating among the bots; a day on, the pushed list shows the bots' new ratings
    // and the player's new place beside the last one.
    Metagame::GameTournamentModel& week = *data->GetGameTournamentModel();
    EXPECT_EQ(week.WeekIndex, 1);
    ASSERT_FALSE(week.Bots.empty());
    EXPECT_EQ(Count(CurrencyType::TournamentRating),
              data->GetMetagameData()->GetSettingIntParametr("GameTournamentBaseRating", -1));
    Caught<Metagame::GameTournamentRewardInfo> ratings(*ui, EntityType::GameTournamentRewardInfo);
    // The record is pushed when the controller starts; the window, made later, asks for it again.
    Tournament()->RefreshRewards();
    ASSERT_NE(ratings.last, nullptr);
    ASSERT_TRUE(ratings.last->GamerRatingInfosFunc);
    // Keyed by the bot's model index, because the order of the lines may change once the ratings
    // do.
    std::map<std::int32_t, std::int32_t> botsBefore;
    for (const auto& line : ratings.last->GamerRatingInfosFunc())
        if (!line.IsPlayer)
            botsBefore[line.BotModelIndex] = line.Rating;
    const std::int32_t placeBefore = PlayerLine(ratings.last->GamerRatingInfosFunc()).Place;
    held = Held();
    scenario.Advance(TimeSpan::FromDays(1));
    Play(2);
    EXPECT_EQ(Moved(held), (std::map<std::string, std::int32_t>{})) << "a day on the map moves no count";
    // Asked for again after the day has passed; the lines read earlier describe the day before.
    const std::vector<Metagame::GamerRatingInfo> lines = ratings.last->GamerRatingInfosFunc();
    std::int32_t above = 0;
    const std::int32_t rating = PlayerLine(lines).Rating;
    for (const auto& line : lines)
        if (!line.IsPlayer) {
            EXPECT_GT(line.Rating, botsBefore[line.BotModelIndex]) << line.Name;
            // Places count from zero, and an equal rating does not count as above: against a
            // player at 1000, bots at 1010, 1005 and 1000 give 2, so the player's place is 2.
            above += line.Rating > rating ? 1 : 0;
        }
    EXPECT_EQ(PlayerLine(lines).Place, above) << "below every bot that passed the base rating";
    EXPECT_EQ(PlayerLine(lines).LastPlace, placeBefore);
    EXPECT_EQ(week.TournamentPlayerModel.Place, above);
    EXPECT_EQ(week.TournamentPlayerModel.LastPlace, placeBefore);

    // The gold research, started from its record as the laboratory's button does.
    std::shared_ptr<Metagame::ResearchItemInfo> gold;
    // Every research item is pushed under this one entity type, so the callback keeps only the
    // gold research and ignores the others.
    ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, EntityType::ResearchItem,
                                [&gold](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                    auto item = std::dynamic_pointer_cast<Metagame::ResearchItemInfo>(info);
                                    if (item && item->GetID() == GoldResearch)
                                        gold = item;
                                });
    data->GetInventory()->SetModified(GoldResearch, false);
    ASSERT_TRUE(PlayUntil([&gold] { return gold != nullptr; })) << Errors();
    held = Held();
    gold->UseItemAction();
    EXPECT_EQ(data->GetResearchModel()->ResearchID, GoldResearch);
    const Runtime::DateTime researchEnds = data->GetResearchModel()->ResearchTime();
    // Can be compared exactly, because no frame has moved the clock since the action was called.
    EXPECT_EQ(researchEnds, Now() + TimeSpan::FromHours(2));
    EXPECT_EQ(Moved(held), (std::map<std::string, std::int32_t>{{"Currency_Gold", -500}, {"Currency_Scrolls", -5}}));

    // An hour on, the farm's stock, made over the whole visit, is capped at its level's limit and taken by a tap.
    Caught<Metagame::MiningRefreshInfo> farmRecord(*ui, EntityType::Ferma);
    // The building takes the views registered by its next item refresh.
    data->GetInventory()->SetModified("Building_Ferma", false);
    scenario.Advance(TimeSpan::FromHours(1));
    Play(2);
    UI::Map::MiningBuildingButton* farm = FarmButton();
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(PlayUntil([farm] { return farm->canTake(); })) << Errors();
    ASSERT_NE(farmRecord.last, nullptr);
    ASSERT_TRUE(farmRecord.last->GetCount);
    ASSERT_NE(farmRecord.last->Item, nullptr);
    // Read before the tap, which empties the stock; the same figure is then expected in the
    // inventory.
    const std::int32_t stock = farmRecord.last->GetCount();
    // With a rate of 10 an hour and a limit of 100, the 25 hours skipped so far would make 250 and
    // the farm would hold 100.
    EXPECT_EQ(stock, farmRecord.last->Item->StorageLimit()) << "more than a day's making, capped at the level's limit";
    held = Held();
    auto* button = farm->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(windows.Click(button->sceneObject()));
    Play(1);
    EXPECT_EQ(Moved(held), (std::map<std::string, std::int32_t>{{"Currency_Herbage", stock}}));
    EXPECT_EQ(farmRecord.last->GetCount(), 0);
    // The button's view of the saved building follows the saved model.
    ASSERT_NE(farmRecord.last->BuildingModel, nullptr);
    EXPECT_EQ(farmRecord.last->BuildingModel->LastTookTime(), Farm().LastTookTime());
    // A frame is played after the tap, so the saved time may lie slightly behind the clock; five
    // seconds of tolerance cover that.
    EXPECT_NEAR(static_cast<double>((Farm().LastTookTime() - Now()).Ticks()), 0.0,
                static_cast<double>(TimeSpan::FromSeconds(5).Ticks()));

    // The calendar counts the new day once the map regains the focus; the restart must not count it again.
    Engine::PlayerLoop::SetFocus(false);
    // The loss of focus gets a frame of its own, so the game sees it go before it comes back.
    Play(1);
    Engine::PlayerLoop::SetFocus(true);
    Play(1);

    // The restart: every saved value as it was, no count doubled. The tournament's day is the restart's to renew:
    // its missions are made again at the first start after a local midnight.
    const AppTesting::SavedMetagame before = Saved();
    ASSERT_NO_FATAL_FAILURE(Restart());
    const AppTesting::SavedMetagame after = Saved();
    EXPECT_EQ(after.chests, before.chests);
    EXPECT_EQ(after.chestsReset, before.chestsReset);
    EXPECT_EQ(after.research, before.research);
    EXPECT_EQ(after.farmTook, before.farmTook);
    EXPECT_EQ(after.quests, before.quests);
    EXPECT_EQ(after.lottery, before.lottery);
    // Compared field by field, because the daily part of the tournament is expected to differ
    // after this restart.
    EXPECT_EQ(after.tournament.WeekIndex, before.tournament.WeekIndex);
    EXPECT_EQ(after.tournament.Bots, before.tournament.Bots);
    EXPECT_EQ(after.tournament.TournamentPlayerModel, before.tournament.TournamentPlayerModel);
    EXPECT_EQ(after.tournament.LastWeeklyGeneratedTicks, before.tournament.LastWeeklyGeneratedTicks);
    EXPECT_EQ(after.tournament.FinishedEndlessMissionCount, before.tournament.FinishedEndlessMissionCount);
    EXPECT_EQ(after.tournament.RequirementViewCounters, before.tournament.RequirementViewCounters);
    for (const auto& [id, held] : before.inventory) {
        SCOPED_TRACE(id);
        EXPECT_EQ(after.inventory.at(id), held);
    }

    // The research left running completes once the clock passes its end.
    std::shared_ptr<Metagame::ResearchItemInfo> shown;
    // Registered on the new map's controller; the earlier registration was made on the map that
    // the restart destroyed.
    ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, EntityType::ResearchItem,
                                [&shown](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                    auto item = std::dynamic_pointer_cast<Metagame::ResearchItemInfo>(info);
                                    if (item && item->GetID() == GoldResearch)
                                        shown = item;
                                });
    data->GetInventory()->SetModified(GoldResearch, false);
    ASSERT_TRUE(PlayUntil([&shown] { return shown != nullptr; })) << Errors();
    EXPECT_EQ(shown->State, Metagame::Laboratory::ResearchItemState::Researching);
    EXPECT_EQ(shown->CompleteResearchTime, researchEnds);
    // The end time was noted before the restart. About an hour of the two is left, and the extra
    // second puts the clock past the end and not on it.
    scenario.Advance(researchEnds - Now() + TimeSpan::FromSeconds(1));
    ASSERT_TRUE(PlayUntil([&shown] { return shown->State == Metagame::Laboratory::ResearchItemState::Complete; }))
        << Errors();
    // Covers the whole visit, restart included: nothing may have been logged as an error or an
    // exception on the way.
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// A visit from Thursday noon over Friday's midnight and into Monday, on a save past the tournament's unlock.
TEST_F(MetagameRoadTest, AMidnightAndAMondayTurnOverTheQuestsTheCalendarTheTournamentDayAndTheAdvertCount) {
    ASSERT_NO_FATAL_FAILURE(StartFrom({.ninthMissionFinished = true}));
    ASSERT_TRUE(PlayUntil([this] { return Tournament() != nullptr; })) << Errors();
    Metagame::QuestsModel& book = *data->GetQuestModel();
    const auto calendar = [&book] {
        std::vector<std::int32_t> counts;
        for (const auto& quest : book.GetCalendarQuestModel()->BaseQuests)
            counts.push_back(quest->Count);
        return counts;
    };
    ASSERT_FALSE(book.GetDailyQuestModel()->BaseQuests.empty());
    ASSERT_FALSE(book.GetWeeklyQuestModel()->BaseQuests.empty());
    // Holding the pointers keeps the old quests alive, so a new quest can never get the same
    // address, and comparing pointers reliably tells whether a section was renewed.
    const std::shared_ptr<Metagame::PeriodicalQuestModel> daily = book.GetDailyQuestModel()->BaseQuests[0];
    const std::shared_ptr<Metagame::PeriodicalQuestModel> weekly = book.GetWeeklyQuestModel()->BaseQuests[0];
    // Set above zero so that a later count of 0 proves a renewal and not merely an untouched
    // quest.
    daily->Count = 1;
    weekly->Count = 1;
    const std::vector<std::int32_t> days = calendar();
    ASSERT_FALSE(days.empty());
    Metagame::GameTournamentModel& tournament = *data->GetGameTournamentModel();
    const std::int64_t tournamentDay = tournament.LastDailyGeneratedTicks;
    const Runtime::DateTime friday(2026, 1, 2);
    // The day is stored as its midnight, although the visit starts at noon.
    ASSERT_EQ(tournamentDay, Runtime::DateTime(2026, 1, 1).Ticks());

    // One advert speed-up used on a won chest's unlock.
    Caught<Metagame::Chests::ChestSlotInfo> slot(*ui, EntityType::ChestSlot_1);
    data->GetInventory()->AddItem("Chest_Common", 1,
                                  Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::EarnInMission);
    data->GetInventory()->SetModified("Chest_Common", false);
    ASSERT_TRUE(PlayUntil([&slot] { return slot.last && slot.last->State == StateChest::ReadyUnlock; })) << Errors();
    slot.last->UseSlotAction();
    ASSERT_TRUE(PlayUntil([&slot] { return slot.last->State == StateChest::Unlocking; })) << Errors();
    slot.last->GetSpeedUpInfo().SpeedUpSuccessAction();
    Metagame::ChestsModel& chests = *data->GetChests();
    ASSERT_EQ(chests.CurrentSpeedUpCount, 1);
    const Runtime::DateTime reset = Runtime::DateTime(chests.SpeedUpRefreshTimeTicks);
    // Bounds the reset inside Friday, so the single jump below passes both the midnight and the
    // reset but stays within that day.
    ASSERT_GT(reset, friday) << "the count resets at an hour of the next day";
    ASSERT_LT(reset, friday + TimeSpan::FromDays(1));

    // Past Friday's midnight and the advert count's hour.
    scenario.Advance(reset - Now() + TimeSpan::FromMinutes(1));
    ASSERT_TRUE(PlayUntil([&] {
        return book.GetDailyQuestModel()->BaseQuests.empty() || book.GetDailyQuestModel()->BaseQuests[0] != daily;
    })) << Errors();
    for (const auto& quest : book.GetDailyQuestModel()->BaseQuests)
        EXPECT_EQ(quest->Count, 0) << quest->QuestID;
    EXPECT_EQ(book.GetDailyQuestModel()->RefreshTime(), friday + TimeSpan::FromDays(1));
    // Compares the pointer and not the contents: Friday's midnight has to leave the very same
    // weekly quest in place.
    EXPECT_EQ(book.GetWeeklyQuestModel()->BaseQuests[0], weekly) << "the week runs on";
    EXPECT_EQ(tournament.LastDailyGeneratedTicks, tournamentDay) << "the day is renewed by the next start";
    EXPECT_EQ(chests.CurrentSpeedUpCount, 0);
    EXPECT_EQ(calendar(), days) << "the open map counts no day by itself";
    Engine::PlayerLoop::SetFocus(false);
    Play(1);
    Engine::PlayerLoop::SetFocus(true);
    Play(1);
    // Every calendar quest gains one for the new day, so counts of {1, 1} become {2, 2}.
    std::vector<std::int32_t> counted = days;
    for (std::int32_t& count : counted)
        ++count;
    EXPECT_EQ(calendar(), counted) << "the new day, counted on regained focus";

    // Monday: the weekly quests turn over and the week waits for its reward.
    const Runtime::DateTime monday(2026, 1, 5);
    scenario.Advance(monday - Now() + TimeSpan::FromMinutes(1));
    ASSERT_TRUE(PlayUntil([&] {
        return book.GetWeeklyQuestModel()->BaseQuests.empty() || book.GetWeeklyQuestModel()->BaseQuests[0] != weekly;
    })) << Errors();
    for (const auto& quest : book.GetWeeklyQuestModel()->BaseQuests)
        EXPECT_EQ(quest->Count, 0) << quest->QuestID;
    Engine::PlayerLoop::SetFocus(false);
    Play(1);
    Engine::PlayerLoop::SetFocus(true);
    Play(1);
    // Friday was the last day counted. The map got no focus on Saturday or Sunday, so the run is
    // broken and Monday counts as day one: {2, 2} goes back to {1, 1} instead of on to {3, 3}.
    EXPECT_EQ(calendar(), std::vector<std::int32_t>(days.size(), 1)) << "the weekend missed: the calendar starts over";
    EXPECT_EQ(book.GetCalendarQuestModel()->LastCheckDateTime(), monday);
    // Still the missions made on Thursday, since an open map does not renew them. They are copied
    // to compare with the ones the restart makes.
    const std::vector<Metagame::GeneratedMissionModel> thursdays = tournament.GeneratedMissions;

    // All of it survives the restart, and the start renews the tournament's day with new missions.
    const AppTesting::SavedMetagame before = Saved();
    ASSERT_NO_FATAL_FAILURE(Restart());
    const AppTesting::SavedMetagame after = Saved();
    EXPECT_EQ(after.chests, before.chests);
    // The reset routine runs once a visit: the start tests the passed reset time again and sets the next one.
    EXPECT_EQ(after.chestsReset, reset + TimeSpan::FromDays(4));
    EXPECT_EQ(after.quests, before.quests);
    EXPECT_EQ(after.inventory, before.inventory);
    EXPECT_EQ(after.tournament.WeekIndex, before.tournament.WeekIndex);
    EXPECT_EQ(after.tournament.Bots, before.tournament.Bots);
    EXPECT_EQ(after.tournament.TournamentPlayerModel, before.tournament.TournamentPlayerModel);
    // The renewed day is read only after the tournament's controller is there again.
    ASSERT_TRUE(PlayUntil([this] { return Tournament() != nullptr; })) << Errors();
    const Metagame::GameTournamentModel& renewed = *data->GetGameTournamentModel();
    EXPECT_EQ(renewed.LastDailyGeneratedTicks, monday.Ticks());
    EXPECT_FALSE(renewed.GeneratedMissions.empty());
    EXPECT_NE(renewed.GeneratedMissions, thursdays);
    EXPECT_EQ(quiet.Count(Runtime::LogLevel::Error) + quiet.Count(Runtime::LogLevel::Exception), 0u) << Errors();
}

// The ninth mission won by a player without the tournament's tutorial: the week it unlocks ends with no reward and
// the next starts at the base rating.
TEST_F(MetagameRoadTest, OnASaveWithoutTheTournamentTutorialTheEndedWeekRenewsWithoutAReward) {
    ASSERT_NO_FATAL_FAILURE(StartFrom({.tournamentTutorialDone = false}));
    ASSERT_NO_FATAL_FAILURE(WinTheNinthMission());
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_TRUE(windows.Click(*windows.Find(win->sceneObject(), "ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();
    ASSERT_NO_FATAL_FAILURE(FindMap());
    ASSERT_TRUE(PlayUntil([this] { return Tournament() != nullptr; })) << Errors();
    ASSERT_NO_FATAL_FAILURE(CloseTheLevelUp());
    Metagame::GameTournamentModel& tournament = *data->GetGameTournamentModel();
    ASSERT_EQ(tournament.WeekIndex, 1);
    const std::int32_t base = data->GetMetagameData()->GetSettingIntParametr("GameTournamentBaseRating", -1);
    // Lifts the rating 40 above the base, so that finding it at the base later proves the new week
    // reset it.
    data->GetInventory()->AddItem(
        data->GetInventory()->GetItemByCurrencyType(CurrencyType::TournamentRating), 40,
        Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::TakeTournamentReward);
    // Once true it stays true, so an offer made in any record during the wait is caught even if a
    // later record withdraws it.
    bool offered = false;
    auto listening = ui->RegisterEntityRefresherScoped(
        EntityType::GameTournamentRewardInfo, [&offered](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
            auto record = std::dynamic_pointer_cast<Metagame::GameTournamentRewardInfo>(info);
            offered = offered || (record && record->NeedTakeReward);
        });
    std::map<std::string, std::int32_t> held = Held();
    // The rating is meant to change with the new week, so it is taken out of both snapshots before
    // the check for rewards.
    held.erase("Currency_TournamentRating");

    scenario.Advance(Runtime::DateTime(2026, 1, 5) - Now() + TimeSpan::FromHours(1));
    // Nobody takes a reward here, so the second week has to begin by itself.
    ASSERT_TRUE(PlayUntil([&tournament] { return tournament.WeekIndex == 2; })) << Errors();
    EXPECT_FALSE(offered);
    EXPECT_EQ(tournament.LastWeeklyGeneratedTicks, Runtime::DateTime(2026, 1, 5).Ticks());
    EXPECT_EQ(Count(CurrencyType::TournamentRating), base);
    std::map<std::string, std::int32_t> now = Held();
    now.erase("Currency_TournamentRating");
    for (const auto& [id, count] : now)
        EXPECT_LE(count, held.contains(id) ? held.at(id) : 0) << id << ": no reward";

    const AppTesting::SavedMetagame before = Saved();
    // The subscription belongs to the map's controller, which the restart destroys, so it is
    // dropped first.
    listening.Reset();
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The restart falls on the same Monday the week was made, so no part of the tournament is due
    // for renewal and the whole model can be compared.
    EXPECT_EQ(Saved().tournament, before.tournament);
}

} // namespace
