/*
 * Runs the cooldown views through simulated time and checks the fill image, the button and, for
 * the counting view, its icons, text, effects and callbacks. A shared fixture assembles the view
 * on an inactive object, and Wake then activates it and runs the first frame. From there the tests
 * activate the view, advance the clock with Seconds and look at the state between the phases. The
 * counting fixture adds its own parts on top and wakes the view at the end of its constructor, so
 * its tests begin with a running view holding two charges.
 */
#include "ui/utils/CooldownImageView.h"
#include "ui/utils/CooldownImageCountView.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UI::Utils::CooldownActivatorCancelType;
using UI::Utils::CooldownImageCountView;
using UI::Utils::CooldownImageView;
using UI::Utils::IActivatorHelper;
using UI::Utils::PlayerHelperViewState;
using UI::Utils::WarningType;

constexpr double Dt = 0.02;

// Both a component, so it can be added to a scene object, and a warning manager that keeps what it
// was asked to show, in order.
class RecordingWarnings final : public Engine::Component, public UI::Utils::IWarningManager {
public:
    std::vector<WarningType> shown;
    void ShowWarning(WarningType type) override { shown.push_back(type); }
};

Engine::SceneObject* Child(const std::string& name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent);
}

// A view on an inactive object, so its editor values are set before it starts.
template <class View> class CooldownFixture : public ::testing::Test {
protected:
    CooldownFixture() {
        root = Engine::SceneObject::Create("cooldown");
        // Switched off before the view is added, so the view cannot start until Wake, when the
        // images, button and times are in place.
        root->SetActive(false);
        image = Child("fill", root)->AddComponent<Engine::UI::Image>();
        button = Child("button", root)->AddComponent<Engine::UI::Button>();
        view = root->AddComponent<View>();
        view->SetProgressImage(image);
        view->SetButton(button);
        // With the 0.5 s fade below, a full cooldown lasts 0.5 + 2 + 0.5 = 3 s, and the waits in
        // the tests are chosen around those borders.
        view->SetDuration(2.0f);
        view->SetFadeTime(0.5f);
    }

    void Wake() {
        root->SetActive(true);
        scenario.Tick(Dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame count. For 0.6 s the quotient is
    // about 30, and plain truncation could give 29 if the division landed just below it.
    void Seconds(double seconds) { scenario.Tick(Dt, static_cast<int>(seconds / Dt + 0.5)); }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* root = nullptr;
    Engine::UI::Image* image = nullptr;
    Engine::UI::Button* button = nullptr;
    View* view = nullptr;
};

using CooldownImageViewTest = CooldownFixture<CooldownImageView>;

TEST_F(CooldownImageViewTest, StartsAtRestInvisibleAndPressableWithItsOwnClickOnly) {
    int codeClicks = 0;
    // The listener and the disabled state are both set before the view starts. Starting must undo
    // both: the button becomes pressable, and a click no longer reaches the listener added here.
    button->onClick().AddListener([&] { ++codeClicks; });
    button->SetInteractable(false);
    Wake();

    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_TRUE(button->interactable());
    button->Click();
    EXPECT_EQ(codeClicks, 0);
}

TEST_F(CooldownImageViewTest, ACooldownFadesInFillsFadesOutAndFreesTheButton) {
    Wake();
    view->Activate();
    EXPECT_FALSE(button->interactable());

    // Past the 0.5 s fade in, so the image is fully opaque.
    Seconds(0.6);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f) << "faded in";
    // Now 1.6 s in: the fill began after the fade and has run for about 1.1 s of its 2 s, so it
    // stands near 0.55.
    Seconds(1.0);
    EXPECT_GT(image->fillAmount(), 0.3f);
    EXPECT_LT(image->fillAmount(), 0.7f);
    view->SetInteractable(true);
    EXPECT_FALSE(button->interactable()) << "enabling is refused while the fill runs";

    // Now 2.7 s in: the fill ended at 2.5 s, but the fade out lasts until 3 s and keeps the button
    // locked.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FALSE(button->interactable()) << "still fading out";
    // Now 3.3 s in, past the end, where the fill is also back at its start value for the next
    // cooldown.
    Seconds(0.6);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_TRUE(button->interactable());
}

TEST_F(CooldownImageViewTest, AFillRunningDownFromOneCountsAsRunningAtOnce) {
    view->SetFillRange(1.0f, 0.0f);
    Wake();
    view->Activate();
    // No frame has run since Activate. A fill still exactly at 1 would count as being at rest, and
    // the next call would enable the button in the middle of a cooldown.
    EXPECT_LT(image->fillAmount(), 1.0f);
    view->SetInteractable(true);
    EXPECT_FALSE(button->interactable());
}

TEST_F(CooldownImageViewTest, EnablingIsRefusedOnlyStrictlyInsideTheFillRangeEitherWay) {
    struct Case {
        float start, end, fill;
        bool enabled;
    };
    // Both ends of the range count as rest, whichever end is the larger, so only the 0.4 rows
    // refuse. A check written as start < fill < end would miss the reversed range.
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 0.4f, false}, {0.0f, 1.0f, 0.0f, true}, {0.0f, 1.0f, 1.0f, true},
        {1.0f, 0.0f, 0.4f, false}, {1.0f, 0.0f, 1.0f, true}, {1.0f, 0.0f, 0.0f, true},
    };
    Wake();
    for (const Case& c : cases) {
        view->SetFillRange(c.start, c.end);
        // No cooldown runs here; the fill is set by hand, so the refusal depends on the fill
        // amount alone. Starting from a disabled button makes a refused enable visible as no
        // change.
        button->SetInteractable(false);
        image->SetFillAmount(c.fill);
        view->SetInteractable(true);
        EXPECT_EQ(button->interactable(), c.enabled) << c.start << "->" << c.end << " at " << c.fill;
        view->SetInteractable(false);
        EXPECT_FALSE(button->interactable()) << "disabling always works";
    }
}

class CooldownImageCountViewTest : public CooldownFixture<CooldownImageCountView> {
protected:
    // The base constructor has already built the inactive view, so everything set here is still in
    // place before Wake, which has to stay the last step.
    CooldownImageCountViewTest() {
        helperIcon = Child("helper", root)->AddComponent<Engine::UI::Image>();
        cancelIcon = Child("cancel", root)->AddComponent<Engine::UI::Image>();
        iconGroup = Child("icons", root)->AddComponent<Engine::UI::CanvasGroup>();
        countText = Child("count", root)->AddComponent<Engine::UI::Text>();
        countEffect = Child("burst", root)->AddComponent<Engine::Render::ParticleSystem>();
        frame = Child("frame", root);
        frame->SetActive(false);
        warnings = Child("warnings", root)->AddComponent<RecordingWarnings>();
        view->SetPlayerHelperIcon(helperIcon);
        view->SetCancelIcon(cancelIcon);
        view->SetIconGroup(iconGroup);
        view->SetCountText(countText);
        view->SetCountEffect(countEffect);
        view->SetFrameEffect(frame);
        view->SetWarningManager(warnings);
        view->SetCount(2);
        // The first callback records uses and the second records cancels. Each keeps the activator
        // it is given, so a test can tell which action a press led to and who sent it.
        view->InitPlayerHelper(::Game::PlayerHelperViewInfo(
            nullptr, [this](IActivatorHelper& activator) { uses.push_back(&activator); },
            [this](IActivatorHelper& activator) { cancels.push_back(&activator); }, 2.0f, nullptr));
        view->SetApplyAction([this] { ++applies; });
        Wake();
    }

    // Reads the icon's own active flag, so the answer does not depend on whether its parents are
    // active.
    bool Shown(Engine::UI::Image* icon) const { return icon->sceneObject().activeSelf(); }

    Engine::UI::Image* helperIcon = nullptr;
    Engine::UI::Image* cancelIcon = nullptr;
    Engine::UI::CanvasGroup* iconGroup = nullptr;
    Engine::UI::Text* countText = nullptr;
    Engine::Render::ParticleSystem* countEffect = nullptr;
    Engine::SceneObject* frame = nullptr;
    RecordingWarnings* warnings = nullptr;
    std::vector<IActivatorHelper*> uses;
    std::vector<IActivatorHelper*> cancels;
    int applies = 0;
};

TEST_F(CooldownImageCountViewTest, TheCountDrivesTheButtonTheIconAlphaAndTheCountColour) {
    EXPECT_EQ(countText->text(), "2");
    EXPECT_TRUE(button->interactable());
    EXPECT_FLOAT_EQ(iconGroup->alpha(), 1.0f);
    EXPECT_EQ(countText->color(), Engine::Color::white());
    EXPECT_TRUE(Shown(helperIcon));
    EXPECT_FALSE(Shown(cancelIcon));
    EXPECT_FALSE(view->IsEmpty());

    // Running out of charges disables the button, halves the icon alpha and turns the text grey,
    // all without a cooldown.
    view->SetCount(0);
    EXPECT_EQ(countText->text(), "0");
    EXPECT_FALSE(button->interactable());
    EXPECT_FLOAT_EQ(iconGroup->alpha(), 0.5f);
    EXPECT_EQ(countText->color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(view->IsEmpty());
}

TEST_F(CooldownImageCountViewTest, APressUsesTheHelperUntilACancellableActivationTurnsItIntoCancel) {
    button->Click();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0], static_cast<IActivatorHelper*>(view));

    // This state only changes what a press means: the cancel icon replaces the helper icon and the
    // next click goes to the cancel callback. The apply action waits for a real activation.
    view->Activate(PlayerHelperViewState::ActivateWithCancelState);
    EXPECT_FALSE(Shown(helperIcon));
    EXPECT_TRUE(Shown(cancelIcon));
    EXPECT_EQ(applies, 0) << "no cooldown yet";
    button->Click();
    EXPECT_EQ(cancels.size(), 1u);
    EXPECT_EQ(uses.size(), 1u);

    view->Activate(PlayerHelperViewState::CancelActiveState);
    EXPECT_TRUE(Shown(helperIcon));
    EXPECT_FALSE(Shown(cancelIcon));
    button->Click();
    EXPECT_EQ(uses.size(), 2u);
}

TEST_F(CooldownImageCountViewTest, ASingleActivationStartsTheCooldownDimsTheIconAndRestoresTheUse) {
    int fired = 0;
    view->activateEvent().AddListener([&] { ++fired; });
    // Entering the cancel state first proves that the single activation also puts the normal use
    // back.
    view->Activate(PlayerHelperViewState::ActivateWithCancelState);
    view->Activate(PlayerHelperViewState::SingleActivateState);

    EXPECT_EQ(fired, 1);
    EXPECT_EQ(applies, 1);
    EXPECT_FALSE(button->interactable());
    EXPECT_FLOAT_EQ(iconGroup->alpha(), 0.5f);
    EXPECT_TRUE(Shown(helperIcon));
    EXPECT_FALSE(Shown(cancelIcon));
    // The handler is called directly because the cooldown has disabled the button. It reaches the
    // use callback, so the cancel action is gone.
    view->OnPushButton();
    EXPECT_EQ(uses.size(), 1u);
    EXPECT_TRUE(cancels.empty());

    // 3.2 s is just past the 3 s cooldown; with two charges left the button and the icon recover.
    Seconds(3.2);
    EXPECT_TRUE(button->interactable());
    EXPECT_FLOAT_EQ(iconGroup->alpha(), 1.0f);
}

TEST_F(CooldownImageCountViewTest, ACooldownEndingWithNoChargesLeavesTheButtonDisabled) {
    view->Activate(PlayerHelperViewState::SingleActivateState);
    // The charges run out while the cooldown is under way, so its end must look at the count again
    // and not simply free the button.
    view->SetCount(0);
    Seconds(3.2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FALSE(button->interactable());
    EXPECT_FLOAT_EQ(iconGroup->alpha(), 0.5f);
    EXPECT_EQ(countText->color(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(CooldownImageCountViewTest, ACommonActivationPlaysTheCountEffectThenShowsTheFrameUntilFinish) {
    view->Activate(PlayerHelperViewState::CommonActivateState);
    EXPECT_EQ(applies, 1);
    EXPECT_TRUE(countEffect->sceneObject().activeSelf());
    EXPECT_TRUE(countEffect->isPlaying());
    EXPECT_FALSE(frame->activeSelf());

    // At 0.6 s the count effect still holds the frame back; by 0.8 s the effect object is off and
    // the frame has taken its place.
    Seconds(0.6);
    EXPECT_FALSE(frame->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(countEffect->sceneObject().activeSelf());
    EXPECT_TRUE(frame->activeSelf());

    // The frame stays until it is told to go; no timer in this test removes it.
    view->Finish();
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(CooldownImageCountViewTest, AUseWithoutATargetWarnsOfNoEnemy) {
    view->CancelActivate(CooldownActivatorCancelType::None);
    // A cancel without a reason must stay silent, so the single warning below comes from the
    // missing target alone.
    EXPECT_TRUE(warnings->shown.empty());
    view->CancelActivate(CooldownActivatorCancelType::NoTarget);
    EXPECT_EQ(warnings->shown, std::vector<WarningType>{WarningType::NoEnemy});
}

} // namespace
