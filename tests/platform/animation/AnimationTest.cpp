/*
 * Checks how Animation spreads weight over three clips while playing, cross-fading and stopping. A
 * call to Play or CrossFade sets the target, and ticks of the test world then move the weights
 * along scaled engine time. The tests read the weights after a tick, or straight after a call that
 * must take effect without one.
 */
#include "platform/animation/Animation.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Animation::Animation;
using Halvo::Testing::TestWorld;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    // The clip list is filled before a test plays anything, because names outside it are refused.
    // The scene object owns the component, and the fixture keeps a plain pointer.
    void SetUp() override {
        animation = Engine::SceneObject::Create("sphere")->AddComponent<Animation>();
        animation->Clips = {"Idle", "Fill", "Explosion"};
    }
    // Weights of Idle, Fill and Explosion.
    std::vector<float> Weights() const {
        return {animation->GetWeight("Idle"), animation->GetWeight("Fill"), animation->GetWeight("Explosion")};
    }

    TestWorld world;
    Animation* animation = nullptr;
};

// The fade lasts 0.4, so at 0.1 a quarter of the weight has moved: 0.75 for Idle and 0.25 for
// Fill. Past the end the weights stay at 0 and 1.
TEST_F(AnimationTest, ACrossFadeMovesTheWeightsLinearlyOnScaledTime) {
    ASSERT_TRUE(animation->Play("Idle"));
    ASSERT_TRUE(animation->CrossFade("Fill", 0.4f));
    EXPECT_EQ(animation->playingClip(), "Fill");
    EXPECT_TRUE(animation->isFading());

    struct Case {
        double at;
        std::vector<float> weights;
        bool fading;
    };
    const Case cases[] = {
        {0.1, {0.75f, 0.25f, 0.0f}, true},
        {0.3, {0.25f, 0.75f, 0.0f}, true},
        {0.45, {0.0f, 1.0f, 0.0f}, false},
        {1.0, {0.0f, 1.0f, 0.0f}, false},
    };
    const double start = Engine::Time::time();
    for (const Case& c : cases) {
        // The times in the table count from the start of the fade, so only the difference is
        // ticked: the step from 0.1 to 0.3 is 0.2.
        world.Tick(c.at - (Engine::Time::time() - start));
        const std::vector<float> weights = Weights();
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], c.weights[i], 1e-4f) << "clip " << i << " at " << c.at;
        EXPECT_EQ(animation->isFading(), c.fading) << "at " << c.at;
    }
    EXPECT_FALSE(animation->IsPlaying("Idle")) << "a clip faded out stops";
    EXPECT_TRUE(animation->IsPlaying("Fill"));
}

TEST_F(AnimationTest, AFadeInterruptedHalfwayStartsFromTheWeightsReached) {
    animation->Play("Idle");
    animation->CrossFade("Fill", 0.4f);
    world.Tick(0.2);
    // Idle and Fill both stand at 0.5 here. Halfway through the new fade each has dropped to 0.25
    // and Explosion has reached 0.5.
    animation->CrossFade("Explosion", 0.1f);
    EXPECT_TRUE(animation->IsPlaying("Idle")) << "still fading out";
    world.Tick(0.05);
    const std::vector<float> weights = Weights();
    EXPECT_NEAR(weights[0], 0.25f, 1e-4f);
    EXPECT_NEAR(weights[1], 0.25f, 1e-4f);
    EXPECT_NEAR(weights[2], 0.5f, 1e-4f);
    // Brings the new fade to 0.11, past its length of 0.1, so the weights are exact and can be
    // compared without a tolerance.
    world.Tick(0.06);
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 0.0f, 1.0f}));
}

TEST_F(AnimationTest, AFadeStandsStillWhileTimeIsFrozen) {
    animation->Play("Idle");
    animation->CrossFade("Fill", 0.4f);
    world.Tick(0.1);
    Engine::Time::SetTimeScale(0.0);
    // Five more ticks would finish the fade if it ran on unscaled time. Fill must stay at the
    // quarter reached before the freeze.
    world.Tick(0.1, 5);
    EXPECT_NEAR(animation->GetWeight("Fill"), 0.25f, 1e-4f);
    EXPECT_TRUE(animation->isFading());
}

TEST_F(AnimationTest, PlayStopAndUnknownNames) {
    EXPECT_FALSE(animation->IsPlaying("Idle")) << "nothing plays before the first call";
    EXPECT_FALSE(animation->CrossFade("Missing", 0.2f));
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->playingClip().empty());

    animation->CrossFade("Fill", 0.2f);
    // Takes effect at once: the weights are compared with no tick in between.
    animation->Play("Idle");
    EXPECT_EQ(Weights(), (std::vector<float>{1.0f, 0.0f, 0.0f})) << "Play cuts a fade short";
    EXPECT_FALSE(animation->isFading());

    EXPECT_FALSE(animation->CrossFade("Missing", 0.2f));
    EXPECT_EQ(animation->playingClip(), "Idle") << "an unknown name changes nothing";

    animation->CrossFade("Fill", 0.0f);
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 1.0f, 0.0f})) << "a fade of no length is a cut";

    animation->CrossFade("Explosion", 0.4f);
    // Stopping during a fade clears the clip that was fading out as well as the one fading in.
    animation->Stop();
    EXPECT_EQ(Weights(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(animation->playingClip().empty());
    EXPECT_FALSE(animation->isFading());
}

} // namespace
