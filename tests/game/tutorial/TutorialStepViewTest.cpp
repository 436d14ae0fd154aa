/*
 * Exercises the step view on a real canvas and GUI controller, with a recording HUD behind them. A
 * view is started and finished by direct calls while the test world advances frames, and the tests
 * watch animation positions, the finish callback, the pause level, the HUD calls and object
 * visibility. A finish that is not forced waits for the end animation of a showing view; a forced
 * one completes within the call. Time scale and pause count are global state, so a test that takes
 * a pause level must also give it back.
 */
#include "game/tutorial/TutorialStepView.h"
#include "game/presentation/GUIController.h"
#include "game/tutorial/Registration.h"
#include "game/tutorial/TutorialView.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudDoubles.h"
#include "ui/framework/GamePause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Tutorial {
namespace {

using Halvo::Testing::Hud::EnemyProfileDouble;
using Halvo::Testing::Hud::EnemyViewDouble;
using Halvo::Testing::Hud::HudTransformerDouble;
using Halvo::Testing::Hud::HudVariantDouble;
using Lines = std::vector<std::string>;

// An enemy widget that counts the bomb throws of its marker.
class BombCountingEnemyView : public EnemyViewDouble {
public:
    void OnUseBomb() override { ++bombs; }
    int bombs = 0;
};

// An enemy whose three profile anchors stand one above the other.
class AnchoredEnemy : public EnemyProfileDouble {
public:
    // The anchors share x and z and differ in height alone, so the position of a highlight reveals
    // which of them was used.
    AnchoredEnemy()
        : EnemyProfileDouble(Game::Units::Enemies::TutorialTargetType::CommonTarget) {
        up->transform().SetPosition({2.0f, 3.0f, 0.0f});
        middle->transform().SetPosition({2.0f, 2.0f, 0.0f});
        down->transform().SetPosition({2.0f, 1.0f, 0.0f});
    }
    Engine::Transform* GetProfileUpTransform() const override { return &up->transform(); }
    Engine::Transform* GetProfileMiddleTransform() const override { return &middle->transform(); }
    Engine::Transform* GetProfileDownTransform() const override { return &down->transform(); }

    // These initializers run before the constructor's body, which is why the body can already move
    // the three objects.
    Engine::SceneObject* up = Engine::SceneObject::Create("Up");
    Engine::SceneObject* middle = Engine::SceneObject::Create("Middle");
    Engine::SceneObject* down = Engine::SceneObject::Create("Down");
};

// A HUD facade over a recording layout, and step views under a tutorial view. Each view's animations sit on
// children of its "Anim" object, each moving its own child from x 0 to x 1, so a child that has left 0 has played.
class TutorialStepViewTest : public ::testing::Test {
protected:
    // Times are in seconds, and an animation is over after its delay plus its duration.
    struct Animation {
        std::string id;
        double duration = 0.2;
        double delay = 0.0;
    };

    // Types are registered before any component is created. The same HUD and the same layout are
    // passed for both variants, so calls reach the recording doubles whichever variant is chosen.
    TutorialStepViewTest() {
        Game::Tutorial::RegisterTypes();
        Engine::ComponentRegistry::Register<BombCountingEnemyView>("TutorialStepViewTest.EnemyView");
        canvas = Engine::SceneObject::Create("Canvas");
        gui = canvas->AddComponent<GUIController>();
        hud = Engine::SceneObject::Create("HudFirst", canvas)->AddComponent<HudVariantDouble>();
        auto* layout = Engine::SceneObject::Create("Layout", canvas)->AddComponent<HudTransformerDouble>();
        gui->SetHudVariants(hud, hud, layout, layout, 1.9f, HudType::HUD_FIRST);
        gui->Init(Game::Player::PlayerInputActions{});
        // Drops what the setup itself caused; tests compare the call list exactly.
        hud->calls.clear();
        // The scale is global, so a pause left behind earlier would otherwise carry over into this
        // test.
        Engine::Time::SetTimeScale(1.0);
    }

    // Returns a hidden view that is wired to the controller and adds its name to the finished list
    // when it calls back. Without animations the view still gets its empty "Anim" object.
    TutorialStepView* MakeView(const std::string& name, const std::vector<Animation>& animations) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, canvas);
        TutorialStepView* view = object->AddComponent<TutorialStepView>();
        Engine::SceneObject* anim = Engine::SceneObject::Create("Anim", object);
        for (const Animation& animation : animations) {
            Engine::Tween::TweenAnimationSettings settings;
            settings.id = animation.id;
            settings.endValue = {1.0f, 0.0f, 0.0f};
            settings.duration = animation.duration;
            settings.delay = animation.delay;
            // Linear easing makes x the played fraction: 0.2 s of a 0.5 s animation gives 0.4.
            settings.ease = Engine::Tween::Ease::Linear;
            // Nothing may move before the view plays it, because the tests take x 0 as proof that
            // an animation has not run.
            settings.autoPlay = false;
            Engine::SceneObject::Create(animation.id, anim)->AddComponent<Engine::Tween::TweenAnimation>(settings);
        }
        view->_animTransform = &anim->transform();
        view->SetGUIController(gui);
        view->SetFinishStepAction([this, name] { finished.push_back(name); });
        object->SetActive(false);
        return view;
    }
    // Where the first animation of that id has moved its child.
    static float Progress(TutorialStepView& view, const std::string& id) {
        Engine::Transform* anim = view._animTransform.Get();
        for (int i = 0; i < anim->childCount(); ++i)
            if (anim->GetChild(i)->sceneObject().name() == id)
                return anim->GetChild(i)->localPosition().x;
        ADD_FAILURE() << "no animation " << id;
        // No real position is negative, so the value also fails the caller's comparisons with 0.
        return -1.0f;
    }
    static bool Paused() { return Engine::Time::timeScale() == 0.0; }

    // Declared first, so the world exists before the constructor's body creates objects and
    // outlives the other members.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* canvas = nullptr;
    GUIController* gui = nullptr;
    HudVariantDouble* hud = nullptr;
    Lines finished;
};

TEST_F(TutorialStepViewTest, TheIdleLoopBeginsWhenTheStartAnimationsHaveRunOnRealTimeWhileTheGameIsPaused) {
    // The two starts last 0.6 s and 0.3 s including delay, so idle is due after the longer one, at
    // 0.6 s. The longer is listed first because Progress reads the first match.
    TutorialStepView* view = MakeView("Jump", {{"Start", 0.4, 0.2}, {"Start", 0.3}, {"Idle", 0.5}, {"IdleOnce", 1.0}});
    view->_setPause = true;
    view->StartStep();
    EXPECT_TRUE(view->IsStarted());
    EXPECT_TRUE(view->sceneObject().activeSelf());
    EXPECT_TRUE(Paused());

    // Eleven frames make 0.55 s. The longer start is then (0.55 - 0.2) / 0.4 = 0.875 done.
    world.Tick(0.05, 11);
    EXPECT_GT(Progress(*view, "Start"), 0.5f) << "the start plays on real time";
    EXPECT_EQ(Progress(*view, "Idle"), 0.0f) << "0.55 s in: still starting";
    EXPECT_EQ(Progress(*view, "IdleOnce"), 0.0f);
    world.Tick(0.05, 2);
    EXPECT_GT(Progress(*view, "Idle"), 0.0f) << "0.65 s in: idle";
    EXPECT_GT(Progress(*view, "IdleOnce"), 0.0f);
    // This brings the total to 1.15 s, beyond one 0.5 s run of the idle animation that began at
    // 0.6 s.
    world.Tick(0.05, 10);
    EXPECT_TRUE(view->IsStarted()) << "idle loops until the step ends";
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(Paused());
}

TEST_F(TutorialStepViewTest, AForcedFinishDuringTheStartEndsAtOnceAndCancelsTheIdle) {
    TutorialStepView* view = MakeView("Roll", {{"Start", 0.4, 0.2}, {"Idle", 0.5}, {"End", 0.4}});
    view->_setPause = true;
    view->StartStep();
    // At 0.3 s the start animations, which need 0.6 s, are still playing and the idle is pending.
    world.Tick(0.05, 6);

    view->FinishStep(true);
    EXPECT_EQ(finished, Lines{"Roll"});
    EXPECT_FALSE(view->IsStarted());
    EXPECT_FALSE(view->sceneObject().activeSelf());
    EXPECT_FALSE(Paused());
    // One more second passes the moment at which the idle would have begun, so an uncancelled
    // start would show up.
    world.Tick(0.05, 20);
    EXPECT_EQ(Progress(*view, "Idle"), 0.0f) << "the pending idle start was cancelled";
    EXPECT_EQ(Progress(*view, "End"), 0.0f);
    EXPECT_EQ(finished, Lines{"Roll"}) << "the callback runs once";
}

TEST_F(TutorialStepViewTest, ANonForcedFinishWaitsForTheEndAnimationOnRealTime) {
    struct Case {
        const char* name;
        std::vector<Animation> animations;
        // The end takes 0.1 s delay plus 0.3 s duration, which is 8 frames of 0.05 s.
        int framesBeforeEnd; // of 0.05 s; 0: ends at once
    };
    const Case cases[] = {
        {"no end animation", {{"Idle", 0.5}}, 0},
        {"an end of 0.4 s", {{"Idle", 0.5}, {"End", 0.3, 0.1}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        TutorialStepView* view = MakeView(c.name, c.animations);
        view->_setPause = true;
        view->StartStep();
        // Without a start animation the idle begins right away, and after 0.2 s it has visibly
        // left 0, so that the rewind can be seen.
        world.Tick(0.05, 4);
        const float idle = Progress(*view, "Idle");
        EXPECT_GT(idle, 0.0f);

        view->FinishStep(false);
        if (c.framesBeforeEnd > 0) {
            EXPECT_EQ(Progress(*view, "Idle"), 0.0f) << "the idle is rewound";
            // Seven frames are 0.35 s, one short of the end, with the end animation at (0.35 -
            // 0.1) / 0.3, about 0.83.
            world.Tick(0.05, c.framesBeforeEnd - 1);
            EXPECT_TRUE(finished.empty());
            EXPECT_TRUE(view->IsStarted()) << "still started while the end plays";
            EXPECT_TRUE(Paused());
            EXPECT_GT(Progress(*view, "End"), 0.5f);
            // Two frames reach 0.45 s, leaving one to spare so that rounding of the summed frame
            // times cannot decide the result.
            world.Tick(0.05, 2);
        }
        EXPECT_EQ(finished, Lines{c.name});
        EXPECT_FALSE(view->IsStarted());
        EXPECT_FALSE(view->sceneObject().activeSelf());
        EXPECT_FALSE(Paused());
    }
}

TEST_F(TutorialStepViewTest, AHiddenViewAskedToFinishCallsBackAtOnceEvenWithAnEndAnimation) {
    TutorialStepView* view = MakeView("Again", {{"Idle", 0.5}, {"End", 0.4}});
    view->StartStep();
    // The forced finish leaves the view hidden and no longer started, the state this test needs.
    view->FinishStep(true);
    finished.clear();
    // No frame follows, so the callback must come from within this call. A step armed again would
    // otherwise wait on an animation nobody sees.
    view->FinishStep(false);
    EXPECT_EQ(finished, Lines{"Again"});
}

TEST_F(TutorialStepViewTest, TwoPausingViewsResumeTheGameOnlyWhenBothHaveEnded) {
    TutorialStepView* first = MakeView("First", {{"Idle", 0.5}});
    TutorialStepView* second = MakeView("Second", {{"Idle", 0.5}});
    first->_setPause = second->_setPause = true;
    first->StartStep();
    second->StartStep();
    // Pausing is counted. Each view holds one level, and time runs again when the count is back at
    // 0.
    EXPECT_EQ(GamePause::refCount(), 2);
    // Neither view has an end animation, so the pause level is released inside the call.
    first->FinishStep(false);
    EXPECT_TRUE(Paused());
    second->FinishStep(false);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(finished, (Lines{"First", "Second"}));
}

TEST_F(TutorialStepViewTest, AViewGivesBackOnlyThePauseLevelItTook) {
    // Placed showing, never started: the completion sweep ends it while a window holds the pause.
    TutorialStepView* placed = MakeView("Placed", {{"Idle", 0.5}});
    placed->_setPause = true;
    placed->sceneObject().SetActive(true);
    // Stands for the window: it takes one level that does not belong to the view.
    GamePause::EnablePause(true);
    placed->FinishStep(true);
    EXPECT_FALSE(placed->sceneObject().activeSelf());
    EXPECT_TRUE(Paused()) << "the window's level stays";

    // Started twice, it still holds one level.
    TutorialStepView* twice = MakeView("Twice", {{"Idle", 0.5}});
    twice->_setPause = true;
    twice->StartStep();
    twice->StartStep();
    // Before this call the window and the view hold one level each. Had the second start taken
    // another, the count below would be 2.
    twice->FinishStep(true);
    EXPECT_EQ(GamePause::refCount(), 1);
    // Gives back the window's level, so the global count ends at 0.
    GamePause::EnablePause(false);
    EXPECT_FALSE(Paused());
}

TEST_F(TutorialStepViewTest, SkippingAViewThatNeverStartedAppliesItsSwitchesAndCallsBackOnly) {
    TutorialStepView* view = MakeView("Skipped", {{"Idle", 0.5}});
    Engine::SceneObject* hint = Engine::SceneObject::Create("Hint");
    Engine::SceneObject* arrow = Engine::SceneObject::Create("Arrow");
    // The arrow starts hidden and the hint showing, so each switch has a visible effect.
    arrow->SetActive(false);
    view->_startDisableTransforms = {&hint->transform()};
    view->_startEnableTransforms = {&arrow->transform()};
    view->_setPause = true;
    view->_blockJoystickType = JoystickBlockType::All;

    // The start switches apply although the view never started, so a skipped step still leaves the
    // scene as its start would. The pause and the joystick block, both configured above, must not
    // take effect.
    view->FinishStep(true);
    EXPECT_EQ(finished, Lines{"Skipped"});
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(GamePause::refCount(), 0);
    EXPECT_TRUE(hud->calls.empty()) << "no input or tutorial mode change";
}

TEST_F(TutorialStepViewTest, TheInputBlockAndTheTutorialModeLastWhileTheViewShows) {
    struct Case {
        bool blockControl;
        JoystickBlockType type;
        Lines calls;
    };
    // An input call is made when either the flag or a type other than NONE is set; the flag alone
    // sends NONE. On the way in the input comes before the tutorial mode, and on the way out the
    // input is released first as well.
    const Case cases[] = {
        {false, JoystickBlockType::NONE, {"tutorial on", "tutorial off"}},
        {true, JoystickBlockType::NONE, {"input NONE", "tutorial on", "input NONE", "tutorial off"}},
        {false,
         JoystickBlockType::AllExceptRight,
         {"input AllExceptRight", "tutorial on", "input NONE", "tutorial off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type) + (c.blockControl ? " blocked" : ""));
        hud->calls.clear();
        TutorialStepView* view = MakeView("Move", {});
        view->_blockControl = c.blockControl;
        view->_blockJoystickType = c.type;
        view->StartStep();
        view->FinishStep(false);
        EXPECT_EQ(hud->calls, c.calls);
    }
}

TEST_F(TutorialStepViewTest, TheHighlightSitsOnTheTargetedEnemyAndItsTapThrowsTheBomb) {
    // The highlight is placed through the main camera, which is found by its tag. An orthographic
    // projection keeps the anchors' differing heights apart on screen.
    auto* camera = Engine::SceneObject::Create("Main Camera");
    camera->SetTag(Engine::Render::Camera::MainCameraTag);
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<Engine::Render::Camera>()->SetOrthographic(true);
    auto* enemyTemplate = Engine::SceneObject::Create("EnemyView", canvas)->AddComponent<BombCountingEnemyView>();
    enemyTemplate->sceneObject().SetActive(false);
    gui->SetViewTemplates(enemyTemplate, nullptr, nullptr, nullptr, nullptr);
    AnchoredEnemy enemy;
    gui->AddEnemyProfileShowing(&enemy);
    // Looks up the widget the controller shows for this enemy by target type, the same key the
    // view is given below.
    auto* shown = dynamic_cast<BombCountingEnemyView*>(
        gui->GetEnemyBattleInfoViewByTutorialTargetType(Game::Units::Enemies::TutorialTargetType::CommonTarget));
    ASSERT_NE(shown, nullptr);

    TutorialStepView* view = MakeView("Bomb", {});
    auto* mask = Engine::SceneObject::Create("Mask", &view->sceneObject())->AddComponent<Engine::UI::Button>();
    int earlier = 0;
    // Added before the step starts, so the test can tell whether the view replaces the listeners
    // or merely adds its own.
    mask->onClick().AddListener([&earlier] { ++earlier; });
    view->_targetMask = &mask->transform();
    view->_tutorialTargetType = Game::Units::Enemies::TutorialTargetType::CommonTarget;
    view->_tutorialTargetPart = TutorialTargetPart::Down;
    view->StartStep();

    const Engine::Vector3 expected =
        Engine::Render::Camera::main()->WorldToScreenPoint(enemy.down->transform().position());
    EXPECT_EQ(mask->transform().position(), expected);
    // Guards the check above: if Down and Middle fell on one screen point, a wrong part would go
    // unnoticed.
    EXPECT_NE(expected, Engine::Render::Camera::main()->WorldToScreenPoint(enemy.middle->transform().position()));
    mask->onClick().Invoke();
    EXPECT_EQ(shown->bombs, 1);
    EXPECT_EQ(earlier, 0) << "the mask's earlier listeners are gone";
}

TEST_F(TutorialStepViewTest, TheTutorialViewHidesItsStepViewsAndIsVisibleWhileOneShows) {
    TutorialStepView* first = MakeView("First", {});
    TutorialStepView* second = MakeView("Second", {});
    // Takes away the facade MakeView supplied. The HUD call expected later can then come about
    // only if the tutorial view passes its own on.
    first->SetGUIController(nullptr);
    // Shown beforehand, so that being hidden by the tutorial view is an observable change.
    first->sceneObject().SetActive(true);
    Engine::SceneObject* object = Engine::SceneObject::Create("TutorialView", canvas);
    // Kept inactive until the controller and the list are set, so that what the view does on
    // becoming active finds both.
    object->SetActive(false);
    TutorialView* tutorialView = object->AddComponent<TutorialView>();
    tutorialView->_guiController = gui;
    tutorialView->_tuturialStepViews = {first, second};
    object->SetActive(true);

    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_FALSE(tutorialView->IsVisible());
    first->StartStep();
    EXPECT_TRUE(tutorialView->IsVisible());
    // The exact list also shows that hiding the views at activation caused no HUD call.
    EXPECT_EQ(hud->calls, Lines{"tutorial on"}) << "the tutorial view handed the facade on";
    first->FinishStep(true);
    EXPECT_FALSE(tutorialView->IsVisible());
}

} // namespace
} // namespace UI::Tutorial
