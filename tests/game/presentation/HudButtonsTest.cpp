/*
 * Builds HUD widgets from prefab strings and checks what a player would see of them: active
 * children, pressable buttons, texts and fill. A test places its scene through the fixture, sends
 * refresh records or presses, and moves a simulated world on by frames. Time scale and screen size
 * belong to the engine and not to the scene, so they are set before the steps that depend on them.
 * Setting the scale to 0 is how the tests tell game time from real time.
 */
#include "game/presentation/AlertView.h"
#include "game/presentation/BaseCooldownButton.h"
#include "game/presentation/BombButton.h"
#include "game/presentation/CooldownButton.h"
#include "game/presentation/HealButton.h"
#include "game/presentation/HelperButton.h"
#include "game/presentation/HudTransformer.h"
#include "game/presentation/RectTransformScaler.h"
#include "game/presentation/Registration.h"
#include "game/presentation/WarningManager.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudTemplates.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Elements {
namespace {

using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Text;
using GameElements::WarningView;
using Halvo::Testing::Hud::Find;

// The bomb button with its images, aiming frame and count, two buttons it locks while aiming and the warnings.
constexpr const char* BombHud = R"({"objects": [{"name": "Hud", "children": [
    {"name": "Bomb", "components": [{"type": "Button", "id": 1},
      {"type": "BombButton", "id": 2, "fields": {"_emptyImage": {"ref": 10}, "_cancelImage": {"ref": 11},
        "_bombImage": {"ref": 12}, "_bombEffect": {"ref": 13}, "_bombEffectImages": [{"ref": 14}, {"ref": 15}],
        "_blockedButtonHelpers": [{"ref": 21}, {"ref": 31}], "_countText": {"ref": 16},
        "_warningManager": {"ref": 40}, "_button": {"ref": 1}}}],
     "children": [
      {"name": "Empty", "components": [{"type": "Image", "id": 10}]},
      {"name": "Cancel", "components": [{"type": "Image", "id": 11}]},
      {"name": "Icon", "components": [{"type": "Image", "id": 12, "fields": {"type": 3}}]},
      {"name": "Count", "components": [{"type": "Text", "id": 16}]},
      {"name": "Effect", "components": [{"type": "CanvasGroup"}, {"type": "BaseWindow", "id": 13}],
       "children": [{"name": "EffectLeft", "components": [{"type": "Image", "id": 14}]},
                    {"name": "EffectDown", "components": [{"type": "Image", "id": 15}]}]}]},
    {"name": "Jump", "components": [{"type": "Button", "id": 20}, {"type": "BlockButtonHelper", "id": 21}]},
    {"name": "Attack", "components": [{"type": "Button", "id": 30},
      {"type": "BlockButtonHelper", "id": 31}]},
    {"name": "Warnings", "components": [{"type": "WarningManager", "id": 40,
       "fields": {"_warningViews": [{"ref": 41}, null, {"ref": 42}]}}],
     "children": [
      {"name": "NoEnemy", "components": [{"type": "CanvasGroup"},
        {"type": "WarningView", "id": 41, "fields": {"_warningType": 1, "_showTime": 1}}]},
      {"name": "NoEnergy", "components": [{"type": "CanvasGroup"},
        {"type": "WarningView", "id": 42, "fields": {"_warningType": 0}}]}]}]}]})";

// HealButton is given just its two texts here. The Button on the same object is not wired by a
// field, yet the tests expect it to follow the potions and the cooldown.
constexpr const char* HealHud = R"({"objects": [{"name": "Heal", "components": [{"type": "Button"},
      {"type": "HealButton", "fields": {"_countText": {"ref": 1}, "_timerText": {"ref": 2}}}],
    "children": [{"name": "Count", "components": [{"type": "Text", "id": 1}]},
                 {"name": "Timer", "components": [{"type": "Text", "id": 2}]}]}]})";

class HudButtonsTest : public ::testing::Test {
public:
    // The time scale outlives a test, and the warnings test ends with it at 0. Without the reset
    // here, countdowns in the next test would stand still.
    HudButtonsTest() {
        Game::Presentation::RegisterTypes();
        Engine::Time::SetTimeScale(1.0);
    }
    // The tick after placing lets first-frame setup run before a test reads any state. The
    // returned root is also kept, and At and Shown look paths up from it.
    Engine::SceneObject* Build(const char* text) {
        root = Halvo::Testing::Hud::Place(text);
        world.Tick();
        return root;
    }
    // A null path stands for the root object itself, as in the prefabs whose widget sits at the
    // top.
    template <class T> T* At(const char* path) const { return Find<T>(root, path); }
    // Reads the object's own flag, so a hidden parent does not count. The path must exist, as the
    // result is dereferenced.
    bool Shown(const char* path) const { return root->transform().Find(path)->sceneObject().activeSelf(); }
    // Game seconds in frames of 0.05 s.
    void Run(double seconds) { world.Tick(0.05, static_cast<int>(seconds / 0.05 + 0.5)); }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = nullptr;
};

// One long sequence on a single button: each step starts from the state the previous one left, so
// steps cannot be moved or dropped on their own.
TEST_F(HudButtonsTest, TheBombButtonGoesThroughAMissionsLife) {
    Build(BombHud);
    auto* bomb = At<BombButton>("Bomb");
    auto* press = At<Button>("Bomb");
    int fired = 0;
    bomb->SetFireAction([&] { ++fired; });
    auto state = [&](BombState next) { bomb->RefreshBombButton(RefreshType::State, StateRefresher{next}); };
    // The cooldown length is fixed at 2 s, which the fill checks further down rely on.
    auto count = [&](int bombs, bool withCooldown) {
        bomb->RefreshBombButton(RefreshType::Cooldown, CooldownBombRefresher{bombs, 2.0f, withCooldown});
    };
    // Icon and count are checked against one flag because they appear and disappear together.
    auto expectFaces = [&](bool empty, bool withBomb, bool cancel, bool pressable) {
        EXPECT_EQ(Shown("Bomb/Empty"), empty);
        EXPECT_EQ(Shown("Bomb/Icon"), withBomb);
        EXPECT_EQ(Shown("Bomb/Count"), withBomb);
        EXPECT_EQ(Shown("Bomb/Cancel"), cancel);
        EXPECT_EQ(press->interactable(), pressable);
    };

    state(BombState::Empty);
    expectFaces(true, false, false, false);
    // Fire is called directly and not through the button, so the refusal has to come from
    // BombButton itself and not just from the greyed-out press.
    bomb->Fire();
    EXPECT_EQ(fired, 0) << "nothing to throw";

    // A count record without a cooldown is enough to leave Empty: two bombs make the button ready
    // at once.
    count(2, false);
    expectFaces(false, true, false, true);
    EXPECT_EQ(At<Text>("Bomb/Count")->text(), "2");
    bomb->Fire();
    EXPECT_EQ(fired, 1);
    // The auto attack turns the attack button off.
    At<Button>("Attack")->SetInteractable(false);

    state(BombState::Aiming);
    // The button stays pressable while aiming, with the cancel face in place of the bomb and its
    // count.
    expectFaces(false, false, true, true);
    EXPECT_TRUE(At<Metagame::Windows::MainWindow::BaseWindow>("Bomb/Effect")->IsOpenedSelf());
    EXPECT_FALSE(At<Button>("Jump")->interactable()) << "locked while aiming";
    EXPECT_FALSE(At<Button>("Attack")->interactable());
    state(BombState::ReadyToUse);
    EXPECT_FALSE(At<Metagame::Windows::MainWindow::BaseWindow>("Bomb/Effect")->IsOpenedSelf());
    EXPECT_TRUE(At<Button>("Jump")->interactable()) << "cancelling gives each its own state back";
    // Attack was already off before aiming locked both buttons. Unlocking by simply switching
    // everything on would pass for Jump and fail here.
    EXPECT_FALSE(At<Button>("Attack")->interactable());

    // This value works as a request and is not kept as a state: it opens the NoEnemy warning and
    // leaves the button ready.
    state(BombState::HavntEnemies);
    EXPECT_EQ(bomb->state(), BombState::ReadyToUse) << "no target: stays ready";
    expectFaces(false, true, false, true);
    EXPECT_TRUE(At<WarningView>("Warnings/NoEnemy")->IsOpenedSelf());

    count(1, true);
    EXPECT_FALSE(press->interactable()) << "cooling down";
    EXPECT_FLOAT_EQ(At<Image>("Bomb/Icon")->fillAmount(), 0.0f);
    Run(1.0);
    // After 1.0 s of 2 s the fill is half. One frame of 0.05 s moves it by 0.025, so the tolerance
    // allows for two frames.
    EXPECT_NEAR(At<Image>("Bomb/Icon")->fillAmount(), 0.5f, 0.05f);
    // Brings the total to 2.1 s, just past the end of the cooldown.
    Run(1.1);
    EXPECT_TRUE(press->interactable());
    EXPECT_FLOAT_EQ(At<Image>("Bomb/Icon")->fillAmount(), 1.0f);

    // The cooldown flag is set together with a count of 0. The empty state has to win, and no
    // timer may later make the button pressable.
    count(0, true);
    EXPECT_EQ(bomb->state(), BombState::Empty) << "the last bomb thrown";
    expectFaces(true, false, false, false);
    Run(0.5);
    EXPECT_FALSE(press->interactable()) << "no cooldown started to end in a live button";
}

TEST_F(HudButtonsTest, ARefreshWithTheWrongRecordIsIgnored) {
    Build(BombHud);
    auto* bomb = At<BombButton>("Bomb");
    // Puts the button in ReadyToUse with three bombs. If either mismatched record below were
    // applied, one by its count of 0 and the other by its state, the button would end up Empty.
    bomb->RefreshBombButton(RefreshType::Cooldown, CooldownBombRefresher{3, 1.0f, false});
    bomb->RefreshBombButton(RefreshType::State, CooldownBombRefresher{0, 1.0f, false});
    bomb->RefreshBombButton(RefreshType::Cooldown, StateRefresher{BombState::Empty});
    EXPECT_EQ(bomb->state(), BombState::ReadyToUse);
}

TEST_F(HudButtonsTest, WarningsShowOneAtATimeAndFadeOnRealTime) {
    Build(BombHud);
    auto* warnings = At<GameElements::WarningManager>("Warnings");
    auto* noEnemy = At<WarningView>("Warnings/NoEnemy");
    auto* noEnergy = At<WarningView>("Warnings/NoEnergy");
    // The list of views has a null between its two entries, so the manager has to cope with an
    // empty slot as well as match by type.
    warnings->ShowWarning(Utils::WarningType::NoEnergy);
    EXPECT_TRUE(noEnergy->IsOpenedSelf());
    warnings->ShowWarning(Utils::WarningType::NoEnemy);
    EXPECT_TRUE(noEnemy->IsOpenedSelf());
    EXPECT_FALSE(noEnergy->IsOpenedSelf()) << "the newest wins";
    Engine::Time::SetTimeScale(0.0);
    // NoEnemy has a show time of 1 s. At 0.5 s it is still open, and the next 0.6 s brings it to
    // 1.1 s, although game time stands still throughout.
    world.Tick(0.5);
    EXPECT_TRUE(noEnemy->IsOpenedSelf());
    world.Tick(0.6);
    EXPECT_FALSE(noEnemy->IsOpenedSelf()) << "a second of real time, paused or not";
}

TEST_F(HudButtonsTest, TheHealCountdownRunsOnGameTime) {
    Build(HealHud);
    auto* heal = At<HealButton>(nullptr);
    auto* timer = At<Text>("Timer");
    EXPECT_FALSE(timer->enabled());
    // The record holds the potion count, the cooldown in seconds and whether to start that
    // cooldown now.
    heal->RefreshHealButton({2, 5.0f, true});
    EXPECT_EQ(At<Text>("Count")->text(), "2");
    EXPECT_TRUE(timer->enabled());
    EXPECT_EQ(timer->text(), "5.0");
    EXPECT_FALSE(At<Button>(nullptr)->interactable());
    std::vector<std::string> shown;
    // A little over a step a frame, so that each frame takes one step.
    for (int frame = 0; frame < 4; ++frame) {
        world.Tick(0.101);
        shown.push_back(timer->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4.9", "4.8", "4.7", "4.6"}));
    Engine::Time::SetTimeScale(0.0);
    // Thirty frames of 0.1 s are 3 s of real time. A countdown on real time would drop from 4.6 to
    // about 1.6.
    world.Tick(0.1, 30);
    EXPECT_EQ(timer->text(), "4.6") << "the paused game holds the countdown";
    Engine::Time::SetTimeScale(1.0);
    // About 4.6 s remain, so 4.7 s is enough to reach the end, where the timer text goes and the
    // button returns.
    Run(4.7);
    EXPECT_FALSE(timer->enabled());
    EXPECT_TRUE(At<Button>(nullptr)->interactable());
}

TEST_F(HudButtonsTest, TheHealButtonIsPressableOnlyWithAPotionAndNoCooldown) {
    Build(HealHud);
    auto* heal = At<HealButton>(nullptr);
    auto* button = At<Button>(nullptr);
    int healed = 0;
    heal->SetHealAction([&] { ++healed; });
    // "then" is the game time to run after the refresh and before the check.
    struct Step {
        const char* what;
        CooldownHealRefresher refresher;
        double then;
        bool pressable;
    };
    // The rows are one continuous story, not separate cases. The fifth starts a 3 s cooldown; the
    // sixth raises the count without a cooldown flag and runs 1.0 s, which must not cut the wait
    // short; the seventh adds 2.5 s, making 3.5 s, and the button is free.
    const Step steps[] = {
        {"set up with potions", {2, 3.0f, false}, 0.0, true},
        {"the last potion drunk", {0, 3.0f, true}, 0.0, false},
        {"its cooldown over, still none left", {0, 3.0f, false}, 3.2, false},
        {"a potion picked up", {1, 3.0f, false}, 0.0, true},
        {"drunk with a cooldown", {1, 3.0f, true}, 0.0, false},
        {"a potion picked up during the cooldown", {2, 3.0f, false}, 1.0, false},
        {"the cooldown over", {2, 3.0f, false}, 2.5, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        heal->RefreshHealButton(step.refresher);
        // A time of 0 comes out as no frames at all, so those rows check the state directly after
        // the refresh.
        Run(step.then);
        EXPECT_EQ(button->interactable(), step.pressable);
        const int before = healed;
        // Calls Heal without going through the button, so the action itself must be refused
        // whenever the button is not pressable.
        heal->Heal();
        EXPECT_EQ(healed - before, step.pressable ? 1 : 0);
    }
}

// No cooldown time or step is set here, so the two seconds and the tenths expected below are the
// component's own defaults.
constexpr const char* CooldownHud = R"({"objects": [{"name": "Cooldown", "components": [{"type": "Button", "id": 1},
      {"type": "CooldownButton", "fields": {"_button": {"ref": 1}, "_text": {"ref": 2}}}],
    "children": [{"name": "Text", "components": [{"type": "Text", "id": 2}]}]}]})";

TEST_F(HudButtonsTest, ThePlainCooldownButtonShowsTheElapsedSecondsAndComesBackAfterItsCooldown) {
    Build(CooldownHud);
    auto* cooldown = At<CooldownButton>(nullptr);
    auto* text = At<Text>("Text");
    EXPECT_EQ(text->color().a, 0.0f) << "no cooldown, no text";
    cooldown->Activate();
    EXPECT_FALSE(At<Button>(nullptr)->interactable());
    // The text is hidden by its alpha and not by switching it off, unlike the heal timer.
    EXPECT_EQ(text->color().a, 1.0f);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 3; ++frame) {
        // Slightly more than a tenth per frame, so that rounding cannot leave a frame short of its
        // step. Three frames come to 0.303 s.
        world.Tick(0.101);
        shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.1", "0.2", "0.3"}));
    // The total is now about 1.9 s, still short of the two seconds. The next 0.2 s takes it to
    // about 2.1 s.
    Run(1.6);
    EXPECT_FALSE(At<Button>(nullptr)->interactable());
    Run(0.2);
    EXPECT_TRUE(At<Button>(nullptr)->interactable()) << "two seconds of game time";
    EXPECT_EQ(text->color().a, 0.0f);
}

// The bare base placed from a file, its click bound in the file; a step of 0.5 s so that the end falls between steps.
constexpr const char* BareCooldownHud = R"({"objects": [{"name": "Timer", "components": [{"type": "Button",
      "fields": {"onClick": [{"target": {"ref": 1}, "method": "Activate"}]}},
      {"type": "BaseCooldownButton", "id": 1, "fields": {"_cooldownTime": 1.2, "_timeStep": 0.5}}]}]})";

TEST_F(HudButtonsTest, TheBareBaseTimesItsCooldownOnGameTimeAndAClickStartsItOver) {
    Build(BareCooldownHud);
    auto* timer = At<BaseCooldownButton>(nullptr);
    EXPECT_FLOAT_EQ(timer->cooldownTime(), 1.2f);
    EXPECT_FALSE(timer->cooldownRunning());
    // Invoking the click goes through the binding in the prefab, so this also checks that
    // "Activate" can be reached by name.
    At<Button>(nullptr)->onClick().Invoke();
    EXPECT_TRUE(timer->cooldownRunning());
    Run(0.8);
    // Clicked again at 0.8 s, while the first cooldown is still running. With steps of 0.5 s, a
    // cooldown of 1.2 s ends at the third step, 1.5 s after its start.
    At<Button>(nullptr)->onClick().Invoke();
    Engine::Time::SetTimeScale(0.0);
    Run(3.0);
    EXPECT_TRUE(timer->cooldownRunning()) << "a paused game holds it";
    Engine::Time::SetTimeScale(1.0);
    // This is 1.8 s of game time after the first click, by when the first cooldown would have
    // ended, but only 1.0 s after the second.
    Run(1.0);
    EXPECT_TRUE(timer->cooldownRunning()) << "the second click started it over";
    // Now 1.55 s after the second click, past the step at 1.5 s that ends it.
    Run(0.55);
    EXPECT_FALSE(timer->cooldownRunning()) << "ends at the first step past its time";
}

TEST_F(HudButtonsTest, TheSizeScalerFollowsTheScreensAspectAgainstItsBase) {
    struct Case {
        int width, height;
        const char* fields;
        float x, y;
    };
    // The first screen has a ratio of about 1.778 against a base of 1.5. The factor is 1.5 / 1.778
    // = 0.844, giving about 84.4 by 42.2. Without direct dependence it is inverted to 1.185, and
    // with axisY off just the width changes, to about 118.5. With _useWhenMore off, a wider screen
    // leaves the size alone, while the 1.2 ratio scales by 1.25 to 125 by 62.5.
    const Case cases[] = {
        {1920, 1080, R"("_baseRatio": 1.5)", 100 * 1.5f / (1920.0f / 1080), 50 * 1.5f / (1920.0f / 1080)},
        {1920, 1080, R"("_baseRatio": 1.5, "_directDependence": false, "axisY": false)", 100 * (1920.0f / 1080) / 1.5f,
         50},
        {1920, 1080, R"("_baseRatio": 1.5, "_useWhenMore": false)", 100, 50},
        {1200, 1000, R"("_baseRatio": 1.5, "_useWhenMore": false)", 100 * 1.5f / 1.2f, 50 * 1.5f / 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Set before the build, so that the scaler already finds this size when it starts.
        Engine::Screen::SetSize(c.width, c.height);
        // The fields of the case are spliced into the JSON. The temporary string lives until the
        // end of the whole statement, so the pointer stays valid throughout Build.
        Build((std::string(R"({"objects": [{"name": "Scaled", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}},
            {"type": "RectTransformScaler", "fields": {)") +
               c.fields + "}}]}]}")
                  .c_str());
        const Engine::Vector2 size = At<Engine::UI::RectTransform>(nullptr)->sizeDelta();
        EXPECT_NEAR(size.x, c.x, 0.01f);
        EXPECT_NEAR(size.y, c.y, 0.01f);
        // Removed at once, so that each turn works with one scaled object; the next Build replaces
        // the root pointer.
        Engine::Object::DestroyImmediate(root);
    }
}

TEST_F(HudButtonsTest, ALayoutPutsEachElementOnItsAnchor) {
    Build(R"({"objects": [{"name": "Layout", "components": [{"type": "HudTransformer", "fields": {
        "_buttonBombTransform": {"ref": 1}, "_buttonBomb": {"ref": 2}, "_settingsButtonTransform": {"ref": 3},
        "_settingsButton": {"ref": 4}, "_miniMap": {"ref": 5}}}],
      "children": [{"name": "BombAnchor", "id": 1, "transform": {"localPosition": [10, 20]}},
                   {"name": "Bomb", "id": 2}, {"name": "SettingsAnchor", "id": 3, "transform": {"localPosition": [-5, 7]}},
                   {"name": "Settings", "id": 4}, {"name": "MiniMap", "id": 5, "transform": {"localPosition": [3, 3]}}]}]})");
    // The layout is applied by this explicit call. Each element takes its anchor's position, so
    // the bomb moves from the origin to (10, 20).
    At<UI::HudTransformer>(nullptr)->SetHudTransform();
    EXPECT_EQ(root->transform().Find("Bomb")->position(), (Engine::Vector3{10, 20, 0}));
    EXPECT_EQ(root->transform().Find("Settings")->position(), (Engine::Vector3{-5, 7, 0}));
    EXPECT_EQ(root->transform().Find("MiniMap")->position(), (Engine::Vector3{3, 3, 0})) << "no anchor: stays";
}

TEST_F(HudButtonsTest, TheHelperButtonTakesAChargeOnlyOnceItsFillIsFull) {
    Build(R"({"objects": [{"name": "Helper", "components": [{"type": "HelperButton", "fields": {
        "_helperBackground": {"ref": 1}, "_helper": {"ref": 2}, "_countText": {"ref": 3}}}],
      "children": [{"name": "Fill", "components": [{"type": "Image", "id": 1}]},
                   {"name": "Button", "components": [{"type": "Button", "id": 2}]},
                   {"name": "Count", "components": [{"type": "Text", "id": 3}]}]}]})");
    auto* helper = At<HelperButton>(nullptr);
    auto* button = At<Button>("Button");
    EXPECT_FALSE(button->interactable());
    int activated = 0;
    helper->SetActivateHelperSetActivateHelperAction([&] { ++activated; });
    // The press goes through pointer down and not through the button's click. The prefab lists no
    // EventTrigger on this object, so one must have been added during setup.
    auto press = [&] {
        Engine::UI::PointerEventData data;
        button->GetComponent<Engine::UI::EventTrigger>()->OnPointerDown(data);
    };
    // Charges are available but the fill is at 0.6, which shows that a count alone does not allow
    // activation.
    helper->RefreshHelper(0.6f, 2);
    press();
    EXPECT_EQ(activated, 0) << "still filling";
    helper->RefreshHelper(1.0f, 2);
    EXPECT_EQ(At<Text>("Count")->text(), "2");
    // The first press uses up the full fill. The second comes without a refresh in between and has
    // to do nothing.
    press();
    press();
    EXPECT_EQ(activated, 1) << "one charge a full fill";
    EXPECT_FALSE(button->interactable());
}

namespace {
// Its position can be changed by the test, which shows whether the view reads it again on later
// frames or keeps the first value.
struct Alert : Game::Level::AlertInfo {
    Engine::Vector3 at;
    Engine::Vector3 GetAlertPosition() const override { return at; }
    std::string GetAlertText() const override { return "alert_enemy_near"; }
    Engine::Color GetAlertColor() const override { return {1, 0, 0, 1}; }
};
} // namespace

TEST_F(HudButtonsTest, AnAlertFollowsItsObjectOnScreenInItsColour) {
    Engine::Screen::SetSize(1920, 1080);
    Build(R"({"objects": [{"name": "Level", "children": [
        {"name": "Camera", "transform": {"localPosition": [0, 0, -10]},
         "components": [{"type": "Camera", "id": 1, "fields": {"orthographic": true, "orthographicSize": 5}}]},
        {"name": "Alert", "components": [{"type": "AlertView", "fields": {"_locTextAlert": {"ref": 2},
          "_textAlert": {"ref": 3}, "_camera": {"ref": 1}}}],
         "children": [{"name": "Text", "components": [{"type": "Text", "id": 3}, {"type": "LocalizedText", "id": 2}]}]}]}]})");
    auto* view = At<AlertView>("Alert");
    Alert alert;
    // The view is told about the alert by address, so the alert has to stay alive until it is
    // replaced or cleared.
    view->SetAlertInfo(&alert);
    EXPECT_TRUE(view->HasAlertInfo(&alert));
    EXPECT_EQ(At<Engine::UI::LocalizedText>("Alert/Text")->term(), "alert_enemy_near");
    EXPECT_EQ(At<Text>("Alert/Text")->color(), (Engine::Color{1, 0, 0, 1}));
    // Already placed without a tick: the world origin lies in the middle of the 1920 by 1080
    // screen.
    EXPECT_EQ(view->transform().position(), (Engine::Vector3{960, 540, 0}));
    alert.at = {5, 0, 0};
    world.Tick();
    // An orthographic size of 5 is half the height, so 1080 pixels cover 10 units, or 108 pixels
    // each. Five units to the right make 540 pixels, from 960 to 1500.
    EXPECT_NEAR(view->transform().position().x, 960 + 540, 0.5f) << "moved with its object";
    view->SetAlertInfo(nullptr);
    // The object goes back to the origin after the view was cleared. A view still following it
    // would return to 960.
    alert.at = {0, 0, 0};
    world.Tick();
    EXPECT_FALSE(view->HasAlertInfo(&alert));
    EXPECT_NEAR(view->transform().position().x, 960 + 540, 0.5f) << "an empty view stays put";
}

} // namespace
} // namespace UI::Elements
