/*
 * Checks that wrapping a tween in AsyncStateTween pauses it until Start, and that the first Update
 * leaves it playing and the state incomplete.
 */
#include "core/asyncs/AsyncStateTween.h"

#include "platform/tween/Tweens.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using Halvo::Core::Asyncs::Internal::AsyncStateTween;

TEST(AsyncStateTweenTest, HoldsTheTweenPausedUntilStarted) {
    Halvo::Testing::TestWorld world;
    auto tween = Engine::Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1);
    AsyncStateTween state(tween);
    EXPECT_FALSE(tween.IsPlaying());
    state.Start();
    state.Update();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(state.isComplete());
}
