/*
 * Drives the HUD facade against recording doubles and checks which variant and layout it brings
 * up, how it counts pause levels, what bomb aiming does and how its widgets are pooled. The
 * fixture puts the facade and the doubles under one canvas and hands them over through the Set
 * calls; a test that needs an active variant also calls Init, then compares the calls the doubles
 * noted. The pause count and the time scale are global, so the pause tests read them straight from
 * GamePause and the engine's clock.
 */
#include "game/presentation/GUIController.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudDoubles.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "ui/framework/GamePause.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UI {
namespace {

using namespace Halvo::Testing::Hud;
using Game::Level::RewardType;
using Game::Units::Enemies::TutorialTargetType;

// A level's HUD: the facade with recording variants, view templates, windows and buttons under one canvas.
class GUIControllerTest : public ::testing::Test {
public:
    GUIControllerTest() {
        Engine::ComponentRegistry::Register<EnemyViewDouble>("GUIControllerTest.EnemyView");
        Engine::ComponentRegistry::Register<RewardViewDouble>("GUIControllerTest.RewardView");
        Engine::ComponentRegistry::Register<AlertViewDouble>("GUIControllerTest.AlertView");
        Engine::ComponentRegistry::Register<DoorViewDouble>("GUIControllerTest.DoorView");
        Engine::ComponentRegistry::Register<TrapViewDouble>("GUIControllerTest.TrapView");
        canvas = Engine::SceneObject::Create("Canvas");
        gui = Add<GUIController>("HUD");
        hudFirst = Add<HudVariantDouble>("HudFirst");
        hudSecond = Add<HudVariantDouble>("HudSecond");
        commonLayout = Add<HudTransformerDouble>("CommonLayout");
        wideLayout = Add<HudTransformerDouble>("WideLayout");
        enemyTemplate = Add<EnemyViewDouble>("EnemyView");
        rewardTemplate = Add<RewardViewDouble>("RewardView");
        alertTemplate = Add<AlertViewDouble>("AlertView");
        doorTemplate = Add<DoorViewDouble>("DoorView");
        trapTemplate = Add<TrapViewDouble>("TrapView");
        boss = Add<BossViewDouble>("BossView");
        resurrectWindow = Add<ResurrectWindowDouble>("ResurrectWindow");
        winWindow = Add<WinWindowDouble>("WinWindow");
        storyDialog = Add<StoryDialogDouble>("StoryDialog");
        // SetButtons is given the plain button, and the facade has to find the bomb or heal
        // component on the same object.
        auto* bomb = Add<Engine::UI::Button>("Bomb");
        bombButton = bomb->sceneObject().AddComponent<BombButtonDouble>();
        auto* heal = Add<Engine::UI::Button>("Heal");
        healButton = heal->sceneObject().AddComponent<HealButtonDouble>();
        // Hidden templates are left out of a search for active objects, so the tests count just
        // the copies made from them.
        for (Engine::Component* view :
             std::vector<Engine::Component*>{enemyTemplate, rewardTemplate, alertTemplate, doorTemplate, trapTemplate})
            view->sceneObject().SetActive(false);

        // Tests that do not call SetHud again run on the second variant with a threshold of 1.9,
        // which is why they read hudSecond's calls.
        SetHud(HudType::HUD_SECOND, 1.9f);
        gui->SetViewTemplates(enemyTemplate, trapTemplate, doorTemplate, rewardTemplate, alertTemplate);
        gui->SetInfoViews(nullptr, nullptr, boss);
        gui->SetWindows(resurrectWindow, winWindow, storyDialog, nullptr);
        gui->SetButtons(bomb, nullptr, heal, nullptr);
        Engine::Time::SetTimeScale(1.0);
    }

    template <class T> T* Add(const std::string& name) {
        return Engine::SceneObject::Create(name, canvas)->AddComponent<T>();
    }
    void SetHud(HudType type, float commonScreenAspect) {
        gui->SetHudVariants(hudFirst, hudSecond, commonLayout, wideLayout, commonScreenAspect, type);
    }
    void InitByHero() { gui->Init(Game::Player::PlayerInputActions{}); }
    static bool Paused() { return Engine::Time::timeScale() == 0.0; }
    // The enemy widgets on screen, with the enemy each shows.
    std::vector<EnemyViewDouble*> ShownEnemyViews() const {
        // Widgets waiting in the pool are inactive and so are not found; passing false leaves them
        // out.
        std::vector<EnemyViewDouble*> shown;
        for (auto* view : Engine::Object::FindObjectsOfType<EnemyViewDouble>(false))
            if (view != enemyTemplate)
                shown.push_back(view);
        return shown;
    }

    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // after the other members.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* canvas = nullptr;
    GUIController* gui = nullptr;
    HudVariantDouble* hudFirst = nullptr;
    HudVariantDouble* hudSecond = nullptr;
    HudTransformerDouble* commonLayout = nullptr;
    HudTransformerDouble* wideLayout = nullptr;
    EnemyViewDouble* enemyTemplate = nullptr;
    RewardViewDouble* rewardTemplate = nullptr;
    AlertViewDouble* alertTemplate = nullptr;
    DoorViewDouble* doorTemplate = nullptr;
    TrapViewDouble* trapTemplate = nullptr;
    BossViewDouble* boss = nullptr;
    ResurrectWindowDouble* resurrectWindow = nullptr;
    WinWindowDouble* winWindow = nullptr;
    StoryDialogDouble* storyDialog = nullptr;
    BombButtonDouble* bombButton = nullptr;
    HealButtonDouble* healButton = nullptr;
    Engine::TextAsset story{"story", Runtime::Bytes{}};
};

// Set-up and layout.

TEST_F(GUIControllerTest, TheButtonsLayoutFollowsTheScreensWholeNumberAspectQuotient) {
    struct Case {
        int width;
        int height;
        float commonScreenAspect;
        bool wide;
    };
    // The expected rule is whole-number width / height, strictly greater than the threshold. 2340
    // / 1080 gives 2, which beats 1.9 but not 2.0, although the real ratio is about 2.17. 3240 /
    // 1080 gives 3 and beats 2.0. The portrait row gives 0, which is not above 0.0, where the real
    // 0.56 would be.
    const Case cases[] = {
        {2340, 1080, 1.9f, true},  {1920, 1080, 1.9f, false}, {2340, 1080, 2.0f, false},
        {1920, 1080, 2.0f, false}, {3240, 1080, 2.0f, true},  {1080, 1920, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " against " +
                     std::to_string(c.commonScreenAspect));
        commonLayout->applied = wideLayout->applied = 0;
        Engine::Screen::SetSize(c.width, c.height);
        SetHud(HudType::HUD_SECOND, c.commonScreenAspect);
        InitByHero();
        EXPECT_EQ(wideLayout->applied, c.wide ? 1 : 0);
        EXPECT_EQ(commonLayout->applied, c.wide ? 0 : 1);
    }
}

TEST_F(GUIControllerTest, InitShowsOneVariantAndBindsTheControlsAndButtons) {
    // On the second variant this size and threshold would pick the wide layout, so two zero
    // counters show that the first variant skips layouts altogether.
    Engine::Screen::SetSize(2340, 1080);
    SetHud(HudType::HUD_FIRST, 1.9f);
    int bombs = 0;
    int heals = 0;
    Game::Player::PlayerInputActions actions;
    actions.bombAttack = [&bombs] { ++bombs; };
    actions.heal = [&heals] { ++heals; };
    gui->Init(actions);

    EXPECT_TRUE(hudFirst->sceneObject().activeSelf());
    EXPECT_FALSE(hudSecond->sceneObject().activeSelf());
    EXPECT_EQ(commonLayout->applied + wideLayout->applied, 0) << "the joystick variant has no layout";
    EXPECT_EQ(hudFirst->calls, (std::vector<std::string>{"init", "action ButtonUp"}));
    EXPECT_TRUE(hudSecond->calls.empty());
    bombButton->fire();
    healButton->heal();
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(heals, 1);

    // After Init the facade passes input, super attack and auto attack on to the active variant,
    // while the bomb and heal refreshes go to their buttons and leave no trace in the variant's
    // log.
    gui->EnableInput(false, JoystickBlockType::AllExceptUp);
    gui->RefreshSuperAttackInfo({true, 3});
    gui->GetRefreshSwitchAutoAttack()(true);
    gui->GetRefreshBombButtonAction()(Elements::RefreshType::State, Elements::StateRefresher{});
    gui->GetRefreshHealButtonAction()(Elements::CooldownHealRefresher{2, 5.0f, true});
    EXPECT_EQ(hudFirst->calls, (std::vector<std::string>{"init", "action ButtonUp", "input AllExceptUp",
                                                         "super attack 3", "auto attack on"}));
    EXPECT_EQ(bombButton->calls, (std::vector<std::string>{"refresh State"}));
    EXPECT_EQ(healButton->calls, (std::vector<std::string>{"refresh 2"}));
}

// The fixture has handed over both variants but none is active yet. Calls are dropped without a
// trace, and the getters give an empty function and a null pointer, which a caller has to test
// before use.
TEST_F(GUIControllerTest, BeforeInitNothingReachesAVariant) {
    gui->EnableInput(true, JoystickBlockType::All);
    gui->SetActivePlayerControls(true);
    gui->EnablePlayerHelper(true);
    EXPECT_FALSE(gui->GetRefreshSwitchAutoAttack());
    EXPECT_EQ(gui->GetMoveTrigger(), nullptr);
    EXPECT_TRUE(hudFirst->calls.empty());
    EXPECT_TRUE(hudSecond->calls.empty());
}

// Pause levels.

TEST_F(GUIControllerTest, EachWindowHoldsOneLevelOfThePauseUntilItCloses) {
    struct Case {
        const char* window;
        std::function<void(GUIControllerTest&)> open;
        std::function<void(GUIControllerTest&)> close;
    };
    const Case cases[] = {
        {"win window", [](GUIControllerTest& t) { t.gui->OpenMissionFinishWindow(nullptr); },
         [](GUIControllerTest& t) { t.gui->CloseMissionFinishWindow(); }},
        {"story dialog",
         [](GUIControllerTest& t) { t.gui->InitStoryDialog(&t.story, nullptr, nullptr, nullptr, nullptr); },
         [](GUIControllerTest& t) { t.storyDialog->Finish(); }},
        {"level map", [](GUIControllerTest& t) { t.gui->EnablePause(true); },
         [](GUIControllerTest& t) { t.gui->EnablePause(false); }},
        {"resurrect offer, paid",
         [](GUIControllerTest& t) {
             // The resurrect action has to be non-empty even though it does nothing: with an empty
             // one the facade gives the window no resurrect callback, and the closing step below
             // would have nothing to call.
             t.gui->ShowResurrectWindow(
                 10, 20, {}, [] {}, nullptr);
         },
         [](GUIControllerTest& t) { t.resurrectWindow->resurrect(); }},
    };
    // The rows share one fixture, so a row that kept a level would make the next one's count of 1
    // fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open(*this);
        EXPECT_TRUE(Paused());
        EXPECT_EQ(GamePause::refCount(), 1);
        c.close(*this);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Engine::Time::timeScale(), 1.0);
        EXPECT_EQ(GamePause::refCount(), 0);
    }
}

TEST_F(GUIControllerTest, AWinWindowOverAStoryDialogLeavesTheGamePausedUntilTheDialogEnds) {
    InitByHero();
    std::vector<std::string> order;
    // The action notes whether the game is still paused when it runs, so the recorded text shows
    // that the dialog's level goes back after it and not before.
    gui->InitStoryDialog(
        &story, nullptr, nullptr, [&] { order.push_back(Paused() ? "finish, paused" : "finish"); }, nullptr);
    // The count goes 1 for the dialog, 2 with the window, 1 after the first close, 1 still after
    // the second and 0 when the dialog finishes. The second close does reach the window, as its
    // log shows, but no longer touches the pause.
    gui->OpenMissionFinishWindow(nullptr);
    EXPECT_EQ(GamePause::refCount(), 2);

    gui->CloseMissionFinishWindow();
    EXPECT_TRUE(Paused());
    gui->CloseMissionFinishWindow();
    EXPECT_TRUE(Paused()) << "a second close gives back nothing";
    EXPECT_EQ(GamePause::refCount(), 1);

    storyDialog->Finish();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(order, (std::vector<std::string>{"finish, paused"}));
    EXPECT_EQ(hudSecond->calls.back(), "input NONE") << "input comes back after the finish action";
    EXPECT_EQ(winWindow->calls, (std::vector<std::string>{"open", "close", "close"}));
}

TEST_F(GUIControllerTest, TheFacadeNeverGivesBackALevelAnotherWindowHolds) {
    GamePause::EnablePause(true); // another window's level
    // None of these three calls has an opening call before it, so the one level held from outside
    // must survive them all.
    gui->CloseMissionFinishWindow();
    gui->EnablePause(false);
    gui->EnableBombAimming(false, nullptr);
    EXPECT_EQ(GamePause::refCount(), 1);

    // One outside level plus the window's and the map's makes 3; destroying the facade takes off
    // its own two and leaves 1.
    gui->OpenMissionFinishWindow(nullptr);
    gui->EnablePause(true);
    EXPECT_EQ(GamePause::refCount(), 3);
    Engine::Object::DestroyImmediate(&gui->sceneObject());
    EXPECT_EQ(GamePause::refCount(), 1) << "the facade's end returns its own levels only";
    EXPECT_TRUE(Paused());
}

TEST_F(GUIControllerTest, DecliningTheResurrectionKeepsThePauseForTheFailWindow) {
    InitByHero();
    // Gets one entry per paid resurrection, so the single entry at the end also shows that
    // declining the first offer did not run its action.
    std::vector<bool> pausedWhenResurrected;
    gui->ShowResurrectWindow(
        10, 20, {}, [&] { pausedWhenResurrected.push_back(Paused()); }, nullptr);
    EXPECT_EQ(resurrectWindow->offeredPrice, 10);

    resurrectWindow->openFinishWindow();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(GamePause::refCount(), 1);

    gui->ShowResurrectWindow(10, 20, {}, {}, nullptr);
    EXPECT_FALSE(resurrectWindow->resurrect) << "no paid resurrection stays no paid resurrection";
    EXPECT_EQ(GamePause::refCount(), 2);

    // The third offer makes 3 levels. The two released by hand stand for those of the earlier
    // offers, which leaves exactly one for resurrect to return; the action then sees a count of 0
    // and a running game.
    gui->ShowResurrectWindow(
        10, 20, {}, [&] { pausedWhenResurrected.push_back(Paused()); }, nullptr);
    GamePause::EnablePause(false);
    GamePause::EnablePause(false);
    resurrectWindow->resurrect();
    EXPECT_EQ(pausedWhenResurrected, (std::vector<bool>{false})) << "the level goes back before the hero rises";
}

// Bomb aiming.

TEST_F(GUIControllerTest, BombAimingWithoutATargetChangesNothing) {
    InitByHero();
    hudSecond->calls.clear();
    // No enemy has been added, so the boss is the sole possible target, and each half of the test
    // rules it out in one way.
    boss->bombTargetValid = false;
    EXPECT_FALSE(gui->EnableBombAimming(true, nullptr)) << "only the boss, its bomb target off the enemies' layer";
    boss->bombTargetValid = true;
    boss->sceneObject().SetActive(false);
    EXPECT_FALSE(gui->EnableBombAimming(true, nullptr)) << "a hidden boss panel";
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(hudSecond->calls.empty());
    EXPECT_TRUE(boss->calls.empty());
}

TEST_F(GUIControllerTest, BombAimingPausesBlocksInputAndMarksEveryTargetUntilItEnds) {
    InitByHero();
    hudSecond->calls.clear();
    EnemyProfileDouble wolf;
    EnemyProfileDouble bear;
    gui->AddEnemyProfileShowing(&wolf);
    // The bear is shown and removed again, which leaves a hidden widget in the pool; aiming must
    // pass it over.
    gui->AddEnemyProfileShowing(&bear);
    gui->RemoveEnemyProfileShowing(&bear);
    std::vector<Engine::Vector3> thrownAt;
    IBombHelper::UseBombAction use = [&](Engine::Vector3 at) {
        thrownAt.push_back(at);
        return true;
    };

    EXPECT_TRUE(gui->EnableBombAimming(true, use));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(hudSecond->calls, (std::vector<std::string>{"input All"}));
    const auto shown = ShownEnemyViews();
    ASSERT_EQ(shown.size(), 1u) << "only the shown enemy's widget is a target";
    EXPECT_TRUE(shown[0]->aiming);
    EXPECT_TRUE(boss->aiming);
    boss->useAction(Engine::Vector3{1.0f, 2.0f, 0.0f});
    EXPECT_EQ(thrownAt, (std::vector<Engine::Vector3>{{1.0f, 2.0f, 0.0f}}));

    EXPECT_TRUE(gui->EnableBombAimming(false, use));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(hudSecond->calls.back(), "input NONE");
    EXPECT_FALSE(shown[0]->aiming);
    EXPECT_FALSE(boss->aiming);
}

// The pools.

TEST_F(GUIControllerTest, EnemyWidgetsAreReusedAndAnEnemyKeepsItsOneWidget) {
    EnemyProfileDouble wolf;
    EnemyProfileDouble bear(TutorialTargetType::CommonTarget);
    gui->AddEnemyProfileShowing(&wolf);
    // Adding is not counted: the second add neither makes nor rebinds a widget, so bound is logged
    // once and a single remove is enough.
    gui->AddEnemyProfileShowing(&wolf);
    ASSERT_EQ(ShownEnemyViews().size(), 1u) << "a second enable keeps the enemy's widget";
    EnemyViewDouble* wolfView = ShownEnemyViews()[0];
    EXPECT_EQ(wolfView->calls, (std::vector<std::string>{"bound"}));

    gui->RemoveEnemyProfileShowing(&wolf);
    EXPECT_TRUE(ShownEnemyViews().empty()) << "one remove frees it";
    EXPECT_EQ(wolfView->enemy, nullptr);
    // The wolf has lost its widget and the bear never had one; both removals have to do nothing
    // and leave the one free widget for the next add.
    gui->RemoveEnemyProfileShowing(&wolf);
    gui->RemoveEnemyProfileShowing(&bear);

    gui->AddEnemyProfileShowing(&bear);
    ASSERT_EQ(ShownEnemyViews(), (std::vector<EnemyViewDouble*>{wolfView})) << "the freed widget comes back";
    EXPECT_EQ(wolfView->enemy, &bear);
    EXPECT_EQ(gui->GetEnemyBattleInfoViewByTutorialTargetType(TutorialTargetType::CommonTarget), wolfView);
    EXPECT_EQ(gui->GetEnemyBattleInfoViewByTutorialTargetType(TutorialTargetType::None), nullptr);
}

TEST_F(GUIControllerTest, AlertsAreShownUntilRemovedAndTheirViewsReused) {
    AlertDouble chest;
    AlertDouble gold;
    gui->AddAlertShowing(&chest);
    gui->AddAlertShowing(&gold);
    auto shown = Engine::Object::FindObjectsOfType<AlertViewDouble>(false);
    ASSERT_EQ(shown.size(), 2u);

    AlertViewDouble* chestView = nullptr;
    for (auto* view : shown)
        if (view->alert == &chest)
            chestView = view;
    ASSERT_NE(chestView, nullptr);
    // The view lets go of the alert as well as hiding, since the alert belongs to the caller and
    // may end before the pooled view does.
    gui->RemoveAlertShowing(&chest);
    EXPECT_FALSE(chestView->sceneObject().activeSelf());
    EXPECT_EQ(chestView->alert, nullptr);

    AlertDouble trap;
    gui->AddAlertShowing(&trap);
    EXPECT_TRUE(chestView->sceneObject().activeSelf());
    EXPECT_EQ(chestView->alert, &trap);
}

TEST_F(GUIControllerTest, ARewardIconGoesBackToItsPoolWhenItLands) {
    struct Case {
        HudType hud;
        RewardType sent;
        RewardType flown;
    };
    // The altar reward depends on the HUD: on the second variant it flies as the NewHud kind, on
    // the first as it was sent. The helper charge shows that the second variant does not change
    // other types as well.
    const Case cases[] = {
        {HudType::HUD_SECOND, RewardType::UseSupperAttackAltar, RewardType::UseSupperAttackAltar_NewHud},
        {HudType::HUD_FIRST, RewardType::UseSupperAttackAltar, RewardType::UseSupperAttackAltar},
        {HudType::HUD_SECOND, RewardType::EnemyWithPlayerHelperCharge, RewardType::EnemyWithPlayerHelperCharge},
    };
    // Carried from row to row, so that from the second row on the pool has to hand out the icon
    // that landed before.
    RewardViewDouble* icon = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.sent) + " on " + Runtime::EnumName(c.hud));
        SetHud(c.hud, 1.9f);
        int landed = 0;
        gui->SpawnEffectReward(c.sent, {}, [&landed] { ++landed; });
        auto flying = Engine::Object::FindObjectsOfType<RewardViewDouble>(false);
        std::erase(flying, rewardTemplate);
        ASSERT_EQ(flying.size(), 1u);
        if (icon) {
            EXPECT_EQ(flying[0], icon) << "the landed icon flies again";
        }
        icon = flying[0];
        EXPECT_EQ(icon->played.back(), c.flown);

        icon->Land();
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(icon->sceneObject().activeSelf());
    }
}

TEST_F(GUIControllerTest, AFlightStartedWhenAnIconLandsKeepsItsIconShown) {
    // The landing action starts a new flight while the first is still being finished. Two entries
    // in one icon's list mean it was back in the pool before the action ran; it must also have
    // been hidden before then, or the late hiding would blank the new flight.
    gui->SpawnEffectReward(RewardType::EnemyWithPlayerHelperCharge, {},
                           [this] { gui->SpawnEffectReward(RewardType::EnemyWithPlayerHelperCharge, {}, nullptr); });
    auto flying = Engine::Object::FindObjectsOfType<RewardViewDouble>(false);
    std::erase(flying, rewardTemplate);
    ASSERT_EQ(flying.size(), 1u);
    flying[0]->Land();
    EXPECT_TRUE(flying[0]->sceneObject().activeSelf());
    EXPECT_EQ(flying[0]->played.size(), 2u);
}

TEST_F(GUIControllerTest, LevelObjectsGetTheWidgetOfTheirTypeForTheScene) {
    DoorDouble door;
    ChainAxeDouble axe;
    // These two claim a type their object does not have. Going by the label alone would bind a
    // widget to the wrong kind of object, so neither may produce one.
    MislabelledDouble doorWithoutDoor(Game::LevelObjectType::Door);
    MislabelledDouble axeWithoutAxe(Game::LevelObjectType::ChainAxe);
    MislabelledDouble unknown(static_cast<Game::LevelObjectType>(7));
    for (Game::ILevelObjectInfo* info :
         std::vector<Game::ILevelObjectInfo*>{&door, &axe, &doorWithoutDoor, &axeWithoutAxe, &unknown, nullptr})
        gui->AddObjectToGameController(info);

    auto doors = Engine::Object::FindObjectsOfType<DoorViewDouble>(false);
    auto axes = Engine::Object::FindObjectsOfType<TrapViewDouble>(false);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_EQ(doors[0]->door, &door);
    EXPECT_EQ(axes[0]->trap, &axe);
}

TEST_F(GUIControllerTest, TheHudFadesOnRealTimeWhileTheWinWindowPausesTheGame) {
    auto* hud = canvas->AddComponent<Engine::UI::CanvasGroup>();
    gui->SetHudGroup(hud, 0.3f);
    gui->OpenMissionFinishWindow(nullptr);
    EXPECT_FALSE(hud->interactable());
    EXPECT_FALSE(hud->blocksRaycasts());
    // 40 ticks of 0.01 s make 0.4 s, past the fade's 0.3 s. The window holds the time scale at 0
    // meanwhile, so a fade on game time would not have moved.
    world.Tick(0.01, 40);
    EXPECT_FLOAT_EQ(hud->alpha(), 0.0f);

    gui->EnableVisualHUD(true);
    EXPECT_TRUE(hud->interactable());
    world.Tick(0.01, 40);
    EXPECT_FLOAT_EQ(hud->alpha(), 1.0f);
}

TEST_F(GUIControllerTest, ButtonIconsOpenTheirFramesOnlyWhereTheButtonIsThere) {
    auto* bombFrame = Add<GUIController::BaseWindow>("BombFrame");
    auto* healFrame = Add<GUIController::BaseWindow>("HealFrame");
    bombFrame->Close();
    healFrame->Close();
    // Has the plain button but no heal component, unlike the fixture's own heal button.
    auto* bareHeal = Add<Engine::UI::Button>("BareHeal");
    gui->SetButtons(bombButton->sceneObject().GetComponent<Engine::UI::Button>(), bombFrame, bareHeal, healFrame);
    // A null argument still opens the frame; what decides is the component on the button's object.
    gui->SetBombInfoButton(nullptr);
    gui->SetInfoHealButton(nullptr);
    EXPECT_TRUE(bombFrame->IsOpened());
    EXPECT_FALSE(healFrame->IsOpened()) << "a heal button object without the heal button";
}

TEST_F(GUIControllerTest, MissMessagesReachTheDamageNumbersWhileTheHudLives) {
    EXPECT_FALSE(gui->GetApplyMessageAction()) << "no damage numbers";
    auto* flies = Add<DamageFlyDouble>("DamageFly");
    gui->SetOthers(flies, nullptr, nullptr, nullptr, nullptr);
    auto apply = gui->GetApplyMessageAction();
    ASSERT_TRUE(apply);
    apply({}, {}, "Miss", Game::Units::ReasonChangeHP::Player);
    EXPECT_EQ(flies->messages, (std::vector<std::string>{"Miss"}));
    // The damage numbers are a separate object and outlive the HUD, so the count below can still
    // be read. The kept function has to notice by itself that the facade is gone.
    Engine::Object::DestroyImmediate(&gui->sceneObject());
    apply({}, {}, "Blocked", Game::Units::ReasonChangeHP::Player);
    EXPECT_EQ(flies->messages.size(), 1u) << "a kept action outliving the HUD does nothing";
}

} // namespace
} // namespace UI
