/*
 * Drives two HUD variants, HudSecond with separate buttons and HudFirst with a joystick, through
 * simulated pointer events and the keyboard interface, and checks what reaches the hero. A test
 * picks one of two templates; Bind places it, ticks the world and hands the HUD callbacks that
 * write into a HeroLog. The tests then compare that log, or the state of the placed scene objects,
 * after an input. Bind has to come first, since the path lookups start from the root it stores.
 */
#include "game/presentation/HudFirst.h"
#include "game/presentation/HudSecond.h"
#include "game/presentation/Registration.h"
#include "game/shared/IGUIController.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudTemplates.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/window/HeroControlsSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <string>
#include <vector>

namespace UI::GameElements {
namespace {

using Engine::UI::Button;
using Halvo::Testing::Hud::Find;

// A "ref" number points at the "id" of an object or component further down. Id 42 sits on the
// Indicator object itself, while ids such as 40 belong to components. The object names double as
// lookup paths in the tests ("Moves/Left", "Super/Count"), so renaming one breaks those lookups.
// The values of the four states matter too: a test expects 90 and blue for ButtonLeft, 180 and red
// for ButtonDown.
constexpr const char* ButtonsHud = R"({"objects": [{"name": "HudSecond", "components": [
      {"type": "HudSecond", "fields": {
        "_actionButtonImage": {"ref": 11}, "_actionButtonBackground": {"ref": 10}, "_actionButton": {"ref": 12},
        "_acttionButtonStates": [
          {"BackgroundColor": [1, 1, 1, 1], "Rotate": 0},
          {"BackgroundColor": [0, 0, 1, 1], "Rotate": 90},
          {"BackgroundColor": [0, 1, 0, 1], "Rotate": -90},
          {"BackgroundColor": [1, 0, 0, 1], "Rotate": 180}],
        "_superAttack": {"ref": 20}, "_superAttackInfoView": {"ref": 21}, "_attackButton": {"ref": 30},
        "_switchAutoAttackButton": {"ref": 40}, "_switchAutoAttackCheckBox": {"ref": 41},
        "_autoAttackIndicator": {"ref": 42}, "_moveController": {"ref": 50}, "_jumpOffButton": {"ref": 60},
        "_playerHelperGroup": {"ref": 70}, "_healButton": {"ref": 81}, "_bombButton": {"ref": 91}}}],
    "children": [
      {"name": "Action", "components": [{"type": "Image", "id": 10}, {"type": "Button", "id": 12}],
       "children": [{"name": "Icon", "components": [{"type": "Image", "id": 11}]}]},
      {"name": "Super", "components": [{"type": "Button", "id": 20},
        {"type": "SuperAttackInfoView", "id": 21, "fields": {"_superAttackButton": {"ref": 20}, "_text": {"ref": 22},
          "_format": "x{0}"}}],
       "children": [{"name": "Count", "components": [{"type": "Text", "id": 22}]}]},
      {"name": "Attack", "components": [{"type": "Button", "id": 30}]},
      {"name": "AutoSwitch", "components": [{"type": "Button", "id": 40}, {"type": "CheckBox", "id": 41}],
       "children": [{"name": "Indicator", "id": 42}]},
      {"name": "Moves", "components": [{"type": "MoveController", "id": 50,
         "fields": {"_leftButton": {"ref": 51}, "_rightButton": {"ref": 52}}}],
       "children": [{"name": "Left", "components": [{"type": "Button", "id": 51}]},
                    {"name": "Right", "components": [{"type": "Button", "id": 52}]}]},
      {"name": "JumpOff", "components": [{"type": "Button", "id": 60}]},
      {"name": "Helper", "components": [{"type": "CanvasGroup", "id": 70}]},
      {"name": "Heal", "components": [{"type": "Button", "id": 80}, {"type": "HealButton", "id": 81}]},
      {"name": "Bomb", "components": [{"type": "Button", "id": 90},
        {"type": "BombButton", "id": 91, "fields": {"_button": {"ref": 90}}}]}]}]})";

// HudFirst gets an action button, a super attack button and a joystick, so paths such as "Attack"
// or "AutoSwitch" find nothing here.
constexpr const char* JoystickHud = R"({"objects": [{"name": "HudFirst", "components": [
      {"type": "HudFirst", "fields": {"_actionButton": {"ref": 12}, "_superAttack": {"ref": 20},
        "_joystick": {"ref": 30}}}],
    "children": [
      {"name": "Action", "components": [{"type": "Button", "id": 12}]},
      {"name": "Super", "components": [{"type": "Button", "id": 20}]},
      {"name": "Joystick", "components": [{"type": "EventTrigger", "id": 31},
        {"type": "JoystickController", "id": 30, "fields": {"_eventTrigger": {"ref": 31},
          "_sensitivityCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}]}]}]})";

// What the hero's callbacks received, in order.
struct HeroLog {
    // Button calls and stick moves are kept apart, so a test can compare the whole of calls
    // exactly without move events in between.
    std::vector<std::string> calls;
    std::vector<float> moves;

    // The callbacks capture this log by pointer, so it must stay in place as long as a HUD may
    // call them.
    Game::Player::PlayerInputActions Actions() {
        Game::Player::PlayerInputActions actions;
        actions.move = [this](const Engine::UI::BaseEventData& data) {
            // The cast is to a reference, so event data of another type throws std::bad_cast
            // instead of logging a wrong number.
            moves.push_back(dynamic_cast<const Engine::UI::AxisEventData&>(data).moveVector.x);
        };
        // The flag becomes two different texts, so a release that reached the hero shows up as
        // "action off" and cannot pass for a press.
        actions.playerAction = [this](bool jump) { calls.push_back(jump ? "action" : "action off"); };
        actions.jumpOff = [this] { calls.push_back("jumpOff"); };
        actions.attack = [this] { calls.push_back("attack"); };
        actions.switchAutoAttack = [this] { calls.push_back("switchAutoAttack"); };
        actions.superAttack = [this] { calls.push_back("superAttack"); };
        return actions;
    }
};

class HudVariantsTest : public ::testing::Test {
public:
    // Types are registered before a template is read, since the templates name their component
    // types as text. The time scale is static state, so it is set anew for each test.
    HudVariantsTest() {
        Game::Presentation::RegisterTypes();
        Engine::Time::SetTimeScale(1.0);
    }

    // Hud must be the component on the template's root object: the null path makes Find look on
    // the root itself and not below it. The world ticks once before Init, so Init meets a HUD that
    // has already been through a tick.
    template <class Hud> Hud* Bind(const char* text) {
        root = Halvo::Testing::Hud::Place(text);
        auto* hud = Find<Hud>(root, nullptr);
        world.Tick();
        const auto actions = hero.Actions();
        hud->Init(actions.move, actions.playerAction, actions.jumpOff, actions.attack, actions.switchAutoAttack,
                  actions.superAttack);
        return hud;
    }
    Button* button(const char* path) const { return Find<Button>(root, path); }
    // Sends a pointer entering, with no press. ButtonsHud lists no EventTrigger for its buttons,
    // so this counts on one having been added by the time it runs.
    void Enter(const char* path) {
        Engine::UI::PointerEventData data;
        button(path)->GetComponent<Engine::UI::EventTrigger>()->OnPointerEnter(data);
    }
    void Exit(const char* path) {
        Engine::UI::PointerEventData data;
        button(path)->GetComponent<Engine::UI::EventTrigger>()->OnPointerExit(data);
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = nullptr;
    HeroLog hero;
};

TEST_F(HudVariantsTest, ButtonsActOnAPointerEnteringThemWhileInteractableAsTheKeyboardDoes) {
    auto* hud = Bind<HudSecond>(ButtonsHud);
    ASSERT_EQ(Engine::Window::HeroControlsSlot::current(), hud) << "the bound variant takes the keyboard";
    EXPECT_FALSE(button("Super")->interactable()) << "no super attack until the counter says so";
    // Super starts off, so without this call its case in the loop would log nothing. The 2 goes
    // through the template's "x{0}" format.
    hud->RefreshSuperAttackInfo({true, 2});
    EXPECT_EQ(Find<Engine::UI::Text>(root, "Super/Count")->text(), "x2");

    struct Case {
        const char* button;
        const char* call;
        // Null where no parameterless keyboard call is tried. The action button's call takes a
        // bool and does not fit this pointer type, so the loop picks it out by name.
        void (Engine::Window::IHeroControls::*key)();
    };
    const Case cases[] = {
        {"Action", "action", nullptr},
        {"JumpOff", "jumpOff", nullptr},
        {"Attack", "attack", &Engine::Window::IHeroControls::Attack},
        {"AutoSwitch", "switchAutoAttack", nullptr},
        {"Super", "superAttack", &Engine::Window::IHeroControls::SuperAttack},
    };
    Engine::Window::IHeroControls* keyboard = Engine::Window::HeroControlsSlot::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hero.calls.clear();
        Enter(c.button);
        if (c.key)
            (keyboard->*c.key)();
        else if (std::string(c.button) == "Action")
            keyboard->SetActionButton(true);
        // Attack is entered by the pointer and then called by key, which logs "attack" twice;
        // JumpOff has the pointer alone, which logs one entry.
        const std::size_t expected = c.key || std::string(c.button) == "Action" ? 2 : 1;
        EXPECT_EQ(hero.calls, std::vector<std::string>(expected, c.call));
        hero.calls.clear();
        button(c.button)->SetInteractable(false);
        Enter(c.button);
        if (c.key)
            (keyboard->*c.key)();
        EXPECT_TRUE(hero.calls.empty()) << "an off button passes nothing on";
        // The release check after the loop needs Action interactable again, otherwise its silence
        // would prove nothing.
        button(c.button)->SetInteractable(true);
    }
    hero.calls.clear();
    keyboard->SetActionButton(false);
    EXPECT_TRUE(hero.calls.empty()) << "letting go of the key is not a press";
}

// The steps build on one another: a button held in one stays held until a later step changes that,
// so they cannot be reordered. Left counts as -1 and right as 1, so both held give 0. Allowing
// just left moves gives 0 while right is held, and lifting the block brings back 1 with no new
// press.
TEST_F(HudVariantsTest, MoveButtonsSendTheSideHeldAloneAndLetGoOnFocusLoss) {
    auto* hud = Bind<HudSecond>(ButtonsHud);
    struct Step {
        const char* what;
        std::function<void()> act;
        // None when nothing is sent.
        std::optional<float> move;
    };
    const Step steps[] = {
        {"left held", [&] { Enter("Moves/Left"); }, -1.0f},
        {"both held", [&] { Enter("Moves/Right"); }, 0.0f},
        {"left let go", [&] { Exit("Moves/Left"); }, 1.0f},
        {"right only, but left moves allowed", [&] { hud->EnableInput(JoystickBlockType::AllExceptLeft); }, 0.0f},
        {"right allowed again", [&] { hud->EnableInput(JoystickBlockType::NONE); }, 1.0f},
        {"focus lost", [] { Engine::PlayerLoop::SetFocus(false); }, 0.0f},
        {"the finger that was let go leaves: nothing sent", [&] { Exit("Moves/Right"); }, std::nullopt},
        {"a press after the focus came back", [&] { Enter("Moves/Left"); }, -1.0f},
        {"the keyboard's right beside the held left",
         [&] {
             // The stick's 1 cancels the held left's -1. It stays set, so letting go of left in
             // the next step sends 1.
             hud->SetStick({1, 0});
         },
         0.0f},
        {"left let go, the key still down", [&] { Exit("Moves/Left"); }, 1.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        hero.moves.clear();
        step.act();
        // Stops the test on a mismatch, because back() on an empty vector is undefined. For the
        // step without a move both sides are true.
        ASSERT_EQ(hero.moves.empty(), !step.move.has_value());
        if (step.move) {
            // Just the last value counts, so a step may send several on its way.
            EXPECT_EQ(hero.moves.back(), *step.move);
        }
    }
}

TEST_F(HudVariantsTest, BlockingThePlayersControlsGivesEachButtonBackItsOwnState) {
    auto* hud = Bind<HudSecond>(ButtonsHud);
    // Puts Attack off before the block while Action stays on, so the release has two different
    // states to bring back.
    hud->RefreshAutoAttack(true);
    EXPECT_FALSE(button("Attack")->interactable()) << "auto attack on: no attack button";
    EXPECT_TRUE(root->transform().Find("AutoSwitch/Indicator")->sceneObject().activeSelf());
    hud->SetActivePlayerControls(false);
    EXPECT_FALSE(button("Action")->interactable());
    // The second block meets buttons that are already off. If it saved that as their own state, or
    // if blocks were counted, the single release below would leave Action off.
    hud->SetActivePlayerControls(false);
    hud->SetActivePlayerControls(true);
    EXPECT_TRUE(button("Action")->interactable());
    EXPECT_FALSE(button("Attack")->interactable()) << "it was off before the block";
    hud->RefreshAutoAttack(false);
    EXPECT_TRUE(button("Attack")->interactable());
    EXPECT_FALSE(root->transform().Find("AutoSwitch/Indicator")->sceneObject().activeSelf());
}

TEST_F(HudVariantsTest, TheActionButtonWearsTheFaceOfEachListedTypeAndIgnoresOthers) {
    auto* hud = Bind<HudSecond>(ButtonsHud);
    auto* icon = Find<Engine::UI::Image>(root, "Action/Icon");
    auto* background = Find<Engine::UI::Image>(root, "Action");
    hud->RefreshActionButton(TypeUpButton::ButtonDown);
    EXPECT_NEAR(icon->transform().localEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_EQ(background->color(), (Engine::Color{1, 0, 0, 1}));
    // Going from one face to the next shows that the angle is set and not added: 180 followed by
    // 90 must read 90, not 270.
    hud->RefreshActionButton(TypeUpButton::ButtonLeft);
    EXPECT_NEAR(icon->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(background->color(), (Engine::Color{0, 0, 1, 1}));
    // The template lists four states, so 4 is one past the last index, and the blue from
    // ButtonLeft has to stay.
    hud->RefreshActionButton(static_cast<TypeUpButton>(4));
    EXPECT_EQ(background->color(), (Engine::Color{0, 0, 1, 1}));
}

TEST_F(HudVariantsTest, TheJoystickHudKeepsAutoAttackOnAndSteersTheStickFromTheKeyboard) {
    auto* hud = Bind<HudFirst>(JoystickHud);
    const auto refresh = hud->GetRefreshSwitchAutoAttack();
    // Told that auto attack is on, the HUD stays silent; told that it is off, it calls
    // switchAutoAttack once.
    refresh(true);
    EXPECT_TRUE(hero.calls.empty());
    refresh(false);
    EXPECT_EQ(hero.calls, std::vector<std::string>{"switchAutoAttack"});
    hud->SetStick({-1, 0});
    ASSERT_FALSE(hero.moves.empty());
    EXPECT_LT(hero.moves.back(), 0.0f) << "the move reaches the hero through the stick's trigger";
    // Drops the "switchAutoAttack" entry so the comparison below sees the action alone.
    hero.calls.clear();
    Engine::UI::PointerEventData data;
    // This variant acts on pointer down, where the HudSecond tests send a pointer entering.
    button("Action")->GetComponent<Engine::UI::EventTrigger>()->OnPointerDown(data);
    EXPECT_EQ(hero.calls, std::vector<std::string>{"action"});
    // Blocking hides the joystick object but keeps the keyboard slot; the slot is given up once
    // the root goes inactive.
    hud->SetActivePlayerControls(false);
    EXPECT_FALSE(root->transform().Find("Joystick")->sceneObject().activeSelf());
    EXPECT_EQ(Engine::Window::HeroControlsSlot::current(), hud);
    root->SetActive(false);
    EXPECT_EQ(Engine::Window::HeroControlsSlot::current(), nullptr) << "a hidden variant lets go of the keyboard";
}

} // namespace
} // namespace UI::GameElements
