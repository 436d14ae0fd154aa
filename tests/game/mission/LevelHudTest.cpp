/*
 * Checks the battle HUD of the level template from the outside: what the player presses, what the
 * HUD shows and which callbacks come out. gtest builds a new fixture for each test, which starts
 * the template and finds its GUIController. Init then ties the recording callbacks of Actions to
 * the HUD, and taps, stick moves and HeroControlsSlot calls end up in the calls and moves lists.
 * In the other direction, refresh actions, alerts and doors are pushed in through the controller
 * and read back from the scene objects. Screen size and HUD variant are set before Init where a
 * test needs other ones.
 */
#include "game/level/LevelContext.h"
#include "game/presentation/AlertView.h"
#include "game/presentation/BombButton.h"
#include "game/presentation/DoorInfoView.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/HealButton.h"
#include "game/presentation/HudFirst.h"
#include "game/presentation/HudSecond.h"
#include "game/presentation/HudTransformer.h"
#include "game/presentation/Map.h"
#include "game/presentation/Minimap.h"
#include "game/presentation/PlayerBattleInfoView.h"
#include "game/shared/IDoorInfo.h"
#include "tests/common/Scenario.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/window/HeroControlsSlot.h"
#include "ui/framework/GamePause.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Game {
namespace {

using UI::Elements::BombState;

// Answers within the call and hands over a null sprite, so the bomb and heal frames can be checked
// right after the loader is set, with no picture loaded and no tick in between.
struct IconLoader : Assets::Sources::Game::Utilites::ISpriteLoader {
    void SpriteSetter(Setter setter) override {
        if (setter)
            setter(nullptr);
    }
};

// Fixed data for one alert. The joystick test recognises it by its address, through HasAlertInfo,
// and not by this text or colour.
struct Alert : Level::AlertInfo {
    Engine::Vector3 GetAlertPosition() const override { return {}; }
    std::string GetAlertText() const override { return "alert_enemy_near"; }
    Engine::Color GetAlertColor() const override { return {1, 0, 0, 1}; }
};

// A door that never changes: it reports itself as a Door in the LeftText state, which is enough
// for the controller to bring up one label.
struct Door : Traps::IDoorInfo {
    LevelObjectType GetLevelObjectType() override { return LevelObjectType::Door; }
    Engine::Vector3 GetPosition() override { return {}; }
    Traps::DoorInfoState GetState() override { return Traps::DoorInfoState::LeftText; }
};

// The level template's battle HUD as the hero binds it: both variants, the bomb and heal buttons with their
// frames, the layouts, the alert template and the keyboard.
class LevelHudTest : public ::testing::Test {
public:
    // The level has to be started before the search. Passing true also searches inactive objects,
    // and a controller that is not found stays null, which the tests using gui assert on first.
    LevelHudTest() {
        level = Testing::StartLevelTemplate(scenario);
        gui = level->GetComponentInChildren<UI::GUIController>(true);
    }
    // The content path is a process-wide setting, so it is cleared here to keep it from reaching
    // the next test.
    ~LevelHudTest() override { Engine::Application::SetContentPath({}); }

    // Each button callback appends its own word, so comparing calls with a list checks the kind,
    // the number and the order of presses at once. The lambdas hold this and are valid only as
    // long as the fixture.
    Player::PlayerInputActions Actions() {
        Player::PlayerInputActions actions;
        // The cast to a reference throws std::bad_cast when the event is not an AxisEventData, so
        // a wrong event type cannot pass as a move.
        actions.move = [this](const Engine::UI::BaseEventData& data) {
            moves.push_back(dynamic_cast<const Engine::UI::AxisEventData&>(data).moveVector);
        };
        actions.playerAction = [this](bool) { calls.push_back("action"); };
        actions.bombAttack = [this] { calls.push_back("bomb"); };
        actions.heal = [this] { calls.push_back("heal"); };
        actions.attack = [this] { calls.push_back("attack"); };
        actions.superAttack = [this] { calls.push_back("super"); };
        actions.switchAutoAttack = [this] { calls.push_back("auto"); };
        actions.jumpOff = [this] { calls.push_back("jumpOff"); };
        return actions;
    }
    // Paths are relative to HUD/Battle: "BombFrame/Bomb" is looked up as
    // "HUD/Battle/BombFrame/Bomb" from the level's root. EXPECT is used because the fatal ASSERT
    // macros do not compile in a function that returns a value.
    Engine::SceneObject* Hud(const std::string& path) const {
        Engine::Transform* found = level->transform().Find("HUD/Battle/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found ? &found->sceneObject() : nullptr;
    }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* level = nullptr;
    UI::GUIController* gui = nullptr;
    std::vector<std::string> calls;
    std::vector<Engine::Vector2> moves;
};

// No variant is set here, so Init works with what the template itself holds, and that turns out to
// be HudSecond.
TEST_F(LevelHudTest, TheFacadeBindsTheButtonsHudAndItsConsumableButtons) {
    ASSERT_NE(gui, nullptr);
    gui->Init(Actions());
    EXPECT_TRUE(Hud("HudSecond")->activeSelf());
    EXPECT_FALSE(Hud("HudFirst")->activeSelf());
    EXPECT_EQ(gui->GetMoveTrigger(), Hud("HudSecond/Moves")->GetComponent<Engine::UI::EventTrigger>());
    EXPECT_EQ(gui->GetActionTrigger(), Hud("HudSecond/Action")->GetComponent<Engine::UI::EventTrigger>());
    EXPECT_EQ(gui->GetHealTrigger(), Hud("HealFrame/Heal")->GetComponent<Engine::UI::EventTrigger>());
    EXPECT_EQ(Engine::Window::HeroControlsSlot::current(),
              Hud("HudSecond")->GetComponent<UI::GameElements::HudSecond>());
    EXPECT_EQ(Hud("BombFrame")->transform().localPosition().x, 440.0f) << "1920 x 1080: the common layout";

    // The frame is the window around the button. It stays closed after Init and opens when a
    // loader is given, even though that loader delivers no sprite.
    auto* bombFrame = Hud("BombFrame")->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>();
    EXPECT_FALSE(bombFrame->IsOpenedSelf()) << "no bomb equipped yet";
    gui->SetBombInfoButton(std::make_shared<IconLoader>());
    EXPECT_TRUE(bombFrame->IsOpenedSelf());
    // One action serves both kinds of refresh, with the first argument telling which refresher
    // follows. The button is put into Empty first, so the ReadyToUse read below comes from the
    // cooldown refresh and not from an earlier state.
    const auto refreshBomb = gui->GetRefreshBombButtonAction();
    refreshBomb(UI::Elements::RefreshType::State, UI::Elements::StateRefresher{BombState::Empty});
    refreshBomb(UI::Elements::RefreshType::Cooldown, UI::Elements::CooldownBombRefresher{2, 3.0f, false});
    auto* bomb = Hud("BombFrame/Bomb")->GetComponent<UI::Elements::BombButton>();
    EXPECT_EQ(bomb->state(), BombState::ReadyToUse);

    Halvo::Testing::WindowDriver driver(scenario);
    EXPECT_TRUE(driver.Click(*Hud("BombFrame/Bomb")));
    // Equality with a one-element list also proves that the tap fired once and set off no other
    // callback.
    EXPECT_EQ(calls, std::vector<std::string>{"bomb"});
    // The Attack button stands for the others: it loses interactable on Aiming and gets it back on
    // ReadyToUse, so leaving the aiming state has to be reported too.
    refreshBomb(UI::Elements::RefreshType::State, UI::Elements::StateRefresher{BombState::Aiming});
    EXPECT_FALSE(Hud("HudSecond/Attack")->GetComponent<Engine::UI::Button>()->interactable())
        << "the other buttons are locked while aiming";
    refreshBomb(UI::Elements::RefreshType::State, UI::Elements::StateRefresher{BombState::ReadyToUse});
    EXPECT_TRUE(Hud("HudSecond/Attack")->GetComponent<Engine::UI::Button>()->interactable());

    gui->SetInfoHealButton(std::make_shared<IconLoader>());
    EXPECT_TRUE(Hud("HealFrame")->GetComponent<UI::Metagame::Windows::MainWindow::BaseWindow>()->IsOpenedSelf());
    // The heal button has a refresh action of its own that takes the values directly, without a
    // refresh type.
    gui->GetRefreshHealButtonAction()({1, 2.0f, false});
    calls.clear();
    EXPECT_TRUE(driver.Click(*Hud("HealFrame/Heal")));
    // Calls the bound controls directly, without the pointer. The expected list then holds "heal"
    // from the tap and "bomb" from this call, in that order.
    Engine::Window::HeroControlsSlot::current()->Bomb();
    EXPECT_EQ(calls, (std::vector<std::string>{"heal", "bomb"})) << "a tap and a key reach the same callbacks";
}

TEST_F(LevelHudTest, TheJoystickHudTakesNoLayoutAndTheAlertsComeFromTheTemplate) {
    ASSERT_NE(gui, nullptr);
    auto* first = Hud("HudFirst")->GetComponent<UI::GameElements::HudFirst>();
    auto* second = Hud("HudSecond")->GetComponent<UI::GameElements::HudSecond>();
    // The same size gives the wide layout and x = 620 in the wide screen test below. The unchanged
    // 440 after Init therefore comes from HUD_FIRST and not from the screen.
    Engine::Screen::SetSize(2340, 1080);
    // Replaces the variant chosen in the template, and so has to come before Init, which activates
    // one HUD and hides the other.
    gui->SetHudVariants(first, second, Hud("CommonLayout")->GetComponent<UI::HudTransformer>(),
                        Hud("WideLayout")->GetComponent<UI::HudTransformer>(), 1.9f, UI::HudType::HUD_FIRST);
    gui->Init(Actions());
    EXPECT_TRUE(Hud("HudFirst")->activeSelf());
    EXPECT_FALSE(Hud("HudSecond")->activeSelf());
    EXPECT_EQ(Hud("BombFrame")->transform().localPosition().x, 440.0f) << "the joystick HUD keeps its places";
    ASSERT_NE(gui->GetMoveTrigger(), nullptr);
    EXPECT_EQ(Engine::Window::HeroControlsSlot::current(), first);
    // The stick's vector travels through the actions bound in Init into moves. Only the direction
    // and a least strength are checked, not the exact value.
    Engine::Window::HeroControlsSlot::current()->SetStick({1, 0});
    ASSERT_FALSE(moves.empty());
    EXPECT_GT(moves.back().x, 0.5f);

    Alert alert;
    gui->AddAlertShowing(&alert);
    std::vector<UI::Elements::AlertView*> shown;
    // The search includes inactive views, among them unused ones, so a view counts only if it is
    // active and carries this very alert.
    for (auto* view : level->GetComponentsInChildren<UI::Elements::AlertView>(true))
        if (view->sceneObject().activeSelf() && view->HasAlertInfo(&alert))
            shown.push_back(view);
    ASSERT_EQ(shown.size(), 1u);
    gui->RemoveAlertShowing(&alert);
    // The view is hidden and not destroyed on removal, which is why the pointer collected above
    // can still be read.
    EXPECT_FALSE(shown[0]->sceneObject().activeSelf());
}

TEST_F(LevelHudTest, TheFacadeFindsTheInfoViewsAndTheirTemplates) {
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->GetPlayerBattleInfoView(), Hud("HeroPanel")->GetComponent<UI::PlayerBattleInfoView>());
    Door door;
    gui->AddObjectToGameController(&door);
    // The hidden template is found by this search as well but adds 0, so a sum of 1 means exactly
    // one active label.
    int shown = 0;
    for (auto* view : level->GetComponentsInChildren<UI::DoorInfoView>(true))
        shown += view->sceneObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "a door label from the hidden template";
    EXPECT_FALSE(Hud("ViewTemplates/DoorView")->activeSelf());
    EXPECT_FALSE(gui->EnableBombAimming(true, {})) << "no enemy on screen, the boss not shown";
}

TEST_F(LevelHudTest, TheMinimapShowsTheLevelPicturesAndItsButtonOpensAndClosesTheLevelMap) {
    auto* minimap = Hud("MiniMap")->GetComponent<UI::Elements::Minimap>();
    auto* map = level->GetComponentInChildren<UI::Elements::Map>(true);
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(map, nullptr);
    auto* context = level->GetComponentInChildren<Level::LevelContext>(true);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->GetLevelModel(), nullptr);
    // Both the small map and the large one must show the sprites named by the level model, so the
    // model is the single source for the pictures.
    EXPECT_EQ(minimap->_minimap->sprite(), context->GetLevelModel()->Map);
    EXPECT_EQ(minimap->_path->sprite(), context->GetLevelModel()->Path);
    EXPECT_EQ(map->_map->sprite(), context->GetLevelModel()->Map);

    // The pause count is shared by the whole process, so the test compares with the value found
    // here: one more while the map is open, the same again after closing.
    const int paused = UI::GamePause::refCount();
    Hud("MiniMap")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_TRUE(map->isOpen());
    EXPECT_EQ(UI::GamePause::refCount(), paused + 1);
    // The map lies beside the battle HUD and not below it, so Hud, which adds HUD/Battle, cannot
    // find this button.
    Engine::Transform* close = level->transform().Find("HUD/LevelMap/MapPanel/Close");
    ASSERT_NE(close, nullptr);
    close->sceneObject().GetComponent<Engine::UI::Button>()->onClick().Invoke();
    EXPECT_FALSE(map->isOpen());
    EXPECT_EQ(UI::GamePause::refCount(), paused);
}

// 2340 x 1080 is set before Init and moves the bomb frame from the common 440 to 620. Buttons
// inside HudSecond get places from the wide layout too, as Moves/Left shows.
TEST_F(LevelHudTest, AWideScreenTakesTheWideLayoutOfTheButtonsHud) {
    ASSERT_NE(gui, nullptr);
    Engine::Screen::SetSize(2340, 1080);
    gui->Init(Actions());
    EXPECT_EQ(Hud("BombFrame")->transform().localPosition().x, 620.0f);
    EXPECT_EQ(Hud("HudSecond/Moves/Left")->transform().localPosition().x, -980.0f);
}

} // namespace
} // namespace Game
