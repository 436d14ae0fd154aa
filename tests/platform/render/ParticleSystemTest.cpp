/*
 * Checks the particle simulation frame by frame: emission by rate, burst and direct call, ageing,
 * the play states, and the bounds and colours derived from live particles. Most tests build a
 * system that is already playing, tick the world with a fixed step and compare the particle count
 * after each frame. Expected counts rest on one order: a frame ages the existing particles and
 * then adds new ones, which start at age zero. Settings changed after a system starts take effect
 * from the next frame or emission.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Color;
using Engine::Vector3;
using Engine::Render::ParticleSystem;
using Engine::Render::ParticleSystemStopBehavior;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A playing system emitting `rate` per second with particles of `lifetime`, at rest.
    ParticleSystem* Make(double rate, double lifetime, bool loop = true, double duration = 5.0) {
        auto* system = Engine::SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        auto& main = system->main();
        main.playOnAwake = false;
        main.loop = loop;
        main.duration = duration;
        main.startLifetime = lifetime;
        main.startSpeed = 0.0;
        system->emission().rateOverTime = rate;
        system->Play();
        return system;
    }
    // Records the count after each frame, not just the last, so that a particle born or dying one
    // frame off shows up. The world keeps its state between calls, so successive calls continue
    // the same run.
    std::vector<int> Counts(ParticleSystem* system, double dt, int frames) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            world.Tick(dt);
            counts.push_back(system->particleCount());
        }
        return counts;
    }
    Halvo::Testing::TestWorld world;
};

// A particle emitted in a frame is first aged in the next. At 10 per second and 0.1 s frames one
// appears each frame; the first reaches its 0.5 s in frame six, just as the sixth is emitted, so
// the count holds at 5.
TEST_F(ParticleSystemTest, CountRisesByRateTimesFrameAndLevelsAtRateTimesLifetime) {
    struct Case {
        double rate, lifetime, dt;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {10.0, 0.5, 0.1, {1, 2, 3, 4, 5, 5, 5}},
        {25.0, 0.2, 0.02, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5}}, // half a particle a frame
        {100.0, 0.05, 0.02, {2, 4, 6, 6, 6}},                       // a 0.05 s particle is there at three frame ends
        {30.0, 1.0, 1.0 / 30.0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " lifetime " << c.lifetime << " dt " << c.dt);
        ParticleSystem* system = Make(c.rate, c.lifetime);
        EXPECT_EQ(Counts(system, c.dt, static_cast<int>(c.counts.size())), c.counts);
        // Removes the system before the next case, or it would go on simulating through the other
        // cases' ticks.
        Engine::Object::DestroyImmediate(&system->sceneObject());
    }
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationAndStopsWhenItsLastParticleDies) {
    ParticleSystem* system = Make(10.0, 0.5, false, 1.0);
    EXPECT_EQ(Counts(system, 0.1, 10), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5}));
    // Emission ends with the 1 s duration, but the system still counts as playing while the five
    // remaining particles live. It becomes stopped in the frame where the last one dies.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(Counts(system, 0.1, 5), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsEmittingAcrossCycles) {
    ParticleSystem* system = Make(10.0, 0.3, true, 0.5);
    Counts(system, 0.1, 20);
    // Three is rate times lifetime, 10 * 0.3, the same as without cycles, so wrapping to a new
    // cycle neither skips an emission nor adds one.
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_NEAR(system->time(), 0.0, 1e-9); // 2 s is four whole cycles
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesPlayOutAndStopWithClearRemovesThem) {
    ParticleSystem* system = Make(10.0, 0.5);
    Counts(system, 0.1, 5);
    // Stopping rewinds the time to 0 at once and reports stopped, yet the particles keep ageing on
    // their own: five are left and one expires each frame.
    system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->time(), 0.0);
    EXPECT_EQ(Counts(system, 0.1, 5), (std::vector<int>{4, 3, 2, 1, 0}));

    system->Play();
    Counts(system, 0.1, 3);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    // Ticking on after the clear shows that emission has stopped too, not just that the list was
    // emptied.
    EXPECT_EQ(Counts(system, 0.1, 2), (std::vector<int>{0, 0}));
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayResumesWhereItWas) {
    ParticleSystem* system = Make(10.0, 1.0);
    Counts(system, 0.1, 3);
    const double remaining = system->particles().front().remainingLifetime;
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(Counts(system, 0.1, 4), (std::vector<int>{3, 3, 3, 3}));
    // Compared exactly, since a paused particle must not be touched at all.
    EXPECT_EQ(system->particles().front().remainingLifetime, remaining);
    system->Play();
    EXPECT_EQ(Counts(system, 0.1, 1), (std::vector<int>{4}));
    // Three frames before the pause and one after make 0.4 s; the four paused frames add nothing.
    EXPECT_NEAR(system->time(), 0.4, 1e-9);
}

TEST_F(ParticleSystemTest, BurstsEmitAtTheirTimesEachCycleAndMaxParticlesCaps) {
    // With no rate and a 10 s lifetime nothing dies during the test, so each count is the total
    // the bursts have emitted so far.
    ParticleSystem* system = Make(0.0, 10.0, true, 1.0);
    system->emission().bursts = {{0.0, 5, 1, 0.01}, {0.25, 2, 3, 0.1}}; // 2 at 0.25, 0.35 and 0.45
    // A burst belongs to the frame whose span contains its time. The third frame covers 0.2 to 0.3
    // s, so the burst at 0.25 lifts the count from 5 to 7 there.
    EXPECT_EQ(Counts(system, 0.1, 10), (std::vector<int>{5, 5, 7, 9, 11, 11, 11, 11, 11, 11}));
    EXPECT_EQ(Counts(system, 0.1, 1), (std::vector<int>{16})); // the next cycle's burst at 0
    system->main().maxParticles = 18;
    // The cap leaves room for just one more pair: 16 + 2 = 18 at 0.25 in this cycle, and the
    // repeats at 0.35 and 0.45 add nothing until particles die.
    EXPECT_EQ(Counts(system, 0.1, 5), (std::vector<int>{16, 18, 18, 18, 18}));
}

TEST_F(ParticleSystemTest, EmitAddsParticlesWhenStoppedAndTheyAgeAndMove) {
    auto* system = Engine::SceneObject::Create("fx")->AddComponent<ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().startLifetime = 1.0;
    system->main().startSpeed = 2.0;
    system->transform().SetPosition({1.0f, 1.0f, 0.0f});
    // A frame with nothing emitted confirms that the system really is idle before Emit is called.
    world.Tick(0.1);
    EXPECT_EQ(system->particleCount(), 0);

    system->Emit(3);
    // Emit doesn't start the system. Its particles live and move while it stays stopped, which is
    // why IsAlive and isPlaying are separate questions.
    EXPECT_TRUE(system->isStopped());
    EXPECT_TRUE(system->IsAlive());
    world.Tick(0.25);
    ASSERT_EQ(system->particleCount(), 3);
    const auto& particle = system->particles().front();
    // The particle starts at the system's position, so y goes from 1 to 1 + 2 * 0.25 = 1.5.
    EXPECT_EQ(particle.position, (Engine::Vector3{1.0f, 1.5f, 0.0f})); // up at 2 units per second
    EXPECT_NEAR(particle.remainingLifetime, 0.75, 1e-9);
}

// A new system plays on awake unless told otherwise, but only once a frame runs, which leaves time
// to set it up after AddComponent.
TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtTheFirstFrameAndScaledOrUnscaledTimeDrivesIt) {
    auto* awake = Engine::SceneObject::Create("awake")->AddComponent<ParticleSystem>();
    awake->main().startLifetime = 10.0;
    awake->emission().rateOverTime = 10.0;
    auto* unscaled = Engine::SceneObject::Create("unscaled")->AddComponent<ParticleSystem>();
    unscaled->main().useUnscaledTime = true;
    unscaled->main().startLifetime = 10.0;
    unscaled->emission().rateOverTime = 10.0;
    auto* off = Engine::SceneObject::Create("off")->AddComponent<ParticleSystem>();
    off->main().playOnAwake = false;
    EXPECT_FALSE(awake->isPlaying());

    Engine::Time::SetTimeScale(0.5);
    // Five frames of 0.2 s are 1 s of real time and, at scale 0.5, 0.5 s of game time. At 10 per
    // second that gives 10 particles for the unscaled system and 5 for the other.
    world.Tick(0.2, 5);
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    EXPECT_EQ(awake->particleCount(), 5);     // 0.5 s of game time
    EXPECT_EQ(unscaled->particleCount(), 10); // 1 s of real time

    // Deactivating the object stops the system and removes its particles at once, without waiting
    // for a frame.
    awake->sceneObject().SetActive(false);
    EXPECT_EQ(awake->particleCount(), 0);
    EXPECT_TRUE(awake->isStopped());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystemsUnlessAskedNot) {
    ParticleSystem* parent = Make(10.0, 5.0);
    auto* childObject = Engine::SceneObject::Create("child", &parent->sceneObject());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->main().playOnAwake = false;
    // Make started the parent before the child existed, so it is stopped and played again to let
    // Play reach the child.
    parent->Stop();
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    world.Tick(0.1, 3);
    // False limits the call to the parent. The child keeps the three particles it emitted at its
    // default rate.
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 3);
    // With true the question covers the children, so an empty hierarchy is reported only after the
    // last call has cleared both.
    EXPECT_TRUE(parent->IsAlive(true));
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive(true));
}

// The gradient is read at the particle's age as a share of its lifetime and multiplied into the
// start colour. At 0.25 of 1 s the gradient is (0.75, 1, 0.75) with alpha 0.75; times the start
// colour (1, 0.5, 1) that gives (0.75, 0.5, 0.75).
TEST_F(ParticleSystemTest, ColourOverLifetimeTintsTheStartColourByAge) {
    ParticleSystem* system = Make(0.0, 1.0);
    system->main().startColor = Engine::Color{1.0f, 0.5f, 1.0f, 1.0f};
    system->colorOverLifetime().enabled = true;
    system->colorOverLifetime().color = Engine::Render::Gradient(
        {{Engine::Color{1, 1, 1, 0}, 0.0f}, {Engine::Color{0, 1, 0, 0}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    system->Emit(1);
    world.Tick(0.25);
    const Engine::Color color = system->GetCurrentColor(system->particles().front());
    EXPECT_NEAR(color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(color.b, 0.75f, 1e-5f);
    EXPECT_NEAR(color.a, 0.75f, 1e-5f);
}

TEST_F(ParticleSystemTest, ParticlesReadAndWriteBackThroughABuffer) {
    ParticleSystem* system = Make(0.0, 1.0);
    system->Emit(4);
    // Sized to maxParticles, so the buffer can hold whatever is alive. GetParticles returns how
    // many entries it filled, and only those are written back; passing the whole buffer would hand
    // over unused entries as particles.
    std::vector<Engine::Render::Particle> buffer(static_cast<std::size_t>(system->main().maxParticles));
    const int n = system->GetParticles(buffer);
    ASSERT_EQ(n, 4);
    buffer[0].position = {5.0f, 0.0f, 0.0f};
    // A particle written back with no lifetime left is removed by the next frame's ageing, taking
    // the count from 4 to 3.
    buffer[1].remainingLifetime = 0.0;
    system->SetParticles(std::span(buffer).first(static_cast<std::size_t>(n)));
    EXPECT_EQ(system->particles()[0].position, (Engine::Vector3{5.0f, 0.0f, 0.0f}));
    world.Tick(0.1);
    EXPECT_EQ(system->particleCount(), 3);

    std::vector<Engine::Render::Particle> small(2);
    // A buffer that is too small is filled as far as it goes, and the return value is the number
    // copied, not the number alive.
    EXPECT_EQ(system->GetParticles(small), 2);
}

TEST_F(ParticleSystemTest, TheRendererAddedBesideItBoundsTheParticles) {
    ParticleSystem* system = Make(0.0, 1.0);
    auto* renderer = system->GetComponent<Engine::Render::ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Without particles there is nothing to enclose, so the box has no size.
    EXPECT_EQ(renderer->bounds().size(), Engine::Vector3::zero());
    system->main().startSize = 2.0;
    system->Emit(1);
    auto particles = std::vector<Engine::Render::Particle>(system->particles().begin(), system->particles().end());
    particles[0].position = {4.0f, 0.0f, 0.0f};
    system->SetParticles(particles);
    // Emitted after the write-back, so this particle stays at the origin while the other sits at x
    // = 4. Each reaches half its size of 2 to every side, so x runs from 0 - 1 to 4 + 1.
    system->Emit(1);
    EXPECT_EQ(renderer->bounds().min(), (Engine::Vector3{-1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(renderer->bounds().max(), (Engine::Vector3{5.0f, 1.0f, 1.0f}));
}

// Each call builds a new system, seeds it while stopped and collects five random lifetimes between
// 1 and 3. Equal seeds must repeat the whole sequence, and another seed must change it.
TEST_F(ParticleSystemTest, TwoConstantSettingsRepeatForTheSameSeed) {
    auto lifetimes = [&](std::uint32_t seed) {
        ParticleSystem* system = Make(0.0, 1.0);
        // Make has already started the system, so it is stopped before the seed is set and then
        // played from the beginning.
        system->Stop();
        system->main().startLifetime = Engine::Render::MinMaxCurve(1.0, 3.0);
        system->SetRandomSeed(seed);
        system->Play();
        system->Emit(5);
        std::vector<double> values;
        for (const auto& p : system->particles()) {
            EXPECT_GE(p.startLifetime, 1.0);
            EXPECT_LE(p.startLifetime, 3.0);
            // Copied out as plain numbers, because the system and its particles are destroyed
            // before the function returns.
            values.push_back(p.startLifetime);
        }
        Engine::Object::DestroyImmediate(&system->sceneObject());
        return values;
    };
    EXPECT_EQ(lifetimes(7), lifetimes(7));
    EXPECT_NE(lifetimes(7), lifetimes(8));
}

TEST_F(ParticleSystemTest, PlayWithoutADurationIsAProgrammingError) {
    ParticleSystem* system = Make(1.0, 1.0);
    // The system has to be stopped first, so that the next Play is a real start and checks the
    // duration.
    system->Stop();
    system->main().duration = 0.0;
    EXPECT_THROW(system->Play(), std::logic_error);
}

} // namespace
