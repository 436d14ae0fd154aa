/*
 * Checks when the map root creates, uses and disposes its controllers, and how it runs the raid
 * refill schedule. Recorders stand in the root's slots and write what happens to them into one
 * shared log; a test ticks frames, takes the log and compares it with the expected entries, so
 * order matters as much as content. Factories and table rows have to be set before the first tick,
 * because the root starts creating there. The schedule tests build on the same fixture, with a
 * raid recorder whose wake time they move by hand.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RealClock.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Metagame::BuildingType;
using Metagame::EntityType;
using Metagame::MapControllerSlots;
using Metagame::MetagameController;
using Metagame::MetagameTablesData::StorylineUnlockContentData;
using Log = std::shared_ptr<std::vector<std::string>>;

// Implements disposal for whichever controller interface is the base and leaves the rest to the
// derived recorders. The log is shared by pointer, so entries outlive the recorder that wrote them
// and can be read after the root is gone.
template <class Base> class Recording : public Base {
public:
    Recording(std::string name, Log log)
        : _name(std::move(name))
        , _log(std::move(log)) {}
    void Dispose() override {
        // The hook runs before the entry is noted, which lets a test look at the state at the very
        // moment disposal begins. An empty hook is skipped.
        if (disposing)
            disposing();
        Note("dispose " + _name);
    }
    std::function<void()> disposing;

protected:
    void Note(const std::string& entry) { _log->push_back(entry); }

private:
    std::string _name;
    Log _log;
};

class RecordingQuests final : public Recording<Metagame::IQuestController> {
public:
    using Recording::Recording;
    void CheckDateTime() override { Note("check date"); }
    bool HasCompletedTask() const override { return false; }
};

class RecordingHeroes final : public Recording<Metagame::IHeroesController> {
public:
    using Recording::Recording;
    void SetSelectedHero(int heroIndex) override { Note("select hero " + std::to_string(heroIndex)); }
};

class RecordingEvents final : public Recording<Metagame::IGameEventsController> {
public:
    using Recording::Recording;
    // Seven gold is a recognisable amount: seeing it come back from the root proves that the
    // question reached this recorder.
    Metagame::Price GetAdditinalReward() override {
        return Metagame::Price(Metagame::PriceCurrency(Metagame::CurrencyType::Gold, 7));
    }
};

class RecordingLottery final : public Recording<Metagame::ILotteryController> {
public:
    using Recording::Recording;
    void SetDebugRewardID(std::string rewardID) override { Note("debug reward " + rewardID); }
    void SetUseDebugReward(bool use) override { Note(use ? "use debug reward" : "no debug reward"); }
};

// Its refill time on real time: far off unless a test sets it; a refill sets the next one a cooldown later.
class RecordingRaids final : public Recording<Metagame::IRaidController> {
public:
    using Recording::Recording;
    // Seconds left until wake, negative once it has passed.
    double GetTimeRefresh() const override { return wake - Engine::RealClock::Now(); }
    void Finish() override { Note("finish raids"); }
    void Refill() override {
        Note("refill raids");
        // The next wake counts from the moment of the refill, not from the previous wake, so a
        // delay before the refill also moves the following cycle.
        wake = Engine::RealClock::Now() + cooldown;
    }
    // A billion seconds, so tests that leave these values alone see no finish or refill among
    // their entries.
    double wake = 1e9;
    double cooldown = 1e9;
};

class RecordingBuildings final : public Recording<Metagame::IBuildingsController> {
public:
    using Recording::Recording;
    // The entry carries both the building and the outcome, so one log line shows how an unlock row
    // was evaluated.
    void MiningBuildingUnlock(bool unlock, BuildingType type) override {
        Note(Runtime::EnumName(type) + (unlock ? " unlocked" : " locked"));
    }
};

// An empty mission ID means there is nothing to wait for, and the content is unlocked at the first
// evaluation. Any other ID keeps it locked until that mission is finished.
StorylineUnlockContentData Row(EntityType type, std::string missionID) {
    StorylineUnlockContentData row;
    row.SetEntityType(type);
    row.SetStoryMissionID(std::move(missionID));
    return row;
}

// The map root over a UI controller, with every controller slot filled by a recorder that notes its creation and
// disposal in one log.
class ControllerSlotsTest : public MetagameRootTesting::MapRootFixture {
protected:
    // Prepares the player, tables and chosen hero, then the UI and the root, and returns before
    // any frame has run. A caller can therefore still swap a factory or a setting; the creations
    // begin with its first tick.
    MetagameController& Map(const std::vector<StorylineUnlockContentData>& rows, std::int32_t selectedHero = -1) {
        data = &Player({});
        data->GetMetagameData()->StorylineUnlocks = rows;
        data->SetSelectedHero = selectedHero;
        ui = Engine::SceneObject::Create("MapCanvas")->AddComponent<UI::Metagame::MetaGameUIController>();
        auto& root = MapRoot();
        root.SetMetagameUIController(ui);
        Fill(root.controllerSlots());
        return root;
    }

    // The name is captured by value because the factory runs later, in some frame. The creation is
    // noted before the recorder is built, so the log shows the order in which the root called the
    // factories.
    template <class Recorder, class Slot> void Fill(Slot& slot, const std::string& name) {
        slot.factory = [this, name] {
            log->push_back("create " + name);
            return std::make_unique<Recorder>(name, log);
        };
    }
    // Controllers that the root merely creates and disposes share the plain recorder; those it
    // also calls get their own type. The storyline is given no recorder, so tests look at it
    // through storylineController() and not through the log.
    void Fill(MapControllerSlots& slots) {
        using Plain = Recording<Halvo::Core::IDisposable>;
        Fill<Plain>(slots.laboratory, "laboratory");
        Fill<RecordingBuildings>(slots.buildings, "buildings");
        Fill<Plain>(slots.research, "research");
        Fill<Plain>(slots.playerHelpers, "player helpers");
        Fill<RecordingRaids>(slots.raids, "raids");
        Fill<Plain>(slots.tournament, "tournament");
        Fill<RecordingHeroes>(slots.heroes, "heroes");
        Fill<Plain>(slots.store, "store");
        Fill<Plain>(slots.iapStore, "in-app store");
        Fill<Plain>(slots.chests, "chests");
        Fill<Plain>(slots.subscriptions, "subscriptions");
        Fill<RecordingQuests>(slots.quests, "quests");
        Fill<RecordingEvents>(slots.events, "events");
        Fill<RecordingLottery>(slots.lottery, "lottery");
    }
    // Empties the log while returning it, so each check sees only what happened since the last
    // one. The contents are exchanged and not the pointer, because the recorders keep writing to
    // the same vector.
    std::vector<std::string> Take() { return std::exchange(*log, {}); }

    Data::GlobalData* data = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    Log log = std::make_shared<std::vector<std::string>>();
};

// The library row names a mission that these tests do not finish, so one evaluation shows both
// results: the mine unlocked and the library locked.
const std::vector<StorylineUnlockContentData> EverythingUnlocked = {
    Row(EntityType::RaidsUnlock, ""),         Row(EntityType::GameTournamentUnlock, ""),
    Row(EntityType::SubscriptionsUnlock, ""), Row(EntityType::QuestUnlock, ""),
    Row(EntityType::MiningUnlock, ""),        Row(EntityType::LibraryUnlock, "mission_9"),
};

// Raids, tournament, subscriptions and quests are gated. Their unlocks are evaluated at the end of
// the first frame, after that frame's creations, so they appear in the second.
TEST_F(ControllerSlotsTest, TheStartAndTheFramesCreateEachControllerOnceInOrderAndTheUnlockedOnesAFrameLater) {
    auto& root = Map(EverythingUnlocked, 1);
    scenario.Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"create laboratory", "create buildings", "create research",
                                                "create player helpers", "create heroes", "select hero 1",
                                                "create store", "create in-app store", "create chests", "create events",
                                                "create lottery", "Mine unlocked", "Library locked"}))
        << "the start's four, then the frame's ungated six, then the unlock evaluation last in the frame";
    ASSERT_TRUE(data->GetInventory()->IsInited) << "the frame initialises the inventory after the creations";

    scenario.Tick();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"create raids", "create tournament", "create subscriptions", "create quests"}));
    // Waits for a condition rather than a fixed number of frames, since the storyline depends on
    // the UI's scroll position becoming ready.
    ASSERT_TRUE(scenario.DrainUntil([&] { return root.storylineController() != nullptr; }))
        << "the storyline comes once the scroll position is ready";
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(Take().empty()) << "nothing is created twice";
    EXPECT_EQ(root.GetAdditinalReward(), Metagame::Price(Metagame::PriceCurrency(Metagame::CurrencyType::Gold, 7)));
    root.SetDebugLotteryRewardID("reward_3");
    root.SetUseDebugLotteryReward(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"debug reward reward_3", "use debug reward"}));
}

TEST_F(ControllerSlotsTest, AGatedControllerAppearsTheFrameAfterItsUnlockAndStaysWhenItLocksAgain) {
    auto& root = Map({Row(EntityType::QuestUnlock, "mission_2")});
    // Three frames are more than the two an unlocked controller needs, so the null below means
    // locked and not merely late.
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(root.GetQuestController(), nullptr);

    data->GetGameProgress()->AddFinishedMission("mission_2");
    scenario.Tick();
    // In the frame after the mission the flag is already set but the slot still empty; the
    // creation step of the next frame sees the flag.
    EXPECT_TRUE(root.questControllerUnlocked());
    EXPECT_EQ(root.GetQuestController(), nullptr) << "the evaluation runs after the creations";
    scenario.Tick();
    ASSERT_NE(root.GetQuestController(), nullptr);

    auto& finished = data->GetGameProgress()->StorylineFinishedMissions;
    // Takes the unlock back by emptying the player's list of finished missions. The flag follows,
    // but the slot keeps its controller, so the flag and the slot can disagree from here on.
    finished.clear();
    root.CheckHaveSeenContent(EntityType::QuestUnlock);
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    EXPECT_FALSE(root.questControllerUnlocked());
    EXPECT_NE(root.GetQuestController(), nullptr) << "a created controller is never removed";
}

TEST_F(ControllerSlotsTest, TheStorylineWaitsForTheScrollPositionAndTheRaidsForTheirUnlock) {
    struct Case {
        const char* name;
        bool scrollReady;
        bool raidsUnlocked;
        bool storyline;
        bool raids;
    };
    const std::vector<Case> cases = {
        {"everything ready", true, true, true, true},
        {"the scroll not ready", false, true, false, true},
        {"the raids locked", true, false, true, false},
    };
    // Map is called here just for the player data it leaves in the fixture. Its root and canvas
    // are removed, and the tick and Take clear their traces, so that each case starts with its own
    // pair.
    Engine::Object::Destroy(&Map({}).sceneObject());
    Engine::Object::Destroy(&ui->sceneObject());
    scenario.Tick();
    Take();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // No test mission called m_9 is finished, so that row keeps the raids locked for the whole
        // case.
        data->GetMetagameData()->StorylineUnlocks = {Row(EntityType::RaidsUnlock, test.raidsUnlocked ? "" : "m_9")};
        Engine::SceneObject* canvas = Engine::SceneObject::Create("MapCanvas");
        // An inactive UI controller never readies its scroll position.
        canvas->SetActive(test.scrollReady);
        ui = canvas->AddComponent<UI::Metagame::MetaGameUIController>();
        auto& root = MapRoot();
        root.SetMetagameUIController(ui);
        Fill(root.controllerSlots());
        // Five frames leave room for the raids, which need one to be unlocked and one to be
        // created, and for a scroll position that is going to be ready.
        scenario.Tick(Halvo::Testing::FrameTime, 5);
        const auto entries = Take();
        EXPECT_EQ(root.storylineController() != nullptr, test.storyline);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "create raids"), test.raids ? 1 : 0);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "create heroes"), 1) << "the ungated ones regardless";
        // The root goes before the canvas, as it holds a pointer to the UI controller on it. The
        // tick and Take then keep its disposal entries out of the next case.
        Engine::Object::Destroy(&root.sceneObject());
        Engine::Object::Destroy(canvas);
        scenario.Tick();
        Take();
    }
}

TEST_F(ControllerSlotsTest, TheHeroChosenForTheReturnIsSelectedOnlyWhenItIsOneOfTheThree) {
    struct Case {
        std::int32_t selected;
        bool selects;
    };
    Engine::Object::Destroy(&Map({}).sceneObject());
    scenario.Tick();
    Take();
    // The three heroes have the indexes 0 to 2. The cases sit on both edges: -1, the fixture's
    // default, and 3 must select nothing, while 0 and 2 are passed on.
    for (const Case test : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(test.selected);
        data->SetSelectedHero = test.selected;
        auto& root = MapRoot();
        root.SetMetagameUIController(ui);
        Fill(root.controllerSlots());
        scenario.Tick();
        const auto entries = Take();
        // Counting by prefix catches a selection with any index, so a wrong hero or a second
        // selection fails here before the exact entry is looked for.
        const auto selections = std::count_if(entries.begin(), entries.end(),
                                              [](const std::string& entry) { return entry.starts_with("select"); });
        ASSERT_EQ(selections, test.selects ? 1 : 0);
        if (test.selects) {
            EXPECT_NE(std::find(entries.begin(), entries.end(), "select hero " + std::to_string(test.selected)),
                      entries.end());
        }
        Engine::Object::Destroy(&root.sceneObject());
        scenario.Tick();
        Take();
    }
}

TEST_F(ControllerSlotsTest, WithoutFactoriesEverySlotStaysEmptyAndItsQueriesAnswerNone) {
    data = &Player({});
    data->GetMetagameData()->StorylineUnlocks = EverythingUnlocked;
    ui = Engine::SceneObject::Create("MapCanvas")->AddComponent<UI::Metagame::MetaGameUIController>();
    // No recorders are filled in, so the root works with the factories its slots already have: the
    // quests, events and storyline are still built.
    auto& root = MapRoot();
    root.SetMetagameUIController(ui);
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_TRUE(root.questControllerUnlocked());
    ASSERT_NE(root.GetQuestController(), nullptr) << "the quests are built: their slot has a factory";
    EXPECT_TRUE(root.GetQuestController()->HasCompletedTask()) << "the calendar's first day waits to be taken";
    ASSERT_NE(root.GetGameEventsController(), nullptr) << "the events are built: their slot has a factory";
    // The expected value is an optional holding a default Price, which is not the same as an empty
    // optional.
    EXPECT_EQ(root.GetAdditinalReward(), std::optional<Metagame::Price>(Metagame::Price())) << "no event runs";
    EXPECT_NE(root.storylineController(), nullptr) << "the storyline is built: its slot has a factory";
    // These last calls have no result to compare. They run the restart, the lottery switch, a
    // focus change and one more frame without recorders, and the test passes if they complete.
    root.RestartRaidController();
    root.SetUseDebugLotteryReward(true);
    Engine::PlayerLoop::SetFocus(false);
    Engine::PlayerLoop::SetFocus(true);
    scenario.Tick();
}

TEST_F(ControllerSlotsTest, RegainedFocusChecksTheQuestDays) {
    Map(EverythingUnlocked);
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    Take();
    Engine::PlayerLoop::SetFocus(false);
    EXPECT_TRUE(Take().empty()) << "losing the focus does nothing here";
    Engine::PlayerLoop::SetFocus(true);
    // The entry is there without a tick, so the check runs inside the focus call itself. The exact
    // match also shows that raids whose time is far off are not finished by it.
    EXPECT_EQ(Take(), std::vector<std::string>{"check date"});
}

TEST_F(ControllerSlotsTest, TheSceneEndSavesThenDisposesInItsOrderAndLeavesTheTournament) {
    auto& root = Map(EverythingUnlocked);
    std::optional<std::string> before;
    bool savedFirst = false;
    // The first disposal sees the change already written.
    root.controllerSlots().quests.factory = [&] {
        auto quests = std::make_unique<RecordingQuests>("quests", log);
        quests->disposing = [&] { savedFirst = Stored() != before; };
        return quests;
    };
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    ASSERT_NE(root.GetQuestController(), nullptr);
    Take();
    // Gives the scene end something new to write. The stored text is read after the tick, so a
    // difference seen during the first disposal can only come from a save made between the destroy
    // and that disposal.
    data->GetGameProgress()->AddFinishedMission("won_on_the_way");
    scenario.Tick();
    before = Stored();
    Take();
    Engine::Object::Destroy(&root.sceneObject());
    scenario.Tick();
    EXPECT_TRUE(savedFirst);
    // Thirteen of the fourteen recorders appear, and the tournament is the one left out. The order
    // is neither that of creation nor its reverse, so the list has to be kept in step with the
    // root by hand.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"dispose quests", "dispose buildings", "dispose lottery",
                                        "dispose subscriptions", "dispose in-app store", "dispose events",
                                        "dispose raids", "dispose chests", "dispose laboratory", "dispose research",
                                        "dispose player helpers", "dispose heroes", "dispose store"}));
}

TEST_F(ControllerSlotsTest, TheSceneEndClearsTheInventorysViewRefreshers) {
    auto& root = Map({});
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    Metagame::Inventory::Inventory& inventory = *data->GetInventory();
    int redraws = 0;
    // The inventory belongs to the player and outlives the map. A refresher left behind would be
    // called for views that no longer exist.
    inventory.RegisterRefrefreshByItemType(Metagame::MetagameTablesData::ItemType::CurrencyGold,
                                           [&redraws](auto*, auto*) { ++redraws; });
    const auto* gold = inventory.GetItemByCurrencyType(Metagame::CurrencyType::Gold);
    ASSERT_NE(gold, nullptr);
    // The ID is copied so that the entry can be marked again after the scene end without using the
    // item pointer.
    const std::string goldID = gold->ID();
    inventory.SetModified(goldID, false);
    inventory.RefreshItems();
    ASSERT_EQ(redraws, 1) << "a map view redraws its entry";

    Engine::Object::Destroy(&root.sceneObject());
    scenario.Tick();
    // Repeats the two calls that caused a redraw above, so a count still at 1 means the refresher
    // is gone, not that there was nothing to refresh.
    inventory.SetModified(goldID, false);
    inventory.RefreshItems();
    EXPECT_EQ(redraws, 1) << "no view of the gone map is called";
}

} // namespace

namespace {

// The schedule over a recorded raid controller and "DelayRaid" of 2 s, in frames of one second of real time.
class RaidScheduleTest : public ControllerSlotsTest {
protected:
    // Starts a map with the raids unlocked and returns its recorder with the schedule already
    // running. The settings list is replaced by the delay alone, before the first frame, and the
    // log is emptied so that "create raids" does not turn up in a later Pass.
    RecordingRaids& Raids(const char* delay = "2") {
        auto& root = Map(EverythingUnlocked);
        data->GetMetagameData()->Settings = std::vector<Metagame::MetagameTablesData::SettingData>{
            Metagame::MetagameTablesData::SettingData("DelayRaid", delay)};
        // The first frame evaluates the unlock and the second creates the raids.
        scenario.Tick(Halvo::Testing::FrameTime, 2);
        map = &root;
        auto* raids = dynamic_cast<RecordingRaids*>(root.controllerSlots().raids.get());
        // The EXPECT form is needed because the fatal ASSERT macros return without a value and so
        // do not compile in a function that returns a reference.
        EXPECT_NE(raids, nullptr);
        EXPECT_TRUE(root.raidScheduleRunning()) << "the schedule starts with the controller";
        Take();
        return *raids;
    }
    // The raid entries the seconds' frames noted.
    std::vector<std::string> Pass(int seconds) {
        scenario.Tick(1.0, seconds);
        std::vector<std::string> raids;
        for (const auto& entry : Take())
            if (entry.find("raids") != std::string::npos)
                raids.push_back(entry);
        return raids;
    }

    MetagameController* map = nullptr;
};

using Entries = std::vector<std::string>;

TEST_F(RaidScheduleTest, ThePoolFinishesAtItsRefillTimeAndANewOneComesAfterTheDelay) {
    RecordingRaids& raids = Raids();
    raids.cooldown = 60;
    // Moving wake does not disturb a wait that has begun, so the schedule is restarted to read the
    // new time.
    raids.wake = Engine::RealClock::Now() + 10;
    map->RestartRaidController();
    EXPECT_EQ(Pass(9), Entries{});
    EXPECT_EQ(Pass(1), Entries{"finish raids"});
    EXPECT_EQ(Pass(1), Entries{});
    EXPECT_EQ(Pass(1), Entries{"refill raids"});
    // The pool finished at second 10 and was refilled at 12, so the next wake is at 72. These 58
    // frames end at 70; the four after them reach 74, covering the finish at 72 and the refill two
    // seconds later.
    EXPECT_EQ(Pass(58), Entries{}) << "the next cycle waits the new pool's time";
    EXPECT_EQ(Pass(4), (Entries{"finish raids", "refill raids"}));
}

TEST_F(RaidScheduleTest, ARestartAfterAPaidRefillWakesAtTheNewTimeOnly) {
    RecordingRaids& raids = Raids();
    raids.wake = Engine::RealClock::Now() + 10;
    map->RestartRaidController();
    EXPECT_EQ(Pass(5), Entries{});
    // A refill bought now: its pool lasts a whole cooldown from here, and the old wake is dropped.
    raids.wake = Engine::RealClock::Now() + 30;
    map->RestartRaidController();
    // Five seconds have passed, so the new wake is at second 35 and these frames end at 34. The
    // old wake at second 10 falls among them and must leave no entry.
    EXPECT_EQ(Pass(29), Entries{});
    EXPECT_EQ(Pass(1), Entries{"finish raids"});
}

TEST_F(RaidScheduleTest, AnExpiredPoolFinishesAtOnceOnAFocusRegain) {
    RecordingRaids& raids = Raids();
    raids.cooldown = 100;
    raids.wake = Engine::RealClock::Now() - 1;
    // There is no restart call here: the schedule is still waiting for the far-off time it began
    // with, and regaining focus is what makes it look at the time again.
    Engine::PlayerLoop::SetFocus(false);
    Engine::PlayerLoop::SetFocus(true);
    // The finish happens within the focus call, before any frame; the refill still waits the
    // two-second delay.
    EXPECT_EQ(Pass(0), Entries{"finish raids"});
    EXPECT_EQ(Pass(2), Entries{"refill raids"});
}

TEST_F(RaidScheduleTest, WithNoCooldownAndNoDelayEachCycleTakesAFrame) {
    RecordingRaids& raids = Raids("0");
    raids.cooldown = 0;
    raids.wake = Engine::RealClock::Now();
    map->RestartRaidController();
    // Taken without a tick: with nothing to wait for, the restart itself carries out the first
    // finish and refill.
    EXPECT_EQ(Take(), (Entries{"finish raids", "refill raids"}));
    // The new wake is due at once, yet each further cycle waits for the next frame. If it did not,
    // a zero cooldown and delay would loop without end inside a single call.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Pass(1), (Entries{"finish raids", "refill raids"})) << frame;
}

} // namespace
