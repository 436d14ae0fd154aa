/*
 * Checks how a mission controller starts, plays and answers questions about adverts and dialogs,
 * by running it in a MissionWorld with recording doubles. The usual path is to create the root,
 * set the mission fields, create the controller, step the battle, and then read the shared log,
 * the HUD's recorded calls and the controller's flags. Saved progress and subscriptions are put
 * into the root before the controller is created, so that its start already sees them. Tests that
 * loop over cases build a new MissionWorld per case, while the fixture's tests share one through
 * its member.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "core/patterns/Services.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/global/StartSceneConfig.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/GameProgressModel.h"
#include "data/models/SubscriptionsModel.h"
#include "data/saves/SaveLoadData.h"
#include "data/tables/MetagameData.h"
#include "game/presentation/culling/CameraCulling.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Json.h"
#include "ui/framework/GamePause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Game::Testing {
namespace {

using Metagame::MissionType;

// GoogleTest constructs a new fixture object for each test, so the log and HUD recordings of one
// test cannot satisfy the expectations of another.
class GameControllerStartTest : public ::testing::Test {
protected:
    // Writes the mission type, and the level ID where it can, before the controller exists,
    // because the start reads the mission. The configure callback gets the new controller before
    // its first frame, which is the moment to register altars or set a start scene config.
    GameController& Create(MissionType type, const std::function<void(GameController&)>& configure = {}) {
        world.mission->MissionType = type;
        // One test calls this before any root exists. The level lookup is then skipped and LevelID
        // keeps the value it had.
        if (world.root)
            if (const auto* level = world.FirstLevel())
                world.mission->LevelID = level->ID();
        return world.CreateRecordingController(configure);
    }
    // Matches a whole line exactly and ignores its position and how often it occurs. Where order
    // matters, compare the complete log instead.
    bool Logged(const std::string& line) const {
        return std::find(world.log->begin(), world.log->end(), line) != world.log->end();
    }

    MissionWorld world;
};

TEST_F(GameControllerStartTest, StartStepsRunInOrderAndPlayStartsWithoutALoadingWindow) {
    world.CreateRoot();
    // This is the same level that Create writes into the mission, so its sound names are the ones
    // expected in the log below.
    const auto* level = world.FirstLevel();
    ASSERT_NE(level, nullptr);
    // The altar is registered before the first frame. Its callback must run as the last step of
    // the start, and this one registration is what the altar count of 1 further down refers to.
    GameController& controller = Create(MissionType::Raid, [&](GameController& created) {
        created.RegistrationAltar([this] { world.log->push_back("altar init"); });
    });
    EXPECT_TRUE(world.log->empty()) << "nothing of the start runs before the first frame";
    EXPECT_EQ(world.hud->mapSizes.size(), 1u) << "the map frame is made when the scene is created";
    EXPECT_NE(world.battle.camera().GetComponent<GameCamera::CameraCulling>(), nullptr)
        << "the main camera gets its culling component when the scene is created";

    // A single step is enough here to run the whole start, from creating the mode to the altar
    // callbacks.
    world.battle.Step();

    // No loading window will hand over play, so the start step starts it, right after the story-dialog choice.
    const std::vector<std::string> expected = {"mode created",
                                               "mode modifiers",
                                               "music " + level->MusicSoundModelName(),
                                               "ambience " + level->EnvironmentSoundModelName(),
                                               "mode rewards",
                                               "mode traps",
                                               "tutorial progress",
                                               "tutorial init",
                                               "finish Common",
                                               "altar init"};
    // Comparing the complete vector also catches an extra, missing or repeated step, which looking
    // up single lines would let through.
    EXPECT_EQ(*world.log, expected);
    EXPECT_TRUE(controller.playStarted());
    // Init is tied to play having started and not to the other steps having run: with a loading
    // window it stays unfinished until StartPlay.
    EXPECT_TRUE(controller.IsGameLoadingStateFinish(Metagame::StartStepState::Init));
    EXPECT_EQ(Engine::GarbageCollector::GCMode(), Engine::GarbageCollector::Mode::Disabled);
    EXPECT_EQ(controller.totalCountSuperAttackAltar(), 1);
    EXPECT_NE(controller.GetPlayerSettingsModel(), nullptr) << "the mission's hero settings come from the root";

    // A boss plays its own music; the level's comes back after it.
    world.log->clear();
    controller.PlayBossMusic("BossTheme");
    controller.StopBossMusic();
    // Only the music line returns. The ambience is not logged again, so it is not restarted around
    // a boss fight.
    EXPECT_EQ(*world.log, (std::vector<std::string>{"music BossTheme", "music " + level->MusicSoundModelName()}));
}

TEST_F(GameControllerStartTest, WithALoadingWindowPlayWaitsForItsHandOver) {
    world.CreateRoot();
    Engine::SceneObject* window = Engine::SceneObject::Create("LoadingWindow");
    // The window is inactive and is never activated in this test. Its mere presence in the scene
    // has to be enough to make play wait.
    window->SetActive(false);
    window->AddComponent<Data::LoadingWindow>();
    GameController& controller = Create(MissionType::Raid);
    world.battle.Step();

    EXPECT_FALSE(controller.playStarted());
    EXPECT_FALSE(controller.IsGameLoadingStateFinish(Metagame::StartStepState::Init));
    EXPECT_TRUE(Logged("mode traps")) << "the rest of the start runs";
    // StartPlay is the hand-over itself. It turns both the play flag and the Init state from false
    // to true without another battle step in between.
    controller.StartPlay();
    EXPECT_TRUE(controller.playStarted());
    EXPECT_TRUE(controller.IsGameLoadingStateFinish(Metagame::StartStepState::Init));
}

TEST_F(GameControllerStartTest, ALevelOpenedDirectlyLoadsTheStartSceneAndStillPlays) {
    auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>();
    // The handle to the request list is taken before the recorder is moved into the proxy. After
    // the move, scenes is null and the list could not be reached through it.
    const auto requests = scenes->requests;
    Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));
    // The controller is given only a pointer to this object, so it has to stay alive for as long
    // as the start makes use of it.
    Data::StartSceneConfig config;
    Runtime::Json json;
    ASSERT_TRUE(
        Runtime::ParseJson(R"({"_startScene": "Assets/Scenes/Loading.scene", "_mapScreen": "Map"})", json).Ok());
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(json, config, error)) << error;

    // No root exists yet, which is how a level opened directly looks to the controller. The config
    // is set in the callback because the scene is requested during creation: the next expectation
    // reads the request before any step.
    GameController& controller =
        Create(MissionType::Story, [&](GameController& created) { created._startSceneConfig = &config; });
    EXPECT_EQ(*requests, std::vector<std::string>{"additive " + config.startScene().ScenePath()});

    // The start scene brings the root before the level's first frame; its start-up has not run.
    Data::GlobalData& root = world.CreateRoot(false);
    world.battle.Step();

    // CreateRoot(false) left the base data uninitialised, so a true value here shows that it was
    // initialised during the step, on the controller's account and not by the helper.
    EXPECT_TRUE(root.InitedBaseData);
    EXPECT_TRUE(Logged("mode created"));
    EXPECT_TRUE(Logged("mode modifiers"));
    EXPECT_TRUE(controller.playStarted());
    EXPECT_EQ(Engine::GarbageCollector::GCMode(), Engine::GarbageCollector::Mode::Disabled);
}

TEST(GameControllerModeTest, AMissionTypeWithoutAModeSkipsEveryModeStep) {
    // Both numbers go in through a cast. For either one the controller must keep a null mode
    // controller, log a message and carry on, not stop the start halfway.
    for (const std::int32_t type : {17, -1}) {
        SCOPED_TRACE(type);
        MissionWorld fresh;
        fresh.CreateRoot();
        fresh.mission->MissionType = static_cast<MissionType>(type);
        GameController& controller = fresh.CreateRecordingController();
        fresh.battle.Step();

        // The prefix covers all the mode lines of a normal start at once: created, modifiers,
        // rewards and traps.
        EXPECT_EQ(std::count_if(fresh.log->begin(), fresh.log->end(),
                                [](const std::string& line) { return line.starts_with("mode"); }),
                  0);
        EXPECT_EQ(controller.gameModeController(), nullptr);
        EXPECT_TRUE(fresh.battle.log().Contains("has no mode"));
        // The rest of the start still runs.
        EXPECT_TRUE(controller.playStarted());
        EXPECT_NE(std::find(fresh.log->begin(), fresh.log->end(), "tutorial init"), fresh.log->end());
    }
}

TEST(GameControllerModeTest, TournamentGoalModesHideTheLevelFinishAndRacingKeepsIt) {
    struct Case {
        MissionType type;
        const char* state;
    };
    // Racing is a tournament type too, yet it expects the common finish, so hiding cannot be
    // decided by the tournament group alone. The last case is a type outside that group.
    for (const Case c :
         {Case{MissionType::Tournament_Mode_Racing, "finish Common"},
          Case{MissionType::Tournament_Mode_DefeatGuard, "finish Hide"},
          Case{MissionType::Tournament_Mode_UseHelper, "finish Hide"}, Case{MissionType::PupZemli, "finish Common"}}) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        // A new world per case matters because the expectation searches the whole log: a finish
        // line left by an earlier case would otherwise count for a later one.
        MissionWorld fresh;
        fresh.CreateRoot();
        fresh.mission->MissionType = c.type;
        fresh.CreateRecordingController();
        fresh.battle.Step();
        EXPECT_NE(std::find(fresh.log->begin(), fresh.log->end(), c.state), fresh.log->end());
    }
}

// The subscription row giving the StopAdvertising buff, bought and used today.
void GiveStopAdvertising(Data::GlobalData& root) {
    // The row is found by its buff and not by a fixed ID, so the helper keeps working when the
    // sample tables are renumbered.
    const auto& rows = root.GetMetagameData()->SubscriptionData;
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& subscription) {
        // Held in a local so that begin and end come from the same container, even if GameBuffs
        // returns by value.
        const auto buffs = subscription.GameBuffs();
        return std::find(buffs.begin(), buffs.end(), Metagame::MetagameTablesData::GameBuffType::StopAdvertising) !=
               buffs.end();
    });
    // A failed ASSERT returns from this helper before the end iterator could be dereferenced. It
    // does not end the calling test, and it requires the helper to return void.
    ASSERT_NE(row, rows.end()) << "the sample tables have no subscription with the StopAdvertising buff";
    root.GetSubscriptionsModel()->SubscriptionModels.push_back({row->ID(), true, Runtime::DateTime::Today().Ticks()});
}

TEST(GameControllerAdvertsTest, InterstitialIsPreloadedForRaidsAndEndlessTournamentsWithoutTheBuff) {
    struct Case {
        MissionType type;
        bool endless;
        bool stopAdvertising;
        bool interstitial;
    };
    // A raid qualifies without being endless, while the tournament type needs the endless flag:
    // KillEnemy gives true with it and false without it. The flag alone is not enough, as the
    // endless BigRacingEvent shows, and the buff turns either yes into a no.
    const Case cases[] = {
        {MissionType::Story, false, false, false},
        {MissionType::Raid, false, false, true},
        {MissionType::Raid, false, true, false},
        {MissionType::Tournament_Mode_KillEnemy, true, false, true},
        {MissionType::Tournament_Mode_KillEnemy, false, false, false},
        {MissionType::Tournament_Mode_KillEnemy, true, true, false},
        {MissionType::BigRacingEvent, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type) + (c.endless ? " endless" : "") +
                     (c.stopAdvertising ? " with the buff" : ""));
        MissionWorld fresh;
        Data::GlobalData& root = fresh.CreateRoot();
        if (c.stopAdvertising)
            GiveStopAdvertising(root);
        fresh.mission->MissionType = c.type;
        fresh.mission->MissionTournamentModel.MissionEndless = c.endless;
        GameController& controller = fresh.CreateRecordingController();
        fresh.battle.Step();
        // The two names differ only in the case of their first letter and are separate members.
        // They must agree once the start has run.
        EXPECT_EQ(controller.NeedShowInterstitialAds(), c.interstitial);
        EXPECT_EQ(controller.needShowInterstitialAds(), c.interstitial);
    }
}

// Wins the story mission after which the subscription may be recommended.
void WinSubscriptionUnlock(Data::GlobalData& root) {
    const auto& unlocks = root.GetMetagameData()->StorylineUnlocks;
    // The unlock table tells which story mission opens the subscriptions. Adding that mission to
    // the finished ones is all the setup needed, with no battle to play.
    const auto row = std::find_if(unlocks.begin(), unlocks.end(), [](const auto& unlock) {
        return unlock.GetEntityType() == Metagame::EntityType::SubscriptionsUnlock;
    });
    ASSERT_NE(row, unlocks.end()) << "the sample tables unlock the subscriptions";
    root.GetGameProgress()->AddFinishedMission(row->StoryMissionID());
}

TEST(GameControllerAdvertsTest, TheSubscriptionIsRecommendedEveryThirdQuestionAfterItsUnlockOutsideTournaments) {
    using Statistics::RecomendationType;
    struct Case {
        const char* what;
        MissionType type;
        bool unlocked;
        bool stopAdvertising;
        bool endless;
        // The answers to four questions in a row.
        std::vector<bool> answers;
    };
    // Counting the questions from zero, numbers 0 and 3 get a yes while 1 and 2 get a no. Four
    // questions are the fewest that show the yes coming back.
    const std::vector<bool> due = {true, false, false, true};
    const std::vector<bool> never = {false, false, false, false};
    // The tournament type and the endless flag each rule the recommendation out by themselves:
    // KillEnemy is refused without the flag, and a raid is refused with it.
    const Case cases[] = {
        {"a story mission", MissionType::Story, true, false, false, due},
        {"a raid", MissionType::Raid, true, false, false, due},
        {"an event", MissionType::BigRacingEvent, true, false, false, due},
        {"before the unlock mission is won", MissionType::Story, false, false, false, never},
        {"with the stop-advertising buff", MissionType::Story, true, true, false, never},
        {"a tournament battle", MissionType::Tournament_Mode_KillEnemy, true, false, false, never},
        {"an endless tournament battle", MissionType::Tournament_Mode_UseHelper, true, false, true, never},
        {"an endless mission outside the tournaments", MissionType::Raid, true, false, true, never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionWorld fresh;
        Data::GlobalData& root = fresh.CreateRoot();
        if (c.unlocked)
            WinSubscriptionUnlock(root);
        if (c.stopAdvertising)
            GiveStopAdvertising(root);
        fresh.mission->MissionType = c.type;
        fresh.mission->MissionTournamentModel.MissionEndless = c.endless;
        GameController& controller = fresh.CreateRecordingController();
        fresh.battle.Step();
        std::vector<bool> answers;
        for (int question = 0; question < 4; ++question)
            answers.push_back(controller.CheckShowSubscriptionRecomendation(RecomendationType::WinRecomendation));
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(GameControllerAdvertsTest, AQuestionTheBuffAnswersStillCountsTowardsTheNextRecommendation) {
    using Statistics::RecomendationType;
    MissionWorld fresh;
    Data::GlobalData& root = fresh.CreateRoot();
    WinSubscriptionUnlock(root);
    GiveStopAdvertising(root);
    fresh.mission->MissionType = MissionType::Story;
    GameController& controller = fresh.CreateRecordingController();
    fresh.battle.Step();
    // This is question 0 of the fail count. It would be a yes by its number, but the buff turns it
    // into a no.
    EXPECT_FALSE(controller.CheckShowSubscriptionRecomendation(RecomendationType::FailRecomendation));
    // The buff is taken away while the controller is running, so the later yes also proves that
    // the subscriptions are looked up at each question and not remembered from the start.
    root.GetSubscriptionsModel()->SubscriptionModels.clear();
    std::vector<bool> answers;
    for (int question = 0; question < 3; ++question)
        answers.push_back(controller.CheckShowSubscriptionRecomendation(RecomendationType::FailRecomendation));
    // These are questions 1, 2 and 3, so the yes falls on the last. Had the refused question not
    // been counted, the result would be true, false, false.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true})) << "the first question was counted";
    EXPECT_TRUE(controller.CheckShowSubscriptionRecomendation(RecomendationType::WinRecomendation))
        << "wins count apart from fails";
}

TEST(GameControllerStoryDialogTest, IsChosenForStoryMissionsAndPlaysInRussianOnlyOncePerId) {
    struct Case {
        MissionType type;
        const char* language;
        bool completed;
        bool asked;
    };
    const Case cases[] = {
        {MissionType::Story, "Russian", false, true},
        {MissionType::Story, "English", false, false},
        {MissionType::Story, "Russian", true, false},
        {MissionType::Raid, "Russian", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type) + " " + c.language + (c.completed ? " completed" : ""));
        MissionWorld world;
        world.CreateRoot();
        const auto& missions = world.root->GetMetagameData()->StorylineMissions;
        // Takes the first mission that has a dialog, whichever that is, since both the mission ID
        // and the expected dialog ID are derived from it.
        const auto withDialog = std::find_if(missions.begin(), missions.end(), [](const auto& mission) {
            return !mission.MissionDialogBefore().empty();
        });
        ASSERT_NE(withDialog, missions.end()) << "the sample tables have no story mission with a dialog";
        const std::string dialog = withDialog->MissionDialogBefore();
        world.mission->MissionID = withDialog->ID();
        world.mission->MissionType = c.type;
        // The terms give both languages a column and are loaded before the language is selected.
        ASSERT_EQ(Engine::Localization::LocalizationManager::LoadTermsFromCsv(
                      "Key,English,Russian\nStory/Hello,Hello,Privet\n"),
                  Engine::Localization::LoadStatus::Ok);
        Engine::Localization::LocalizationManager::SetCurrentLanguage(c.language);
        if (c.completed)
            world.root->GetGameProgress()->StorylineDialogCompleted.push_back(dialog);
        GameController& controller = world.CreateRecordingController();
        world.battle.StepSeconds(0.2);

        // The ID is chosen by mission type alone. It is set for a story mission even in English or
        // when the dialog was already completed; those conditions only decide whether the HUD is
        // asked to play it.
        EXPECT_EQ(controller.dialogID(), c.type == MissionType::Story ? dialog : std::string());
        // The sample script is packed in "story_dialogs" under its id, and the HUD is handed it.
        EXPECT_FALSE(world.battle.log().Contains("\"story_dialogs\""));
        // The size is asserted, not just expected, because the code below indexes the first entry.
        ASSERT_EQ(world.hud->storyDialogs.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            ASSERT_NE(world.hud->storyDialogs[0].story, nullptr);
            EXPECT_EQ(world.hud->storyDialogs[0].story->name(), dialog)
                << "the dialog reports its id by the asset's name";
        }
        EXPECT_TRUE(controller.IsGameLoadingStateFinish(Metagame::StartStepState::Init));
        // The localization state is static and outlives the world, so it is reset before the next
        // case sets its own language.
        Engine::Localization::LocalizationManager::ResetForTests();
    }
}

TEST_F(GameControllerStartTest, LosingTheFocusHoldsOnePauseLevelUntilItComesBack) {
    world.CreateRoot();
    Create(MissionType::Story);
    world.battle.Step();
    // The count is static and other code may hold pauses too, so the test compares against this
    // starting value and not against zero.
    const int before = UI::GamePause::refCount();

    Engine::PlayerLoop::SetFocus(false);
    // Reporting the loss twice must still add one level. With a starting count of n, the sequence
    // is n, n+1, n+1, n, n.
    Engine::PlayerLoop::SetFocus(false);
    EXPECT_EQ(UI::GamePause::refCount(), before + 1);
    Engine::PlayerLoop::SetFocus(true);
    EXPECT_EQ(UI::GamePause::refCount(), before);
    Engine::PlayerLoop::SetFocus(true);
    EXPECT_EQ(UI::GamePause::refCount(), before) << "a focus that was never lost leaves nothing";
}

TEST_F(GameControllerStartTest, SpawnPointsFindTheControllerAsTheirMission) {
    world.CreateRoot();
    GameController& controller = Create(MissionType::Story);
    // The lookup goes by interface, so code that spawns enemies can find its mission without
    // knowing the concrete controller type.
    auto* mission = Engine::Object::FindObjectOfType<Units::Enemies::IEnemyGameController>();
    ASSERT_EQ(mission, &controller);
    EXPECT_EQ(mission->GetMetagameData(), controller.GetMetagameData());
    // The facade double serves the hero only; the battle's facade also serves enemies.
    EXPECT_EQ(mission->GetEnemyHUD(), nullptr);
}

TEST_F(GameControllerStartTest, LevelObjectsReachTheHudThroughTheScenesServices) {
    world.CreateRoot();
    GameController& controller = Create(MissionType::Story);
    Engine::SceneObject* services = Engine::SceneObject::Create("Services");
    // The component receives its installers while the object is inactive, and the locator is
    // requested only after the object has been activated.
    services->SetActive(false);
    services->AddComponent<Halvo::Game::Patterns::Services>(
        std::vector<Halvo::Game::Patterns::ServicesInstaller*>{&controller});
    services->SetActive(true);
    auto* locator = Halvo::Game::Patterns::Services::locator();
    ASSERT_NE(locator, nullptr);
    auto* collecter = locator->Locate<IObjectCollecter>();
    ASSERT_EQ(collecter, &controller);
    EXPECT_EQ(locator->Locate<Level::ISuperAttackAltarHost>(), &controller) << "altars find it there";

    // A minimal level object. The HUD double records the raw pointer, and the stub lives on the
    // stack until the end of the test, so comparing the pointer is valid.
    struct Door : ILevelObjectInfo {
        LevelObjectType GetLevelObjectType() override { return LevelObjectType::Door; }
    } door;
    collecter->AddObjectToGameController(&door);
    // A null object must be dropped before it reaches the HUD, so the recorded list holds the door
    // alone.
    collecter->AddObjectToGameController(nullptr);
    EXPECT_EQ(world.hud->levelObjects, std::vector<ILevelObjectInfo*>{&door});
}

TEST_F(GameControllerStartTest, TheFailInfoIsNoneBeforeTheHeroSpawnsAndHidesTheHudAfter) {
    world.CreateRoot();
    GameController& controller = Create(MissionType::Story);
    EXPECT_FALSE(controller.GetMissionFailInfo().has_value());

    // The hero does not exist right after creation, so the battle is stepped until the controller
    // reports the spawn. If that never happens, the assertion on the next line ends the test
    // before the player is used.
    world.battle.StepUntil([&] { return controller.IsPlayerSpawned(); }, 20);
    ASSERT_NE(controller.GetCurrentPlayer(), nullptr);
    EXPECT_EQ(controller.currentPlayer(), controller.GetCurrentPlayer());
    auto info = controller.GetMissionFailInfo();
    ASSERT_TRUE(info.has_value());
    // The callback is checked for being set before it is invoked below.
    ASSERT_TRUE(static_cast<bool>(info->openFinishWindow));
    info->openFinishWindow();
    EXPECT_EQ(world.hud->calls.back(), "hud off");
}

} // namespace
} // namespace Game::Testing
