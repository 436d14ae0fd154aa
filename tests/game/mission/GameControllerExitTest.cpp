/*
 * Checks the ways out of a finished mission: the scene changes, the finish, fail and exit calls,
 * the exit dialog and the destruction of the level. OpenWin brings a mission to its open win
 * window with recorders for scene loads and analytics in place. A test then makes one exit and
 * reads its traces: the map screen state in the data root, the requested scenes, the HUD's calls,
 * the collector's mode and the dispatched events.
 */
#include "tests/game/mission/WinMission.h"

#include "core/scenes/SceneManagerProxy.h"
#include "data/models/GameProgressModel.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using Data::MapScreenState;
using Engine::GarbageCollector;
using Metagame::MissionType;

// A won mission with its win window open and the collector off, as in play; the map loads through the scenes
// manager, there being no loading window.
struct OpenWin {
    // The order counts. The request list is taken from the recorder before the recorder is moved
    // into the proxy, and the endless flag is set in the root callback of Start. The win comes
    // next, and the collector is switched off after it, so finding it enabled later shows that the
    // exit turned it on.
    explicit OpenWin(MissionType type, bool endless = false) {
        auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>();
        requests = scenes->requests;
        Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));
        controller = &win.Start(type, [endless](Data::GlobalData& root) {
            root.GetGameSettings()->MissionTournamentModel.MissionEndless = endless;
        });
        // A hero picked on purpose, so the scene change to the smithy has a known one to select.
        win.world.mission->HeroType = Metagame::HeroType::Ilya;
        controller->PreMissionFinish();
        GarbageCollector::SetGCMode(GarbageCollector::Mode::Disabled);
        // What start-up and the win reported is dispatched first and left out.
        events = Halvo::Testing::RecordingBackEnd::Install();
        win.world.battle.Step();
        events->clear();
    }

    std::int32_t closes() const {
        // The HUD double logs its calls as text; counting them catches a window closed twice as
        // well as one never closed.
        const auto& calls = win.world.hud->calls;
        return static_cast<std::int32_t>(std::count(calls.begin(), calls.end(), "win window close"));
    }
    std::vector<std::string> eventNames() {
        // Reports are dispatched by a frame, so this step has to run before the events are read,
        // including direct reads of `events`. The list is not cleared here, so a second call would
        // return the earlier names again.
        win.world.battle.Step();
        std::vector<std::string> names;
        for (const auto& event : *events)
            names.push_back(event.name);
        return names;
    }
    MapScreenState state() const { return win.world.root->MapScreenState; }

    WinMission win;
    GameController* controller = nullptr;
    std::shared_ptr<std::vector<std::string>> requests;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
};

TEST(GameControllerExitTest, EachSceneChangeOpensItsMapWindowWithTheCollectorOnAndTheWinWindowClosed) {
    struct Case {
        NavigationMapType type;
        std::optional<MapScreenState> state;
    };
    // An empty state means that no map is opened. The value 11, cast from a bare number, is
    // expected to behave like that too, while still closing the window and enabling the collector.
    const Case cases[] = {
        {NavigationMapType::Restart, std::nullopt},
        {NavigationMapType::ToMap, MapScreenState::Unknown},
        {NavigationMapType::ToTown, MapScreenState::Chests},
        {NavigationMapType::Laboratory, MapScreenState::Laboratory},
        {NavigationMapType::Smithy, MapScreenState::Smithy},
        {NavigationMapType::ToRaids, MapScreenState::Raids},
        {NavigationMapType::Helpers, MapScreenState::Laboratory_PlayerHelpers},
        {NavigationMapType::ToEvents, MapScreenState::Store_Events},
        {NavigationMapType::GameTournament, MapScreenState::GameTournament},
        {NavigationMapType::GameTournamentReward, MapScreenState::GameTournament_Reward},
        {NavigationMapType::Subscription, MapScreenState::Store_Subscription},
        {static_cast<NavigationMapType>(11), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OpenWin win(MissionType::Story);
        Data::GlobalData& root = *win.win.world.root;
        // Battle and 7 are markers: the cases that open no map must leave both as they are, and
        // the others must overwrite both.
        root.MapScreenState = MapScreenState::Battle;
        root.SetSelectedHero = 7;

        win.controller->ChangeScene(c.type);

        EXPECT_EQ(GarbageCollector::GCMode(), GarbageCollector::Mode::Enabled);
        EXPECT_EQ(win.closes(), 1);
        if (!c.state) {
            EXPECT_EQ(root.MapScreenState, MapScreenState::Battle);
            EXPECT_EQ(root.SetSelectedHero, 7);
            EXPECT_TRUE(win.requests->empty());
            continue;
        }
        EXPECT_EQ(root.MapScreenState, *c.state);
        // The smithy opens on the mission's hero. The other map windows reset the selection to -1,
        // which also shows that the marker 7 was replaced.
        EXPECT_EQ(root.SetSelectedHero,
                  c.type == NavigationMapType::Smithy ? static_cast<std::int32_t>(Metagame::HeroType::Ilya) : -1);
        // Exactly one load is expected, in the recorder's form: the load mode, then the scene
        // name.
        EXPECT_EQ(*win.requests, std::vector<std::string>{"single MapScreen"});
    }
}

TEST(GameControllerExitTest, ARestartForgetsThePickedUpGold) {
    OpenWin win(MissionType::Story);

    win.controller->ChangeScene(NavigationMapType::Restart);

    const MissionRewardInfo& reward = win.win.world.mission->MissionRewardModel;
    EXPECT_EQ(reward.GoldBag, 0);
    EXPECT_EQ(reward.GoldEnemy, 0);
    EXPECT_EQ(reward.GoldDestructible, 0);
}

TEST(GameControllerExitTest, MissionFinishReturnsToTheScreenOfTheMissionsKind) {
    struct Case {
        MissionType type;
        bool endless;
        MapScreenState state;
    };
    // For the tournament types the endless flag decides: an endless one goes back to the
    // tournament screen, one that is not endless to its reward screen. The three event missions
    // share the store's events page.
    const Case cases[] = {
        {MissionType::Story, false, MapScreenState::Unknown},
        {MissionType::Raid, false, MapScreenState::Raids},
        {MissionType::BigRacingEvent, false, MapScreenState::Store_Events},
        {MissionType::LookingForYouth, false, MapScreenState::Store_Events},
        {MissionType::StaelGoldGamumu, false, MapScreenState::Store_Events},
        {MissionType::Tournament_Mode_Racing, true, MapScreenState::GameTournament},
        {MissionType::Tournament_Mode_UseHelper, false, MapScreenState::GameTournament_Reward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        OpenWin win(c.type, c.endless);

        win.controller->MissionFinish();

        EXPECT_EQ(win.state(), c.state);
        EXPECT_EQ(win.closes(), 1);
    }
}

TEST(GameControllerExitTest, EachExitReportsHowTheMissionEndedThenLeavesForItsScreen) {
    struct Case {
        const char* name;
        void (GameController::*exit)();
        const char* completeType;
        MapScreenState state;
        bool gotoSubscription;
    };
    // The mission is a raid, so the exits with no destination of their own end on the raids
    // screen: to the map, fail and exit. The town, tournament and store exits name their screen
    // whatever the mission type.
    const Case cases[] = {
        {"to the map", &GameController::MissionFinishToMapScreen, "Success", MapScreenState::Raids, false},
        {"to town", &GameController::MissionFinishToTown, "Success", MapScreenState::Chests, false},
        {"tournament to map", &GameController::MissionFinishTournamentToMap, "Success", MapScreenState::Unknown, false},
        {"to the store", &GameController::MissionFinishToStore, "Success", MapScreenState::Store_Subscription, true},
        {"fail", &GameController::MissionFail, "Fail", MapScreenState::Raids, false},
        {"exit", &GameController::MissionExit, "Exit", MapScreenState::Raids, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWin win(MissionType::Raid);

        (win.controller->*c.exit)();

        // A raid sends no tutorial step, which leaves three events. The store exit adds its own
        // after them, so the mission's end is reported before the player is sent on.
        std::vector<std::string> expected{"mission_complete", "mission_complete_2", "spend_resources_before_mission"};
        if (c.gotoSubscription)
            expected.push_back("goto_subscription_recomendation");
        EXPECT_EQ(win.eventNames(), expected);
        // Can be read directly because eventNames() above has already run the dispatching frame.
        EXPECT_EQ((*win.events)[0].Get<std::string>("MissionCompleteType"), c.completeType);
        EXPECT_EQ(win.state(), c.state);
        EXPECT_EQ(win.closes(), 1);
        EXPECT_EQ(GarbageCollector::GCMode(), GarbageCollector::Mode::Enabled);
    }
}

TEST(GameControllerExitTest, LeavingThroughThePauseMenuCountsAsALossForTheAdaptiveDifficulty) {
    OpenWin win(MissionType::Story);
    const auto* tables = win.win.world.root->GetMetagameData();
    const auto& mission = tables->StorylineMissions.front();
    // The mission must be one from the tables, since the modifier is looked up by the difficulty
    // of its row.
    win.win.world.mission->MissionID = mission.ID();
    win.controller->GetPlayerStatistics().UseHealCount = 1000;
    auto& adaptive = win.win.world.root->GetGameProgress()->GetAdaptiveModifiersModel();
    // Taken after OpenWin has already registered a win, so the drop measured below is the effect
    // of the exit alone.
    const float before = adaptive.GetModifier(mission.Difficulty());

    win.controller->MissionExit();

    EXPECT_LT(adaptive.GetModifier(mission.Difficulty()), before);
}

TEST(GameControllerExitTest, TheExitDialogAsksTheLocalisedQuestionAndPassesOnItsAnswerOrFailure) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the dialog fails" : "the dialog answers");
        WinMission win;
        GameController& controller = win.Start(MissionType::Story);

        // The answer is still pending at this point. It completes when the HUD double's dialog is
        // given a result or an exception, with no battle frame in between, so both outcomes have
        // to be passed on directly.
        const auto answer = controller.ShowMissionExitDialog();

        EXPECT_EQ(win.world.hud->calls.back(), "dialog text MissionExit");
        const auto awaiter = answer.GetAwaiter();
        EXPECT_FALSE(awaiter->IsCompleted());
        if (fails)
            win.world.hud->dialog.SetException(std::make_exception_ptr(std::runtime_error("no dialog")));
        else
            win.world.hud->dialog.SetResult(UI::Metagame::Windows::MainWindow::DialogResult::Ok);
        ASSERT_TRUE(awaiter->IsCompleted());
        if (fails)
            EXPECT_THROW(awaiter->GetResult(), std::runtime_error);
        else
            EXPECT_EQ(awaiter->GetResult(), UI::Metagame::Windows::MainWindow::DialogResult::Ok);
    }
}

TEST(GameControllerExitTest, TheLevelSceneGoingSavesTheMissionsResults) {
    WinMission win;
    GameController& controller = win.Start(MissionType::Story);
    controller.PreMissionFinish();
    std::int32_t saves = 0;
    // Hooked up after the win has been registered, so a save made by the win itself is not counted
    // and the one save expected belongs to the scene's destruction.
    win.world.root->saved = [&saves](Data::SaveLoadData&) { ++saves; };

    // Destroys the object at once instead of at the end of a frame, so the save can be checked on
    // the next line. The `controller` reference must not be used after this.
    Engine::Object::DestroyImmediate(&controller.sceneObject());

    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace Game::Testing
