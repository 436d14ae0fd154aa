/*
 * Drives a GameSlider frame by frame and reads its progress from the slider's material, where an
 * amount of 1 is an empty bar and 0 a full one. FillIn therefore runs the amount down and FillOut
 * runs it up, both in the colour asked for, with a callback at the end. The fixture gives two
 * renderers the same material and ticks once, so that Start has run before a test begins. With
 * frames of 0.25 s, a fill of one second takes four.
 */
#include "game/sources/utilites/GameSlider.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Assets::Sources::Game::Utilites {
namespace {

constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// Frames of a quarter second: exact in binary, so a one-second fill ends on a frame.
constexpr double kFrame = 0.25;

// A bar whose slider shares the level's material with another renderer.
class GameSliderTest : public ::testing::Test {
protected:
    GameSliderTest() {
        Engine::SceneObject* object = Engine::SceneObject::Create("bar");
        slider = object->AddComponent<Engine::Render::SpriteRenderer>();
        neighbour = Engine::SceneObject::Create("neighbour")->AddComponent<Engine::Render::SpriteRenderer>();
        // 0.3 is neither empty nor full, so a write to the shared material instead of the bar's
        // copy would show.
        shared->SetFloat(GameSlider::AmountProperty, 0.3f);
        slider->SetSharedMaterial(shared);
        neighbour->SetSharedMaterial(shared);
        bar = object->AddComponent<GameSlider>();
        bar->SetSlider(slider);
        bar->SetRedColor(kRed);
        bar->SetGreenColor(kGreen);
        world.Tick(kFrame); // Start
    }

    // Fetches the material anew on each call, because Start replaces the shared one on the slider
    // with the bar's own copy.
    float amount() const { return slider->sharedMaterial()->GetFloat(GameSlider::AmountProperty); }
    // Returns a callback that appends its label to calls, so a test can check how often and in
    // which order the fills ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    Halvo::Testing::TestWorld world;
    std::shared_ptr<Engine::Render::Material> shared = std::make_shared<Engine::Render::Material>("Slider", "bar");
    Engine::Render::SpriteRenderer* slider = nullptr;
    Engine::Render::SpriteRenderer* neighbour = nullptr;
    GameSlider* bar = nullptr;
    std::vector<std::string> calls;
};

TEST_F(GameSliderTest, StartsEmptyOnItsOwnCopyOfTheMaterial) {
    EXPECT_NE(slider->sharedMaterial(), shared);
    EXPECT_EQ(amount(), 1.0f);
    EXPECT_EQ(shared->GetFloat(GameSlider::AmountProperty), 0.3f) << "the level's material is left alone";
    EXPECT_EQ(neighbour->sharedMaterial(), shared);
}

TEST_F(GameSliderTest, FillsLinearlyInItsColourAndCallsBackOnceAtTheEnd) {
    bar->FillIn(1.0, ColorType::Green, Note("full"));
    EXPECT_EQ(slider->color(), kGreen);
    // Two frames are half of the fill. The tolerance is about half of one frame's step of 0.25, so
    // being a whole frame off fails.
    world.Tick(kFrame, 2);
    EXPECT_NEAR(amount(), 0.5f, 0.13f);
    // That makes five frames where four finish the fill; the extra one would reveal a second
    // callback.
    world.Tick(kFrame, 3);
    EXPECT_EQ(amount(), 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"full"});

    bar->FillOut(1.0, ColorType::Red, Note("empty"));
    EXPECT_EQ(slider->color(), kRed);
    world.Tick(kFrame, 6);
    EXPECT_EQ(amount(), 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"full", "empty"}));
    EXPECT_EQ(bar->GetColor(ColorType::Green), kGreen);
    EXPECT_EQ(bar->GetColor(ColorType::Red), kRed);
}

TEST_F(GameSliderTest, ANewFillReplacesTheRunningOneFromWhereItStands) {
    bar->FillIn(1.0, ColorType::Green, Note("first"));
    // Three of the four frames leave the bar partly filled, somewhere between its two ends.
    world.Tick(kFrame, 3);
    const float reached = amount();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);

    bar->FillOut(1.0, ColorType::Red, Note("second"));
    world.Tick(kFrame);
    EXPECT_GE(amount(), reached) << "goes back up from the value it had, not from 0";
    EXPECT_LT(amount(), 1.0f);
    // Six frames, or 1.5 s, have now passed since the replacement. The first fill had a quarter
    // second or so to go, so its callback would have come by now.
    world.Tick(kFrame, 5);
    EXPECT_EQ(amount(), 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"}) << "the replaced fill never calls back";
}

TEST_F(GameSliderTest, PauseHoldsTheBarAndPlayGoesOn) {
    bar->FillIn(1.0, ColorType::Green, Note("full"));
    world.Tick(kFrame, 2);
    bar->Pause();
    const float held = amount();
    // Eight frames are 2 s, far more than the unpaused fill would need to finish.
    world.Tick(kFrame, 8);
    EXPECT_EQ(amount(), held);
    EXPECT_TRUE(calls.empty());
    bar->Play();
    // About half a second of the fill remains, so four frames are enough to end it, and the
    // callback still comes once.
    world.Tick(kFrame, 4);
    EXPECT_EQ(amount(), 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"full"});
}

TEST_F(GameSliderTest, ClearStopsTheFillWithoutItsCallbackAndShowsEmpty) {
    bar->FillIn(1.0, ColorType::Green, Note("full"));
    world.Tick(kFrame, 2);
    bar->Clear();
    EXPECT_EQ(amount(), 1.0f);
    // Runs well past the end of the cleared fill, so a leftover of it would move the amount or
    // call back.
    world.Tick(kFrame, 8);
    EXPECT_EQ(amount(), 1.0f);
    EXPECT_TRUE(calls.empty());
}

// Builds its own world because the fixture always sets a slider. The frame and the four calls on
// the bar must add up to one error, which names the object, and the 0.5 s fill must not call back
// in the full second that follows.
TEST(GameSliderSetUpTest, ABarWithoutASliderLogsOnceAndStaysStill) {
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    auto* bar = Engine::SceneObject::Create("bare")->AddComponent<GameSlider>();
    world.Tick(kFrame);
    bool called = false;
    bar->FillIn(0.5, ColorType::Green, [&] { called = true; });
    bar->Pause();
    bar->Play();
    bar->Clear();
    world.Tick(kFrame, 4);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u) << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "bare"));
}

} // namespace
} // namespace Assets::Sources::Game::Utilites
