/*
 * Checks the promises that wait for a click on one button or on the first of several. A wait adds
 * a listener to each button's click event and removes it on completion or termination, so the
 * cases compare listener counts before and after. Clicks arrive either as a tap through the event
 * system, which respects the canvas group, or by calling the button directly.
 */
#include "core/adapters/ButtonExtension.h"
#include "core/adapters/UIPromise.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Halvo::Core::Asyncs;
namespace AsyncUI = Halvo::Core::Asyncs::UI;

namespace {

// Two buttons in a window whose canvas group is the click gate.
class ButtonWaitsTest : public ::testing::Test {
protected:
    ::Engine::UI::Button* AddButton(const char* name) {
        return Engine::SceneObject::Create(name, window)->AddComponent<::Engine::UI::Button>();
    }
    template <class T> static bool IsDone(const Promise<T>& promise) { return promise.GetAwaiter()->IsCompleted(); }

    Halvo::Testing::TestWorld world;
    // The window comes before the gate and the buttons because their initialisers add to it.
    Engine::SceneObject* window = Engine::SceneObject::Create("Window");
    ::Engine::UI::CanvasGroup* gate = window->AddComponent<::Engine::UI::CanvasGroup>();
    ::Engine::UI::Button* a = AddButton("A");
    ::Engine::UI::Button* b = AddButton("B");
};

TEST_F(ButtonWaitsTest, WaitClickCompletesOnTheClickAndRemovesItsListener) {
    auto wait = AsyncUI::ButtonExtension::WaitClickAsync(*a);
    EXPECT_EQ(a->onClick().listenerCount(), 1u);
    EXPECT_FALSE(IsDone(wait));
    EXPECT_TRUE(::Engine::UI::EventSystem::Tap(a->sceneObject()));
    EXPECT_TRUE(IsDone(wait));
    EXPECT_EQ(a->onClick().listenerCount(), 0u);
}

TEST_F(ButtonWaitsTest, ClickBlockedByTheGateDoesNotComplete) {
    auto wait = AsyncUI::ButtonExtension::WaitClickAsync(*a);
    // Two separate barriers are tried. The canvas group stops a tap from reaching the button at
    // all, while a button that is not interactable refuses even a direct Click. Neither uses up
    // the wait, so the first accepted click still completes it.
    gate->SetBlocksRaycasts(false);
    EXPECT_FALSE(::Engine::UI::EventSystem::Tap(a->sceneObject()));
    gate->SetBlocksRaycasts(true);
    a->SetInteractable(false);
    EXPECT_FALSE(a->Click());
    EXPECT_FALSE(IsDone(wait));
    a->SetInteractable(true);
    EXPECT_TRUE(a->Click());
    EXPECT_TRUE(IsDone(wait));
}

TEST_F(ButtonWaitsTest, TerminatedWaitLetsGoOfTheButton) {
    auto wait = AsyncUI::ButtonExtension::WaitClickAsync(*a);
    wait.Terminate();
    EXPECT_EQ(a->onClick().listenerCount(), 0u);
    EXPECT_TRUE(a->Click()); // nothing left to resume
}

TEST_F(ButtonWaitsTest, FirstOfSeveralGivesTheClickedButtonAndRemovesEveryListener) {
    auto wait = AsyncUI::UIPromise::WaitClickAsync({a, b});
    EXPECT_TRUE(b->Click());
    ASSERT_TRUE(IsDone(wait));
    EXPECT_EQ(wait.GetAwaiter()->GetResult(), b);
    EXPECT_EQ(a->onClick().listenerCount(), 0u);
    EXPECT_EQ(b->onClick().listenerCount(), 0u);
    // A later click on the other button cannot replace the result, since its listener went when b
    // was clicked.
    a->Click();
    EXPECT_EQ(wait.GetAwaiter()->GetResult(), b);
}

TEST_F(ButtonWaitsTest, FirstOfNoButtonsNeverCompletes) {
    // An empty list leaves no button that could complete the promise, so it stays pending instead
    // of completing or failing; callers have to rule that case out.
    auto wait = AsyncUI::UIPromise::WaitClickAsync({});
    world.Tick(0.02, 3);
    EXPECT_FALSE(IsDone(wait));
}

} // namespace
