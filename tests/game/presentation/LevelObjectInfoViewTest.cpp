/*
 * Checks the on-screen info of doors and rechargeable traps by changing a stub's state, ticking
 * the world and reading the resulting texts, slider values and alphas. Each fixture instantiates
 * its view and looks up the widgets by name; the stub reaches the view through SetController. From
 * then on the view follows the stub during ticks, so a changed state needs a tick before it shows,
 * and a fade needs several.
 */
#include "game/presentation/DoorInfoView.h"
#include "game/presentation/RechargeableInfoView.h"

#include "tests/game/presentation/InfoViewScene.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace UI {
namespace {

using Game::Traps::DoorInfoState;
using Game::Traps::RechareableActionType;
using Halvo::Testing::Hud::DoorStub;
using Halvo::Testing::Hud::TrapStub;

// The door is not bound here, so that tests can look at a view without a controller and can choose
// the state the view sees first.
class DoorInfoViewTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    DoorInfoViewTest() {
        root = Instantiate("UI/Hud/DoorInfoView");
        view = root->GetComponent<DoorInfoView>();
        label = At<Engine::UI::Text>(*root, "Label");
    }
    float alpha() const { return label->color().a; }

    // The view is given this object's address. Tests change the state in place and do not bind
    // again.
    DoorStub door;
    Engine::SceneObject* root = nullptr;
    DoorInfoView* view = nullptr;
    Engine::UI::Text* label = nullptr;
};

TEST_F(DoorInfoViewTest, TheLabelShowsTheSideTheDoorAsksForAndFadesOutOnHide) {
    const std::string left = Engine::Localization::LocalizationManager::GetTranslation("Battle/Door_DefeatGuardsLeft");
    const std::string right =
        Engine::Localization::LocalizationManager::GetTranslation("Battle/Door_DefeatGuardsRight");
    // Guards the checks below: if both keys gave the same text, showing the wrong side would go
    // unnoticed.
    ASSERT_NE(left, right);
    world.Tick();
    EXPECT_EQ(label->text(), "") << "nothing without a door";

    view->SetController(&door);
    // Passing null after a real door must not unbind it; the next tick still reads the door's
    // state.
    view->SetController(nullptr);
    door.state = DoorInfoState::RightText;
    world.Tick();
    EXPECT_EQ(label->text(), right) << "a none keeps the door";
    EXPECT_EQ(PlacedAt(root->GetComponent<Engine::UI::RectTransform>()), ScreenOf(door.position));
    // Gives the fade-in a further quarter of a second to finish before the alpha is compared
    // exactly.
    world.Tick(0.05, 5);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // One text replaces the other within a single tick, with no hidden state in between.
    door.state = DoorInfoState::LeftText;
    world.Tick();
    EXPECT_EQ(label->text(), left);
    door.state = DoorInfoState::Hide;
    world.Tick(0.05, 6);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(label->text(), left) << "the text stays as it fades";
}

// The state is set before binding, so the view never sees a text state. The label's alpha is
// forced to 1 first; a label that was already transparent would pass without any fade.
TEST_F(DoorInfoViewTest, ADoorGoingStraightFromInitToHideFadesTheLabelOut) {
    label->SetColor(label->color().WithAlpha(1.0f));
    door.state = DoorInfoState::Hide;
    view->SetController(&door);
    world.Tick(0.05, 6);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(label->text(), "");
}

// Binds the trap in the constructor, so each test starts from a bound view with both bars in their
// starting state. Slider and canvas group of a bar sit on the same object, hence the repeated
// names.
class RechargeableInfoViewTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    RechargeableInfoViewTest() {
        root = Instantiate("UI/Hud/RechargeableInfoView");
        view = root->GetComponent<RechargeableInfoView>();
        hit = At<Engine::UI::Slider>(*root, "HitSlider");
        charge = At<Engine::UI::Slider>(*root, "ChargeSlider");
        hitGroup = At<Engine::UI::CanvasGroup>(*root, "HitSlider");
        chargeGroup = At<Engine::UI::CanvasGroup>(*root, "ChargeSlider");
        view->SetController(&trap);
    }
    // Runs `seconds` of game time in frames of a twentieth.
    void Run(double seconds) { world.Tick(0.05, static_cast<int>(seconds * 20.0 + 0.5)); }

    TrapStub trap;
    Engine::SceneObject* root = nullptr;
    RechargeableInfoView* view = nullptr;
    Engine::UI::Slider* hit = nullptr;
    Engine::UI::Slider* charge = nullptr;
    Engine::UI::CanvasGroup* hitGroup = nullptr;
    Engine::UI::CanvasGroup* chargeGroup = nullptr;
};

// The four bar checks come before any tick: SetController alone sets them. Position and rotation
// are read from the trap only after a frame.
TEST_F(RechargeableInfoViewTest, BoundTheBarsStartEmptyAndFollowTheTrapTurned) {
    EXPECT_FLOAT_EQ(hit->value(), 0.0f);
    EXPECT_FLOAT_EQ(charge->value(), 0.0f);
    EXPECT_FLOAT_EQ(hitGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(chargeGroup->alpha(), 0.0f);
    world.Tick();
    EXPECT_EQ(PlacedAt(root->GetComponent<Engine::UI::RectTransform>()), ScreenOf(trap.position));
    EXPECT_EQ(root->transform().rotation(), trap.rotation);
}

TEST_F(RechargeableInfoViewTest, TheHitBarRunsDownAndTheChargeBarFillsOverTheirPhases) {
    trap.type = RechareableActionType::Hit;
    world.Tick();
    // The tolerance allows for the little the bar may already have moved in the frame that starts
    // the phase.
    EXPECT_NEAR(hit->value(), 1.0f, 0.06f) << "full as the hit starts";
    // Ten frames, which lands inside the one second hit. The wide bounds check that the bar is on
    // its way without fixing its exact value at a frame.
    Run(0.5);
    EXPECT_GT(hit->value(), 0.1f) << "running down through the one second hit";
    EXPECT_LT(hit->value(), 0.9f);
    EXPECT_FLOAT_EQ(hitGroup->alpha(), 1.0f);
    // Brings the hit to more than 1.1 seconds, past its end, so the final values can be compared
    // exactly.
    Run(0.6);
    EXPECT_FLOAT_EQ(hit->value(), 0.0f);
    EXPECT_FLOAT_EQ(hitGroup->alpha(), 0.0f) << "faded out over the hit's last fifth of a second";

    trap.type = RechareableActionType::Charge;
    world.Tick();
    // Refilled while its group is still transparent, so the refill is not seen.
    EXPECT_FLOAT_EQ(hit->value(), 1.0f) << "the hit bar waits full";
    Run(1.0);
    EXPECT_GT(charge->value(), 0.1f) << "filling through the two second charge";
    EXPECT_LT(charge->value(), 0.9f);
    EXPECT_FLOAT_EQ(chargeGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(hitGroup->alpha(), 0.0f) << "the hit bar shows again only near the charge's end";
    // Together with the run above this is over 2.1 seconds, past the end of the two second charge.
    Run(1.1);
    EXPECT_FLOAT_EQ(charge->value(), 1.0f);
    EXPECT_FLOAT_EQ(chargeGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hitGroup->alpha(), 1.0f);
}

// Phases start on a change of type. The Wait in between is what makes the second Hit a new phase.
TEST_F(RechargeableInfoViewTest, HitWaitHitReplaysTheHitBarAndANewPhaseEndsTheOldOneAtOnce) {
    trap.type = RechareableActionType::Hit;
    world.Tick();
    Run(1.1);
    trap.type = RechareableActionType::Wait;
    Run(0.5);
    EXPECT_FLOAT_EQ(hit->value(), 0.0f) << "waiting changes nothing";
    trap.type = RechareableActionType::Hit;
    world.Tick();
    Run(0.5);
    EXPECT_GT(hit->value(), 0.1f) << "the second hit runs the bar again";
    EXPECT_LT(hit->value(), 0.9f);

    // Interrupts the second hit half way, and the Hit below interrupts this charge after one
    // frame. The interrupted bar must take its end values at once, the same ones it reaches when
    // the phase runs out: charge 1, alpha 0.
    trap.type = RechareableActionType::Charge;
    world.Tick();
    EXPECT_FLOAT_EQ(hit->value(), 1.0f);
    EXPECT_LT(charge->value(), 0.1f);
    trap.type = RechareableActionType::Hit;
    world.Tick();
    EXPECT_FLOAT_EQ(charge->value(), 1.0f) << "the charge jumped to its end";
    EXPECT_FLOAT_EQ(chargeGroup->alpha(), 0.0f);
}

} // namespace
} // namespace UI
