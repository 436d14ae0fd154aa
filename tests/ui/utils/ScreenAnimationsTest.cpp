/*
 * Checks two sliding animations by stepping simulated time and reading panel positions between
 * steps. One moves an element out and back, running a callback at the turn and holding a blocker
 * enabled meanwhile. The other swaps two panels, opening and closing their windows and playing a
 * sound. Both are wired first and ticked once before they are played.
 */
#include "ui/utils/PinpongScreenAnimation.h"
#include "ui/utils/SwitchScreenAnimation.h"

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace {

using UI::Metagame::Windows::MainWindow::BaseWindow;

// It is a component so that it can be attached to an object, and it implements the sound interface
// so that the switcher can call it.
class CountingSound final : public Engine::Component, public UI::Metagame::Windows::MainWindow::IAudioSourceWrapper {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

// Has no behaviour of its own; the tests only watch its enabled flag.
class Blocker final : public Engine::Component {};

class ScreenAnimationsTest : public ::testing::Test {
protected:
    // The y of 7 and z of 1 are deliberately not 0, so a slide that resets them can be noticed.
    static Engine::UI::RectTransform* Panel(const char* name, float width, float x) {
        auto* rect = Engine::SceneObject::Create(name)->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({width, 300.0f});
        rect->transform().SetLocalPosition({x, 7.0f, 1.0f});
        return rect;
    }
    static float X(const Engine::UI::RectTransform* rect) { return rect->transform().localPosition().x; }
    // Time passes in steps of 0.02 s. Adding 0.5 before the cast rounds to the nearest step count,
    // so 0.22 s gives 11 steps even if the division lands just below 11.
    void Seconds(double seconds) { scenario.Tick(0.02, static_cast<int>(seconds / 0.02 + 0.5)); }

    Halvo::Testing::Scenario scenario;
};

} // namespace

TEST_F(ScreenAnimationsTest, PinpongSlidesOutRunsTheEventAtTheTurnAndSlidesBack) {
    auto* element = Panel("element", 200.0f, 50.0f);
    auto* animation = Engine::SceneObject::Create("pinpong")->AddComponent<UI::Utils::PinpongScreenAnimation>();
    auto* blocker = animation->sceneObject().AddComponent<Blocker>();
    blocker->SetEnabled(false);
    animation->SetElementFirst(element);
    animation->SetAnimationBlocker(blocker);
    scenario.Tick();

    float atTurn = 0.0f;
    // The callback writes to a local by reference, so it must run before the test returns; the
    // steps below take the animation to its end.
    animation->Play([&] { atTurn = X(element); });
    EXPECT_TRUE(blocker->enabled());
    Seconds(0.2);
    EXPECT_GT(X(element), 50.0f);
    EXPECT_EQ(atTurn, 0.0f) << "not turned yet";
    Seconds(0.3);
    // The turn lies one element width from the start, 50 + 200 = 250, and the callback runs with
    // the element exactly there.
    EXPECT_FLOAT_EQ(atTurn, 250.0f);
    EXPECT_TRUE(blocker->enabled()) << "on its way back";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(X(element), 50.0f);
    EXPECT_FALSE(blocker->enabled());
}

class SwitchScreenAnimationTest : public ScreenAnimationsTest {
protected:
    SwitchScreenAnimationTest() {
        first = Panel("first", 400.0f, 0.0f);
        second = Panel("second", 300.0f, 300.0f);
        firstWindow = first->sceneObject().AddComponent<BaseWindow>();
        secondWindow = second->sceneObject().AddComponent<BaseWindow>();
        // Only the first window starts open, matching the first panel's place at x = 0.
        firstWindow->Open();
        switcher = Engine::SceneObject::Create("switch")->AddComponent<UI::Utils::SwitchScreenAnimation>();
        sound = switcher->sceneObject().AddComponent<CountingSound>();
        switcher->SetElements(first, second);
        switcher->SetAudioSourceWrapper(sound);
        scenario.Tick();
    }

    Engine::UI::RectTransform* first = nullptr;
    Engine::UI::RectTransform* second = nullptr;
    BaseWindow* firstWindow = nullptr;
    BaseWindow* secondWindow = nullptr;
    CountingSound* sound = nullptr;
    UI::Utils::SwitchScreenAnimation* switcher = nullptr;
};

TEST_F(SwitchScreenAnimationTest, SwitchingOpensTheShownPanelAtOnceAndClosesTheOtherWhenTheSlideEnds) {
    switcher->Switch(false);
    EXPECT_TRUE(secondWindow->IsOpenedSelf());
    EXPECT_TRUE(firstWindow->IsOpenedSelf());
    EXPECT_EQ(sound->plays, 1);
    Seconds(0.2);
    EXPECT_LT(X(first), 0.0f);
    EXPECT_GT(X(first), -400.0f);
    // Together with the 0.2 s above this makes 0.42 s, enough for the slide to finish. Each panel
    // leaves by its own width: the first goes to -400, and on the way back the second goes to
    // +300.
    Seconds(0.22);
    EXPECT_FLOAT_EQ(X(first), -400.0f);
    EXPECT_FLOAT_EQ(X(second), 0.0f);
    EXPECT_FALSE(firstWindow->IsOpenedSelf());

    switcher->Switch(true);
    Seconds(0.42);
    EXPECT_FLOAT_EQ(X(first), 0.0f);
    EXPECT_FLOAT_EQ(X(second), 300.0f);
    EXPECT_TRUE(firstWindow->IsOpenedSelf());
    EXPECT_FALSE(secondWindow->IsOpenedSelf());
}

TEST_F(SwitchScreenAnimationTest, SetSwitchPlacesBothPanelsAtOnceOnTheFirstPanelsLine) {
    // The second panel gets a different y and z so that the expected (0, 7, 1) can only come from
    // the first panel's line.
    second->transform().SetLocalPosition({300.0f, -50.0f, 9.0f});
    switcher->SetSwitch(false);
    EXPECT_EQ(first->transform().localPosition(), (Engine::Vector3{-400.0f, 7.0f, 1.0f}));
    EXPECT_EQ(second->transform().localPosition(), (Engine::Vector3{0.0f, 7.0f, 1.0f}));
    EXPECT_TRUE(secondWindow->IsOpenedSelf());
    // A full second passes to show that no delayed close follows: unlike Switch, SetSwitch leaves
    // the first window open and plays no sound.
    Seconds(1.0);
    EXPECT_TRUE(firstWindow->IsOpenedSelf()) << "no closing";
    EXPECT_EQ(sound->plays, 0);
}
