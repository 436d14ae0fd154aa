/*
 * Checks that a Fader shows its object and pauses the game while at least one handle from Fade()
 * is open. Two effects are watched: the visibility of the object, and the pause seen both as a
 * time scale of 0 and as GamePause's count. That count and the time scale are global, so the
 * fixture sets the scale to 1 and the test that adds a pause of its own takes it back.
 */
#include "tests/ui/dialogs/DialogsTestSupport.h"

#include "ui/dialogs/Fader.h"
#include "ui/framework/GamePause.h"

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>

using namespace DialogsTesting;

namespace {

class FaderTest : public ::testing::Test {
protected:
    FaderTest() {
        fader->SetVisibleAnimator(object->GetComponent<Halvo::Core::VisibleAnimator>());
        fader->SetPauseGame(true);
        object->SetActive(true);
        Engine::Time::SetTimeScale(1.0);
    }

    bool shown() const { return IsVisible(object); }
    // An exact comparison is enough, since a pause sets the scale to 0 and does not merely lower
    // it.
    bool paused() const { return Engine::Time::timeScale() == 0.0; }

    Halvo::Testing::Scenario scenario;
    Engine::SceneObject* object = DialogObject("Fader");
    UI::Dialogs::Fader* fader = object->AddComponent<UI::Dialogs::Fader>();
};

} // namespace

TEST_F(FaderTest, OverlappingFadesShowAndPauseOnceUntilTheLastEnds) {
    auto first = fader->Fade();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(paused());
    auto second = fader->Fade();
    EXPECT_EQ(UI::GamePause::refCount(), 1) << "one pause for both scopes";
    first->Dispose();
    first->Dispose(); // twice changes nothing
    EXPECT_TRUE(shown());
    EXPECT_TRUE(paused());
    second.reset(); // a dropped handle releases as a disposed one does
    EXPECT_FALSE(shown());
    EXPECT_FALSE(paused());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    EXPECT_EQ(UI::GamePause::refCount(), 0);
}

TEST_F(FaderTest, CloseWithOpenScopesHidesAndResumesAtOnceAndTheirLaterEndChangesNothing) {
    auto first = fader->Fade();
    auto second = fader->Fade();
    fader->Close();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(paused());
    // Raises the count from 0 to 1. If an old scope still released a pause when it ended, the
    // count would fall back to 0 and the check below would catch it.
    UI::GamePause::EnablePause(true); // somebody else's pause
    first->Dispose();
    second.reset();
    EXPECT_EQ(UI::GamePause::refCount(), 1) << "the stale scopes release no other pause";
    EXPECT_FALSE(shown());
    auto again = fader->Fade();
    EXPECT_TRUE(shown()) << "a new scope after Close fades again";
    // Balances the pause taken above; the scope in again releases its own when it leaves the test.
    UI::GamePause::EnablePause(false);
}

TEST_F(FaderTest, ADestroyedFaderReleasesItsPauseAndLeavesItsHandlesInert) {
    auto scope = fader->Fade();
    ASSERT_TRUE(paused());
    // The handle outlives its fader here, so the later reset() must neither touch the destroyed
    // object nor lower the count a second time.
    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(paused());
    EXPECT_EQ(UI::GamePause::refCount(), 0);
    scope.reset();
    EXPECT_EQ(UI::GamePause::refCount(), 0);
}

TEST_F(FaderTest, WithoutPauseGameItOnlyShows) {
    fader->SetPauseGame(false);
    auto scope = fader->Fade();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(paused());
    EXPECT_EQ(UI::GamePause::refCount(), 0);
}
