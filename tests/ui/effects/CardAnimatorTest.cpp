/*
 * Plays card flips and checks the order of the two halves, the wait before a flip, the calls that
 * block scrolling, and the skip. The fixture puts the tweens and a counting sound on a child
 * object and gives CardAnimator the ids of the two tweens to use. Each half moves a different
 * object along x, so the positions tell which half has run and how far. The callback from Blocker
 * logs its calls in blocks, where a complete flip leaves true, then false.
 */
#include "ui/effects/CardAnimator.h"

#include "EffectsTestSupport.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"

#include <vector>

using namespace EffectsTest;

namespace {

constexpr double Dt = 0.02;

// A card whose first half moves its front object to x 10 and whose second half moves its back object to x 20.
class CardAnimatorTest : public ::EffectsTest::EffectsTest {
protected:
    CardAnimatorTest() {
        auto* object = Asleep("card");
        auto* animator = Engine::SceneObject::Create("animator", object);
        front = Engine::SceneObject::Create("front", object);
        back = Engine::SceneObject::Create("back", object);
        startTween = Half(*animator, "flip_start", *front, 10.0f);
        endTween = Half(*animator, "flip_end", *back, 20.0f);
        // A decoy on the same animator with an id the card is not given. Were it played as well,
        // the back object would head for 99 and miss the expected 20.
        Half(*animator, "other", *back, 99.0f);
        sound = animator->AddComponent<CountingSound>();
        card = object->AddComponent<UI::Effects::CardAnimator>();
        card->SetAnimator(&animator->transform());
        card->SetAnimIds("flip_start", "flip_end");
        Wake(object);
        scenario.Tick(Dt);
    }

    // The tween lives on the animator but moves target, and with autoPlay off it stays still until
    // the card starts it.
    static Engine::Tween::TweenAnimation* Half(Engine::SceneObject& animator, const char* id,
                                               Engine::SceneObject& target, float x) {
        Engine::Tween::TweenAnimationSettings settings;
        settings.id = id;
        settings.endValue = {x, 0.0f, 0.0f};
        settings.duration = 0.2;
        settings.autoPlay = false;
        auto* animation = animator.AddComponent<Engine::Tween::TweenAnimation>(settings);
        animation->SetTarget(&target);
        return animation;
    }

    float FrontX() const { return front->transform().localPosition().x; }
    float BackX() const { return back->transform().localPosition().x; }
    // The callback captures this, so it must not be called after the fixture is gone.
    std::function<void(bool)> Blocker() {
        return [this](bool blocked) { blocks.push_back(blocked); };
    }

    Engine::SceneObject* front = nullptr;
    Engine::SceneObject* back = nullptr;
    Engine::Tween::TweenAnimation* startTween = nullptr;
    Engine::Tween::TweenAnimation* endTween = nullptr;
    CountingSound* sound = nullptr;
    UI::Effects::CardAnimator* card = nullptr;
    std::vector<bool> blocks;
};

} // namespace

TEST_F(CardAnimatorTest, AFlipPlaysTheFirstHalfThenTheSecondWithScrollingBlockedMeanwhile) {
    // With no test to wait for, the flip starts within this call: the sound and the block are
    // checked before a frame has passed.
    card->StartAnimation(nullptr, Blocker());
    EXPECT_EQ(sound->plays, 1);
    EXPECT_EQ(blocks, std::vector<bool>{true});

    Seconds(0.1, Dt);
    EXPECT_GT(FrontX(), 0.0f);
    EXPECT_EQ(BackX(), 0.0f) << "the second half waits for the first";
    // 0.3 seconds in, the first half (0.2) is complete and the second is about half way.
    Seconds(0.2, Dt);
    EXPECT_EQ(FrontX(), 10.0f);
    EXPECT_GT(BackX(), 0.0f);
    EXPECT_EQ(blocks, std::vector<bool>{true});
    // At 0.6 seconds both halves, 0.4 together, are over, and only now is scrolling released.
    Seconds(0.3, Dt);
    EXPECT_EQ(BackX(), 20.0f);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
}

TEST_F(CardAnimatorTest, TheFlipStartsInTheFrameOfTheFirstFalseAnswer) {
    int tests = 0;
    // A true answer means keep waiting. The counter answers true for calls 1 to 10 and false on
    // call 11.
    card->StartAnimation([&tests] { return ++tests <= 10; }, Blocker());
    EXPECT_EQ(tests, 1) << "the first test is in the frame of the start";
    // One test was made at the start, so nine more frames bring the count to 10, the last true
    // answer.
    for (int frame = 0; frame < 9; ++frame)
        scenario.Tick(Dt);
    EXPECT_EQ(tests, 10);
    EXPECT_FALSE(startTween->tween().IsPlaying());
    scenario.Tick(Dt);
    EXPECT_EQ(tests, 11);
    EXPECT_TRUE(startTween->tween().IsPlaying());
}

TEST_F(CardAnimatorTest, ForceSkipRewindsBothHalvesAndUnblocksScrollingOnTheNextFrame) {
    card->StartAnimation(nullptr, Blocker());
    Seconds(0.1, Dt);
    ASSERT_GT(FrontX(), 0.0f);

    card->ForceSkip();
    // The rewind shows at once, while the release of scrolling needs one more frame.
    EXPECT_EQ(FrontX(), 0.0f);
    EXPECT_EQ(BackX(), 0.0f);
    EXPECT_EQ(blocks, std::vector<bool>{true});
    scenario.Tick(Dt);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    // Longer than a whole flip of 0.4 seconds, so a half that was still running would have moved
    // its object by now.
    Seconds(0.5, Dt);
    EXPECT_EQ(FrontX(), 0.0f) << "no flip is left running";
    EXPECT_EQ(BackX(), 0.0f);
}

TEST_F(CardAnimatorTest, ForceSkipWithoutAFlipLeavesTheCardAsItIs) {
    // Both callbacks may be null: the flip then starts right away and reports no blocking.
    card->StartAnimation(nullptr, nullptr);
    Seconds(0.6, Dt);
    ASSERT_EQ(BackX(), 20.0f);
    // The flip ended at about 0.4 seconds, so there is nothing to skip and both objects keep their
    // end positions.
    card->ForceSkip();
    EXPECT_EQ(FrontX(), 10.0f);
    EXPECT_EQ(BackX(), 20.0f);
}
