/*
 * Runs tweens through the world's ticks and checks what they do to real transforms and components.
 * The fixture supplies a world and one object; a test creates tweens on it, ticks, and compares
 * the transform with values worked out from the elapsed time. Several tests destroy the target
 * midway and count callbacks, since a tween that loses its target should be killed without
 * completing. The last test builds two worlds in turn to see that tweens do not carry over from
 * one to the next.
 */
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;
using Engine::Tween::Ease;
using Engine::Tween::TweenManager;

// Tweens driven by the player loop, on transforms of scene objects.
class TweenLoopTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the world comes before the object made in it,
    // and the reference below needs the object.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* object = Engine::SceneObject::Create("Box");
    Engine::Transform& transform = object->transform();
};

TEST_F(TweenLoopTest, ThePlayerLoopDrivesTweensExactly) {
    int completes = 0;
    Engine::Tween::LocalMove(transform, {4.0f, -8.0f, 0.0f}, 1.0).SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    // A quarter of the way to (4, -8) is (1, -2).
    world.Tick(0.25);
    EXPECT_EQ(transform.localPosition(), (Engine::Vector3{1.0f, -2.0f, 0.0f}));
    world.Tick(0.25, 3);
    EXPECT_EQ(transform.localPosition().x, 4.0f);
    EXPECT_EQ(transform.localPosition().y, -8.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenLoopTest, TimeScaleZeroFreezesScaledTweensOnly) {
    auto* other = Engine::SceneObject::Create("Other");
    Engine::Tween::Scale(transform, 3.0f, 1.0).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so half a second takes it from 1 to 2
    // while the other stands still.
    Engine::Tween::Scale(other->transform(), 3.0f, 1.0).SetEase(Ease::Linear).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0);
    world.Tick(0.25, 2);
    EXPECT_EQ(transform.localScale(), Engine::Vector3::one());
    EXPECT_EQ(other->transform().localScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
    Engine::Time::SetTimeScale(1.0);
    // The frozen tween continues from its start instead of catching up, so it too needs half a
    // second to reach 2.
    world.Tick(0.25, 2);
    EXPECT_EQ(transform.localScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TweenLoopTest, DestroyingTheTargetKillsTheTweenWithoutTouchingIt) {
    int kills = 0, completes = 0;
    auto tween = Engine::Tween::Move(transform, {10.0f, 0.0f, 0.0f}, 1.0).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    world.Tick(0.25);
    Engine::Object::Destroy(object);
    world.Tick(0.25); // destroyed at the end of this frame
    world.Tick(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenLoopTest, CompletingATweenWhoseTargetIsGoneOnlyKillsIt) {
    int kills = 0, completes = 0;
    auto tween = Engine::Tween::Scale(transform, 2.0f, 1.0).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    // No tick follows before Complete, so Complete itself has to notice that the target is gone.
    Engine::Object::DestroyImmediate(object);
    tween.Complete();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenLoopTest, AGetterSetterTweenCanBeTiedToATarget) {
    float value = 0.0f;
    int kills = 0;
    // The two lambdas name no engine object, so without SetTarget nothing would link this tween to
    // the object's life.
    Engine::Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0)
        .SetTarget(*object)
        .OnKill([&] { ++kills; });
    Engine::Object::DestroyImmediate(object);
    world.Tick(0.25, 2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenLoopTest, AxisMovesKeepTheOtherAxes) {
    transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Both tweens write the same position in the same frames, so each must leave the other's axis
    // alone; z stays at 3 throughout.
    Engine::Tween::LocalMoveX(transform, 5.0f, 1.0);
    Engine::Tween::LocalMoveY(transform, -2.0f, 1.0);
    world.Tick(0.25, 4);
    EXPECT_EQ(transform.localPosition(), (Engine::Vector3{5.0f, -2.0f, 3.0f}));
}

TEST_F(TweenLoopTest, LocalRotateZTakesTheShortWayRound) {
    struct Case {
        float from, to, half;
    };
    // From 10 to 350 the short way is -20, so halfway is 0. From 350 to 30 it is +40, so halfway
    // is 370, the same angle as 10.
    for (Case c : {Case{10.0f, 350.0f, 0.0f}, Case{350.0f, 30.0f, 10.0f}, Case{0.0f, 90.0f, 45.0f}}) {
        SCOPED_TRACE(c.from);
        transform.SetLocalEulerAngles({0.0f, 0.0f, c.from});
        Engine::Tween::LocalRotateZ(transform, c.to, 1.0).SetEase(Ease::Linear);
        world.Tick(0.25, 2);
        // The remainder folds the difference into -180 to 180, so angles a full turn apart, such
        // as 0 and 360, count as equal.
        EXPECT_NEAR(std::remainder(transform.localEulerAngles().z - c.half, 360.0f), 0.0f, 1e-3f);
        world.Tick(0.25, 2);
        EXPECT_NEAR(std::remainder(transform.localEulerAngles().z - c.to, 360.0f), 0.0f, 1e-3f);
    }
}

TEST_F(TweenLoopTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    // A fixed seed makes draws from the shared generator repeat from run to run.
    Runtime::Random::Shared().InitState(7);
    const Engine::Vector3 origin{100.0f, 50.0f, 0.0f};
    const Engine::Vector3 strength{10.0f, 4.0f, 0.0f};
    transform.SetLocalPosition(origin);
    int completes = 0;
    Engine::Tween::ShakePosition(transform, 1.0, strength, 20).OnComplete([&] { ++completes; });
    bool moved = false;
    // Nineteen steps of 0.05 s stop at 0.95 s, just short of the end; the twentieth step, after
    // the loop, completes the shake.
    for (int i = 0; i < 19; ++i) {
        world.Tick(0.05);
        const Engine::Vector3 offset = transform.localPosition() - origin;
        EXPECT_LE(std::fabs(offset.x), strength.x + 1e-4f);
        EXPECT_LE(std::fabs(offset.y), strength.y + 1e-4f);
        // Remembers whether any offset was noticeable, because a shake that never moved would pass
        // the two limits above.
        moved = moved || offset.magnitude() > 0.5f;
    }
    EXPECT_TRUE(moved);
    world.Tick(0.05);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(transform.localPosition().x, origin.x);
    EXPECT_EQ(transform.localPosition().y, origin.y);
}

TEST_F(TweenLoopTest, ASnappedShakeMovesByWholeUnits) {
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Engine::Tween::ShakePosition(transform, 1.0, {50.0f, 50.0f, 0.0f}, 20, 90.0f, true);
    for (int i = 0; i < 10; ++i) {
        // Ten of these steps cover 0.33 s of the one-second shake, so each sample is taken while
        // it is still running.
        world.Tick(0.033);
        const Engine::Vector3 p = transform.localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

// Stand-in for a UI element: anything with alpha() and SetAlpha(float) fades.
struct FakeGroup : Engine::Component {
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    float _alpha = 1.0f;
};

TEST_F(TweenLoopTest, FadeWorksOnAnythingWithAnAlphaAndDiesWithAnEngineTarget) {
    auto* group = object->AddComponent<FakeGroup>();
    int kills = 0;
    Engine::Tween::Fade(*group, 0.0f, 1.0).SetEase(Ease::Linear).OnKill([&] { ++kills; });
    world.Tick(0.25);
    // The alpha starts at 1 and heads for 0, so a quarter second leaves 0.75.
    EXPECT_EQ(group->alpha(), 0.75f);
    // Only the component is destroyed here; its object lives on, and the tween must still die.
    Engine::Object::DestroyImmediate(group);
    world.Tick(0.25);
    EXPECT_EQ(kills, 1);
}

TEST(TweenWorldResetTest, ANewWorldDropsTheTweensOfTheOldOneWithoutCallbacks) {
    // Declared outside the inner block so that it outlives the first world and can count a
    // callback made during or after its teardown.
    int callbacks = 0;
    {
        Halvo::Testing::TestWorld world;
        auto* object = Engine::SceneObject::Create("Box");
        Engine::Tween::Scale(object->transform(), 2.0f, 1.0).OnKill([&] { ++callbacks; });
    }
    Halvo::Testing::TestWorld world;
    auto* object = Engine::SceneObject::Create("Box");
    Engine::Tween::Scale(object->transform(), 2.0f, 1.0).SetEase(Ease::Linear);
    // A count of 1 means the unfinished tween of the first world is no longer there.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    world.Tick(0.25, 2);
    EXPECT_EQ(object->transform().localScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(callbacks, 0);
}

} // namespace
