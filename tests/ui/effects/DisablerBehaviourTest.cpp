/*
 * Checks that DisablerBehaviour enables its listed components on Enable() and disables them again
 * after three seconds of game time. The tests step time to just before and just after that limit,
 * restart the wait, and stop the clock with the time scale. The fixture starts both components
 * disabled, so an enabled one proves that the call worked.
 */
#include "ui/effects/DisablerBehaviour.h"

#include "EffectsTestSupport.h"

#include "platform/engine/Time.h"

using namespace EffectsTest;

namespace {

// Has no behaviour of its own; only its enabled flag matters.
class Listed final : public Engine::Component {};

class DisablerBehaviourTest : public ::EffectsTest::EffectsTest {
protected:
    DisablerBehaviourTest() {
        auto* object = Engine::SceneObject::Create("disabler");
        first = object->AddComponent<Listed>();
        second = object->AddComponent<Listed>();
        first->SetEnabled(false);
        second->SetEnabled(false);
        disabler = object->AddComponent<UI::Effects::DisablerBehaviour>();
        disabler->SetBehaviours({first, second});
    }

    Listed* first = nullptr;
    Listed* second = nullptr;
    UI::Effects::DisablerBehaviour* disabler = nullptr;
};

} // namespace

TEST_F(DisablerBehaviourTest, EnablesTheListForThreeSecondsOfGameTime) {
    disabler->Enable();
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());
    Seconds(2.9);
    EXPECT_TRUE(first->enabled());
    // Brings the total to 3.1 seconds, just past the limit.
    Seconds(0.2);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());
}

TEST_F(DisablerBehaviourTest, ASecondEnableRestartsTheWait) {
    disabler->Enable();
    Seconds(2.0);
    disabler->Enable();
    // Four seconds after the first call but two after the second, so a wait that had not restarted
    // would be over.
    Seconds(2.0);
    EXPECT_TRUE(first->enabled()) << "three seconds from the second call, not the first";
    Seconds(1.1);
    EXPECT_FALSE(first->enabled());
}

TEST_F(DisablerBehaviourTest, StaysEnabledWhileTheGameIsPaused) {
    disabler->Enable();
    Engine::Time::SetTimeScale(0.0);
    Seconds(10.0);
    EXPECT_TRUE(first->enabled());
    Engine::Time::SetTimeScale(1.0);
    // The ten paused seconds counted for nothing, so the full wait still has to pass.
    Seconds(3.1);
    EXPECT_FALSE(first->enabled());
}
