/*
 * Tests an icon that flies between a treasury on the map and a close button on the HUD, depending
 * on whether the treasury is in view. Moving the treasury off screen or back is the only input;
 * each tick lets the effect choose a direction and advance the flight. The results are read from
 * the icon's parent, position and colour and from the two canvas groups.
 */
#include "ui/map/ChestFlyEffect.h"
#include "ui/map/CameraScroller.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// The camera shows x in [-10, 10]; the treasury sits on the map and the close button on the HUD.
class ChestFlyEffectTest : public ::testing::Test {
protected:
    ChestFlyEffectTest() {
        Engine::Screen::SetSize(800, 400);
        auto* cameraObject = Engine::SceneObject::Create("camera");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(2.0f);
        scroller = Engine::SceneObject::Create("scroller")->AddComponent<UI::Map::CameraScroller>();
        scroller->SetCamera(camera);
        scroller->SetHorisontal(false);

        auto* treasuryObject = Engine::SceneObject::Create("treasury");
        treasury = &treasuryObject->transform();
        treasuryGroup = treasuryObject->AddComponent<Engine::UI::CanvasGroup>();
        auto* buttonObject = Engine::SceneObject::Create("close button");
        button = &buttonObject->transform();
        button->SetPosition({700.0f, 350.0f, 0.0f});
        buttonGroup = buttonObject->AddComponent<Engine::UI::CanvasGroup>();
        // Hidden at first, so that an alpha of 1 after the flight must come from the effect.
        buttonGroup->SetAlpha(0.0f);
        auto* hud = Engine::SceneObject::Create("hud");
        chest = Engine::SceneObject::Create("chest", hud)->AddComponent<Engine::UI::Image>();
        effect = Engine::SceneObject::Create("effect")->AddComponent<UI::Map::ChestFlyEffect>();
        effect->SetChest(chest);
        effect->SetEnds(button, treasury, buttonGroup, treasuryGroup);
        // Needs the camera fully set up, as the position is projected through it, and comes before
        // Init so that the effect begins with the treasury in view.
        PlaceTreasury(0.0f);
        world.Tick(0.1);
        effect->Init(scroller);
    }

    // Gives the treasury a position in screen pixels, 40 to the unit: world x 0 lands at 400 and
    // -12 at 400 - 480 = -80, past the left edge.
    void PlaceTreasury(float worldX) { treasury->SetPosition(camera->WorldToScreenPoint({worldX, 0.0f, 0.0f})); }

    Halvo::Testing::TestWorld world;
    Engine::Render::Camera* camera = nullptr;
    UI::Map::CameraScroller* scroller = nullptr;
    Engine::Transform* treasury = nullptr;
    Engine::Transform* button = nullptr;
    Engine::UI::CanvasGroup* treasuryGroup = nullptr;
    Engine::UI::CanvasGroup* buttonGroup = nullptr;
    Engine::UI::Image* chest = nullptr;
    UI::Map::ChestFlyEffect* effect = nullptr;
};

} // namespace

TEST_F(ChestFlyEffectTest, TheIconFliesToTheButtonWhenTheTreasuryLeavesOnTheLeft) {
    world.Tick(0.1, 3);
    EXPECT_TRUE(effect->buttonToTreasury());
    PlaceTreasury(-12.0f);
    world.Tick(0.1);
    EXPECT_FALSE(effect->buttonToTreasury());
    EXPECT_FLOAT_EQ(chest->color().a, 1.0f);
    // Together with the tick before, 0.9 s have passed, well over the 0.5 s flight, so what
    // follows is the state at rest.
    world.Tick(0.1, 8);
    EXPECT_EQ(chest->transform().parent(), button);
    EXPECT_EQ(chest->transform().position(), button->position());
    EXPECT_FLOAT_EQ(treasuryGroup->alpha(), 0.0f);
    EXPECT_FALSE(treasuryGroup->interactable());
    EXPECT_TRUE(buttonGroup->interactable());
    EXPECT_FLOAT_EQ(buttonGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(chest->color().a, 0.0f);
}

TEST_F(ChestFlyEffectTest, AReversedFlightGoesOnFromWhereTheIconIs) {
    PlaceTreasury(-12.0f);
    world.Tick(0.1, 2); // 0.2 s of the 0.5 s flight
    PlaceTreasury(0.0f);
    world.Tick(0.1);
    EXPECT_TRUE(effect->buttonToTreasury());
    // From the button at the mirrored time 0.3 plus this frame's 0.1: 80 % of the way back, 0.1 s from where the
    // icon turned (60 % of the way from the button).
    const Engine::Vector3 expected = button->position() + (treasury->position() - button->position()) * 0.8f;
    EXPECT_NEAR(chest->transform().position().x, expected.x, 0.01f);
    // The return had reached 0.4 s of its 0.5, so 0.3 s more are enough to land.
    world.Tick(0.1, 3);
    EXPECT_EQ(chest->transform().parent(), treasury);
}
