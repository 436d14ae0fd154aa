/*
 * Plays tweens through a component on a scene object and reads the results back from the
 * transform. The fixture puts two paused animations on one card, a scale and a local move, and
 * each test starts, rewinds, rebuilds or destroys them before ticking the world. Settings changed
 * through setters are followed by RecreateTween before the test expects them to show. The steps
 * are quarter seconds on linear tweens, so the expected positions and scales can be worked out by
 * hand.
 */
#include "platform/tween/TweenAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Engine::Tween::TweenAnimation;
using Engine::Tween::TweenAnimationKind;
using Engine::Tween::TweenAnimationSettings;

// The linear ease and one-second duration make the elapsed seconds equal the share of the way
// travelled.
TweenAnimationSettings Settings(std::string id, TweenAnimationKind kind, Engine::Vector3 end, bool autoPlay) {
    TweenAnimationSettings settings;
    settings.id = std::move(id);
    settings.kind = kind;
    settings.endValue = end;
    settings.duration = 1.0;
    settings.ease = Engine::Tween::Ease::Linear;
    settings.autoPlay = autoPlay;
    return settings;
}

class TweenAnimationTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* card = Engine::SceneObject::Create("Card");
    // Both are made without auto-play, so ticks leave the card alone until a test starts one.
    TweenAnimation* show =
        card->AddComponent<TweenAnimation>(Settings("Show", TweenAnimationKind::Scale, {2.0f, 2.0f, 2.0f}, false));
    TweenAnimation* hide =
        card->AddComponent<TweenAnimation>(Settings("Hide", TweenAnimationKind::LocalMove, {0.0f, 4.0f, 0.0f}, false));
};

TEST_F(TweenAnimationTest, FoundByIdAndPlayedOnDemand) {
    ASSERT_EQ(TweenAnimation::FindById(*card, "Hide"), hide);
    EXPECT_EQ(TweenAnimation::FindById(*card, "hide"), nullptr);
    EXPECT_EQ(TweenAnimation::FindAllById(*card, "Show"), std::vector<TweenAnimation*>{show});
    world.Tick(0.25);
    EXPECT_EQ(card->transform().localScale(), Engine::Vector3::one()); // made paused
    int completes = 0;
    auto subscription = show->onComplete().Connect([&] { ++completes; });
    TweenAnimation::FindById(*card, "Show")->Play();
    world.Tick(0.25, 4);
    EXPECT_EQ(card->transform().localScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(show->tween().IsActive()); // kept for replay
}

TEST_F(TweenAnimationTest, AutoPlayStartsWhenTheComponentAwakes) {
    auto settings = Settings("Spin", TweenAnimationKind::LocalRotateZ, {0.0f, 0.0f, 90.0f}, true);
    // Three ticks give 0.75 s; the delay takes 0.25 s, and the remaining half second turns half of
    // 90 degrees, which is 45.
    settings.delay = 0.25;
    auto* spin = card->AddComponent<TweenAnimation>(settings);
    world.Tick(0.25, 3);
    EXPECT_NEAR(card->transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(spin->tween().id(), "Spin");
}

TEST_F(TweenAnimationTest, RestartReplaysWithItsDelayAndRewindReturnsToTheStart) {
    hide->SetDelay(0.5);
    hide->RecreateTween();
    // Starts the replay from the far end, so the return to zero after Restart is a visible jump.
    hide->Complete();
    EXPECT_EQ(card->transform().localPosition(), (Engine::Vector3{0.0f, 4.0f, 0.0f}));
    hide->Restart();
    EXPECT_EQ(card->transform().localPosition(), Engine::Vector3::zero());
    // Of these 0.75 s the delay takes 0.5 again, leaving a quarter of the way to 4, which is 1.
    world.Tick(0.25, 3);
    EXPECT_EQ(card->transform().localPosition(), (Engine::Vector3{0.0f, 1.0f, 0.0f}));
    hide->Rewind();
    EXPECT_EQ(card->transform().localPosition(), Engine::Vector3::zero());
    // A further tick shows that Rewind also left the tween paused.
    world.Tick(0.25);
    EXPECT_EQ(card->transform().localPosition(), Engine::Vector3::zero());
}

TEST_F(TweenAnimationTest, ChangesOfTargetAndDurationApplyWhenTheTweenIsRecreated) {
    auto* other = Engine::SceneObject::Create("Other");
    show->SetTarget(other);
    show->SetDuration(0.5);
    // Taken before the rebuild, because afterwards the component hands out the new tween.
    auto old = show->tween();
    auto fresh = show->RecreateTween();
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(fresh.duration(), 0.5);
    show->Play();
    // A quarter second is half of the new 0.5 s duration, so the scale is halfway from 1 to 2.
    world.Tick(0.25);
    EXPECT_EQ(other->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(card->transform().localScale(), Engine::Vector3::one());
}

TEST_F(TweenAnimationTest, TheTweenDiesWithTheComponentOrItsTarget) {
    auto* other = Engine::SceneObject::Create("Other");
    // Separates the two ways to die: one tween loses its component, the other its target while its
    // component lives on.
    hide->SetTarget(other);
    auto onOther = hide->RecreateTween();
    auto onCard = show->tween();
    Engine::Object::DestroyImmediate(show);
    EXPECT_FALSE(onCard.IsActive());
    Engine::Object::DestroyImmediate(other);
    // Play is called with the target already gone, and must not bring the tween back.
    hide->Play();
    world.Tick(0.25);
    EXPECT_FALSE(onOther.IsActive());
    EXPECT_EQ(Engine::Tween::TweenManager::ActiveCount(), 0);
}

} // namespace
