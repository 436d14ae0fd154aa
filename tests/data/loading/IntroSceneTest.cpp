/*
 * Plays the game's own intro scene from the repository's content without a display and checks the
 * video, the skip control and the move to the pre-loading scene. The fixture registers the
 * component types and the scene loader, loads the scene and looks up its objects by path. Tests
 * then move time with Wait and feed input through keys or pointer events. The outcome is read from
 * the active scene and from the statistics asset, which outlives the intro scene.
 */
#include "data/global/IntroStatisticsModel.h"
#include "data/loading/IntroView.h"
#include "data/loading/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/video/VideoPlayer.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using Engine::UI::Input;
using Engine::UI::KeyCode;

// The game's intro scene, headless, on the sample content; the pre-loading scene after it is an empty one.
class IntroSceneTest : public testing::Test {
protected:
    // The component types and the scene loader must be in place before LoadScene, which builds the
    // objects from the file. The next scene is registered as an empty one, so leaving the intro
    // needs no further content.
    IntroSceneTest() {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Data::Loading::RegisterTypes();
        Engine::SceneFile::InstallSceneLoader();
        Engine::SceneManager::RegisterScene("Scenes/Loading/Preloading", [](Engine::Scene&) {});
        Input::ResetForTests();
        Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
        scenario.Tick();
        auto* skip = Engine::SceneObject::Find("IntroCanvas/Skip");
        // Without the skip object the pointers stay null, so each test first asserts one of them
        // and prints the captured log as the likely cause.
        if (!skip)
            return;
        group = skip->GetComponent<Engine::UI::CanvasGroup>();
        ring = Engine::SceneObject::Find("IntroCanvas/Skip/Ring")->GetComponent<Engine::UI::Image>();
        button = Engine::SceneObject::Find("IntroCanvas/Skip/Button");
        video = Engine::SceneObject::Find("IntroCanvas/Video");
    }
    // The skip test ends with the space key still down; the reset keeps it from being held in the
    // next test.
    ~IntroSceneTest() override { Input::ResetForTests(); }

    // Seconds of real and game time, in frames of 0.05 s.
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, since a quotient such as 0.3 / 0.05 can
        // fall just below 6 and would be cut to 5.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) {
            // The game clock and the frame time are moved by the same step, so code that reads
            // either one sees the same seconds pass.
            scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(0.05));
            scenario.Tick(0.05);
        }
    }
    bool Left() const { return Engine::SceneManager::GetActiveScene().path() == "Scenes/Loading/Preloading"; }
    float Ring() const { return ring->fillAmount(); }

    Runtime::LogCapture quiet;
    Halvo::Testing::Scenario scenario;
    Engine::UI::Image* ring = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::SceneObject* button = nullptr;
    Engine::SceneObject* video = nullptr;
};

TEST_F(IntroSceneTest, TheClipPlaysIntoTheScreenImageInLoopsUntilTheIntroEnds) {
    ASSERT_NE(video, nullptr) << ::testing::PrintToString(quiet.Messages());
    auto* player = video->GetComponent<Engine::Video::VideoPlayer>();
    auto* image = video->GetComponent<Engine::UI::Image>();
    ASSERT_NE(player->clip(), nullptr) << ::testing::PrintToString(quiet.Messages());
    EXPECT_TRUE(player->isLooping());
    EXPECT_EQ(player->targetImage(), image);
    const auto* intro = Engine::Object::FindObjectOfType<Data::IntroView>();
    ASSERT_NE(intro, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the skip control shows only once held";
    // A warning or error logged while the scene was loading fails the test, even if the objects
    // were created.
    for (const Runtime::LogEntry& entry : quiet.Entries())
        EXPECT_EQ(entry.level, Runtime::LogLevel::Info) << entry.message;

    Wait(1.0);
    EXPECT_TRUE(player->isPlaying());
    ASSERT_NE(image->sprite(), nullptr);
    // The name is copied, because the sprite on the image changes as the video goes on.
    const std::string frameOne = image->sprite()->texture()->name();
    EXPECT_EQ(frameOne.rfind("Video/Intro/Frame_", 0), 0u) << frameOne;
    Wait(0.5);
    EXPECT_NE(image->sprite()->texture()->name(), frameOne) << "the frames move on";

    int loops = 0;
    // The player goes with the intro scene; its length is read while it is there.
    const double length = player->length();
    auto counted = player->loopPointReached().Connect([&](Engine::Video::VideoPlayer&) { ++loops; });
    // With the 1.0 and 0.5 s before, this makes 20.9 s, just short of the 21 s intro; the next 0.3
    // s go past its end.
    Wait(19.4);
    EXPECT_FALSE(Left());
    Wait(0.3);
    EXPECT_TRUE(Left()) << "the intro still lasts its own length";
    // Counting starts 1.5 s into the intro, hence the allowance of one. For a clip of 4 s the
    // bound would be 21 / 4 - 1 = 4 loops. The clip must last at least one second, or the divisor
    // would be zero.
    EXPECT_GE(loops, 21 / static_cast<int>(length) - 1) << "the short clip loops over the intro";
    const auto* model = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->FullView);
}

// Holding fills the ring at 0.2 a second, letting go empties it at 0.5; a full ring skips. Any key or the pointer on
// the button holds it.
TEST_F(IntroSceneTest, HoldingAKeyOrThePointerFillsTheRingLettingGoEmptiesItAndAFullRingSkips) {
    ASSERT_NE(button, nullptr) << ::testing::PrintToString(quiet.Messages());
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().path(), "Scenes/Loading/Intro");
    EXPECT_TRUE(Engine::UI::EventSystem::ReceivesPointer(*button)) << "the hidden control still takes a press";
    Engine::UI::PointerEventData pointer;
    struct Hold {
        const char* what;
        std::function<void(bool)> hold;
    };
    // Each entry presses with true and releases with false, so the loop below can put keys and
    // pointer through the same steps.
    const Hold holds[] = {
        {"space", [](bool down) { Input::SetKey(KeyCode::Space, down); }},
        {"a letter", [](bool down) { Input::SetKey(KeyCode::K, down); }},
        {"the pointer",
         [&](bool down) {
             if (down)
                 Engine::UI::EventSystem::Execute(*button, pointer, &Engine::UI::IPointerDownHandler::OnPointerDown);
             else
                 Engine::UI::EventSystem::Execute(*button, pointer, &Engine::UI::IPointerUpHandler::OnPointerUp);
         }},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        h.hold(true);
        Wait(2.0);
        // Two seconds at 0.2 a second fill 0.4 of the ring.
        EXPECT_NEAR(Ring(), 0.4f, 0.02f);
        EXPECT_NEAR(group->alpha(), 1.0f, 0.01f);
        h.hold(false);
        // Emptying 0.4 at 0.5 a second takes 0.8 s, so the ring is at zero within this second and
        // the next input starts from an empty ring.
        Wait(1.0);
        EXPECT_NEAR(Ring(), 0.0f, 0.02f) << "emptied at 0.5 a second";
        Wait(0.5);
        EXPECT_NEAR(group->alpha(), 0.0f, 0.01f) << "and the control fades out";
    }
    EXPECT_FALSE(Left());
    Input::SetKey(KeyCode::Space, true);
    // 4.9 s fill the ring to 0.98, and it is full at 5 s, inside the next wait.
    Wait(4.9);
    EXPECT_FALSE(Left());
    Wait(0.3);
    // The three rounds took 3 * 3.5 = 10.5 s and this hold about 5 s, well short of 21 s, so it is
    // the ring and not the end of the intro that changes the scene.
    EXPECT_TRUE(Left()) << "a full ring skips";
    const auto* model = Engine::Resources::Load<Data::IntroStatisticsModel>("Data/IntroStatisticsModel");
    EXPECT_FALSE(model->FullView);
}

} // namespace
