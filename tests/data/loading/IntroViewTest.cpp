/*
 * Tests the intro view alone, on one object built in code with a canvas group, a button and a ring
 * image. The fixture wires the view before the first tick, because that tick starts the intro and
 * decides between a first and a later launch. Tests press and release the skip button by direct
 * calls, move time with Wait and read the result from the ring, the model and the active scene.
 */
#include "data/loading/IntroView.h"

#include "data/global/IntroStatisticsModel.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/TimeSpan.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The intro with its skip control, before the next scene (an empty one here).
class IntroViewTest : public testing::Test {
protected:
    IntroViewTest() {
        Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
        auto* object = Engine::SceneObject::Create("Intro");
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        button = object->AddComponent<Engine::UI::Button>();
        ring = object->AddComponent<Engine::UI::Image>();
        intro = object->AddComponent<Data::IntroView>();
        intro->SetViews(group, button, ring);
        // The view gets a plain pointer; the fixture owns the model.
        intro->SetIntroStatisticsModel(model.get());
        intro->SetNextScene("Next");
    }
    // Seconds of real and game time, in frames of 0.05 s.
    void Wait(double seconds) {
        // Rounded to the nearest whole frame: 20.9 s are 418 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) {
            scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(0.05));
            scenario.Tick(0.05);
        }
    }
    bool Left() const { return Engine::SceneManager::GetActiveScene().path() == "Next"; }

    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Data::IntroStatisticsModel> model = std::make_unique<Data::IntroStatisticsModel>();
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* ring = nullptr;
    Data::IntroView* intro = nullptr;
};

TEST_F(IntroViewTest, AFirstLaunchStoresTheFlagAtOnceAndLeavesAfterTheWholeIntro) {
    // IntroShowed must still be unset here, or the view would take the path of a later launch.
    scenario.Tick();
    EXPECT_EQ(Engine::Preferences::GetInt("IntroShowed"), 1) << "stored when the intro starts";
    EXPECT_TRUE(model->ShowView);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Wait(20.9);
    EXPECT_FALSE(Left());
    // The total is now 21.2 s, past the 21 s of the intro.
    Wait(0.3);
    EXPECT_TRUE(Left());
    EXPECT_TRUE(model->FullView);
    EXPECT_NEAR(model->Duration, 21.0f, 0.2f);
}

TEST_F(IntroViewTest, ARingHeldThreeSecondsEmptiesInTwoAndThenNeedsFiveMore) {
    scenario.Tick();
    intro->OnSkipButtonDown();
    Wait(3.0);
    EXPECT_NEAR(ring->fillAmount(), 0.6f, 0.02f);
    EXPECT_NEAR(group->alpha(), 1.0f, 0.01f) << "the control fades in within 0.3 s";
    intro->OnSkipButtonUp();
    // One second takes off 0.5, so 0.6 becomes 0.1; the next second stops at zero and does not go
    // negative.
    Wait(1.0);
    EXPECT_NEAR(ring->fillAmount(), 0.1f, 0.02f);
    Wait(1.0);
    EXPECT_NEAR(ring->fillAmount(), 0.0f, 0.01f);
    intro->OnSkipButtonDown();
    // The ring starts from empty again: 4.8 s give 0.96, and the 0.4 s after it pass the full mark
    // at 5 s.
    Wait(4.8);
    EXPECT_FALSE(Left());
    Wait(0.4);
    EXPECT_TRUE(Left()) << "a full ring skips";
    EXPECT_FALSE(model->FullView);
    // Three seconds held, two released and a little over five held again fall inside the window
    // from 10.0 to 10.4.
    EXPECT_NEAR(model->Duration, 10.2f, 0.2f);
}

TEST_F(IntroViewTest, ASecondLaunchHandsOverAtOnceWithoutStatistics) {
    Engine::Preferences::SetInt("IntroShowed", 1);
    // Set to true beforehand, so the false below shows that the view wrote it.
    model->ShowView = true;
    scenario.Tick(Halvo::Testing::FrameTime, 2);
    EXPECT_TRUE(Left());
    EXPECT_FALSE(model->ShowView);
}

} // namespace
