/*
 * Samples a BlinkEffect frame by frame and checks the length of its pauses and the way a blink
 * changes scale, alpha and rotation. The fixture sets a half-second blink that grows linearly to
 * scale 2 and turns 30 degrees; each test then picks the pause bounds before it calls Play. Watch
 * turns the sampled scale into a list of blinks, from which the tests measure pauses as the next
 * start minus the previous end.
 */
#include "ui/effects/BlinkEffect.h"

#include "EffectsTestSupport.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"

#include <vector>

using namespace EffectsTest;

namespace {

constexpr double Dt = 0.02;
// A wait ends at the first frame past it, and the highlight is seen a frame after it moves.
constexpr double Slack = 4 * Dt;

// Both times count from the call of Watch. Until full scale has been seen, end equals start.
struct Blink {
    double start;
    double end;
};

class BlinkEffectTest : public ::EffectsTest::EffectsTest {
protected:
    BlinkEffectTest() {
        // Pauses are drawn at random, so a fixed seed makes each run see the same ones.
        Runtime::Random::Shared().InitState(7);
        auto* object = Asleep("highlight");
        image = object->AddComponent<Engine::UI::Image>();
        effect = object->AddComponent<UI::Effects::BlinkEffect>();
        effect->SetImage(image);
        effect->SetDuration(0.5f);
        effect->SetToScale(2.0f);
        effect->SetToRotation(30.0f);
        effect->SetCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        Wake(object);
        scenario.Tick(Dt);
    }

    void Timeouts(float min, float max) { effect->SetTimeouts(min, max); }

    // Runs `seconds` and returns the blinks seen, in seconds from the call: a blink starts when the highlight
    // leaves its rest (scale 1, or the full scale of the last blink, back to 1) and ends at full scale.
    std::vector<Blink> Watch(double seconds) {
        std::vector<Blink> blinks;
        bool inBlink = false;
        float last = image->transform().localScale().x;
        // The half step absorbs the rounding error of the repeated addition, so the frame count is
        // exact: Watch(1.0) runs 50 ticks, up to t of about 1.0 against a bound of 1.01.
        for (double t = Dt; t < seconds + Dt / 2; t += Dt) {
            scenario.Tick(Dt);
            const float scale = image->transform().localScale().x;
            // The first part catches a drop from the full scale of the last blink, such as 2.0 to
            // 1.04; the second a rise from rest, such as 1.0 to 1.04. Growth within a blink, 1.04
            // to 1.08, matches neither, so a blink is counted once.
            const bool started = scale < last - 1e-4f || (last <= 1.0001f && scale > 1.0001f);
            if (started) {
                blinks.push_back({t, t});
                inBlink = true;
            }
            if (inBlink && scale >= 2.0f - 1e-4f) {
                blinks.back().end = t;
                inBlink = false;
            }
            last = scale;
        }
        return blinks;
    }

    Engine::UI::Image* image = nullptr;
    UI::Effects::BlinkEffect* effect = nullptr;
};

} // namespace

TEST_F(BlinkEffectTest, TheFirstBlinkComesWithinTheMaximumAndLaterOnesAfterPausesWithinTheBounds) {
    Timeouts(2.0f, 5.0f);
    effect->Play();
    const auto blinks = Watch(40.0);

    // Even with the longest pauses, six blinks take about 6 * (5 + 0.5) = 33 seconds, which fits
    // in the 40 watched.
    ASSERT_GE(blinks.size(), 6u);
    // Only the upper bound holds for the first blink, which may come sooner than the minimum
    // pause.
    EXPECT_LE(blinks.front().start, 5.0 + Slack);
    for (std::size_t i = 1; i < blinks.size(); ++i) {
        const double pause = blinks[i].start - blinks[i - 1].end;
        EXPECT_GE(pause, 2.0 - Slack) << "blink " << i;
        EXPECT_LE(pause, 5.0 + Slack) << "blink " << i;
    }
    for (const Blink& blink : blinks)
        EXPECT_NEAR(blink.end - blink.start, 0.5, Slack);
}

TEST_F(BlinkEffectTest, ABlinkGrowsFadesInAndTurnsAboutTheScreenAxis) {
    Timeouts(0.0f, 0.0f);
    auto color = image->color();
    // Starts transparent so that a rising alpha shows the fade.
    image->SetColor(color.WithAlpha(0.0f));
    effect->Play();
    // 13 frames are 0.26 of the 0.5 seconds. On the linear curve that is scale 1.52 and about 15.6
    // degrees, and the loose bounds below leave room for a few frames of delay.
    scenario.Tick(Dt, 13);

    EXPECT_GT(image->transform().localScale().x, 1.3f) << "half way through";
    EXPECT_LT(image->transform().localScale().x, 2.0f);
    EXPECT_GT(image->color().a, 0.3f);
    EXPECT_LT(image->color().a, 1.0f);
    const auto angles = image->transform().localEulerAngles();
    EXPECT_GT(angles.z, 10.0f);
    EXPECT_LT(angles.z, 30.0f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
}

TEST_F(BlinkEffectTest, StopEndsTheBlinkingAndPlayStartsAgainFromAFirstPause) {
    Timeouts(3.0f, 3.0f);
    effect->Play();
    auto blinks = Watch(10.0);
    ASSERT_GE(blinks.size(), 3u);
    EXPECT_NEAR(blinks[2].start - blinks[1].end, 3.0, Slack) << "equal bounds: every later pause is exact";

    effect->Stop();
    Watch(1.0); // a blink under way may finish
    EXPECT_TRUE(Watch(10.0).empty());

    effect->Play();
    blinks = Watch(10.0);
    ASSERT_GE(blinks.size(), 2u);
    EXPECT_LE(blinks.front().start, 3.0 + Slack);
    EXPECT_NEAR(blinks[1].start - blinks[0].end, 3.0, Slack);
}
