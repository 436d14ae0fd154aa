/*
 * Places particles by hand in a flight's system and checks where a frame of the scenario moves
 * them. A test starts the flight with PlayWithParams, then sets the particles, then ticks, since
 * the pull happens in the frame and not in the call. Further tests follow a flight from start to
 * end through its activators, position, sound and material, and start one through a trigger.
 */
#include "ui/effects/MoveParticlesToTarget.h"
#include "ui/effects/TakeResourcesTrigger.h"

#include "EffectsTestSupport.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystemRenderer.h"

#include <memory>
#include <vector>

using namespace EffectsTest;
using UI::Effects::MoveParticlesToTarget;

namespace {

// A flight whose system emits nothing by itself: the tests place the particles. The target is 100 units right.
class MoveParticlesToTargetTest : public ::EffectsTest::EffectsTest {
protected:
    // Everything is built under an inactive object, so the systems have playOnAwake off and the
    // flight has its systems, material and curve before Wake. The flight rests at (-5, -5, 0),
    // apart from the source at (3, 4, 0), so a test can tell a start at the source from a return
    // home.
    MoveParticlesToTargetTest() {
        auto* object = Asleep("flight");
        object->transform().SetPosition({-5.0f, -5.0f, 0.0f});
        auto* systemObject = Engine::SceneObject::Create("resources", object);
        system = Silent(*systemObject);
        renderer = systemObject->AddComponent<Engine::Render::ParticleSystemRenderer>();
        background = Silent(*Engine::SceneObject::Create("background", object));
        sound = object->AddComponent<CountingSound>();
        flight = object->AddComponent<MoveParticlesToTarget>();
        flight->SetParticleSystems(system, background);
        material = std::make_shared<Engine::Render::Material>("particles", "coins");
        flight->SetResourceMaterial(material);
        flight->SetBlendCurve(Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f));
        Wake(object);
        from = &Engine::SceneObject::Create("from")->transform();
        from->SetPosition({3.0f, 4.0f, 0.0f});
        target = &Engine::SceneObject::Create("target")->transform();
        target->SetPosition({100.0f, 0.0f, 0.0f});
        scenario.Tick();
    }

    // With no emission and no start speed, particles and their movement come from the test and the
    // flight alone. The duration of 1 s without looping sets when a flight with no particles is
    // over.
    static Engine::Render::ParticleSystem* Silent(Engine::SceneObject& object) {
        auto* silent = object.AddComponent<Engine::Render::ParticleSystem>();
        silent->main().playOnAwake = false;
        silent->main().startLifetime = 2.0;
        silent->main().startSpeed = 0.0;
        silent->main().duration = 1.0;
        silent->main().loop = false;
        silent->emission().rateOverTime = 0.0;
        return silent;
    }
    // One particle at the origin with half its life left.
    void PlaceParticle() {
        Engine::Render::Particle particle;
        particle.startLifetime = 2.0;
        particle.remainingLifetime = 1.0;
        system->SetParticles(std::vector<Engine::Render::Particle>{particle});
    }
    // Reads the first particle, so the system must hold at least one; the test asserts the count
    // before calling it.
    float ParticleX() const { return system->particles().front().position.x; }

    Engine::Render::ParticleSystem* system = nullptr;
    Engine::Render::ParticleSystem* background = nullptr;
    Engine::Render::ParticleSystemRenderer* renderer = nullptr;
    CountingSound* sound = nullptr;
    MoveParticlesToTarget* flight = nullptr;
    std::shared_ptr<Engine::Render::Material> material;
    Engine::Transform* from = nullptr;
    Engine::Transform* target = nullptr;
};

} // namespace

// The particle starts at x 0 and the target is at 100, so the expected x is 100 times the curve's
// value held within 0 and 1: 0.25 gives 25, 1.5 gives 100 and -0.5 gives 0. A constant curve keeps
// the particle's age out of the result.
TEST_F(MoveParticlesToTargetTest, EachFramePullsAParticleByTheCurveClampedToWhole) {
    struct Case {
        float curve;
        float x;
    };
    for (const Case& c : {Case{0.25f, 25.0f}, Case{1.5f, 100.0f}, Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}}) {
        flight->SetBlendCurve(Engine::AnimationCurve::Constant(0.0f, 1.0f, c.curve));
        flight->PlayWithParams(*from, *target, nullptr);
        PlaceParticle();
        // Just one tick, because the pull is applied per frame and a second one would carry the
        // particle further.
        scenario.Tick();
        ASSERT_EQ(system->particleCount(), 1);
        EXPECT_NEAR(ParticleX(), c.x, 1e-3f) << "curve " << c.curve;
    }
}

TEST_F(MoveParticlesToTargetTest, TheProgressIsTheShareOfLifeSpent) {
    // Zero pull until half the life is spent, full pull after.
    flight->SetBlendCurve(Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.49f, 0.0f, 0.0f, 0.0f}, {0.51f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    flight->PlayWithParams(*from, *target, nullptr);
    // The young particle has spent (2 - 1.5) / 2 = 0.25 of its life and the old one (2 - 0.5) / 2
    // = 0.75. They lie on either side of the curve's step at about 0.5, so using the share left
    // instead would swap the two results.
    Engine::Render::Particle young;
    young.startLifetime = 2.0;
    young.remainingLifetime = 1.5;
    Engine::Render::Particle old = young;
    old.remainingLifetime = 0.5;
    system->SetParticles(std::vector<Engine::Render::Particle>{young, old});
    scenario.Tick();
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_NEAR(system->particles()[0].position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(system->particles()[1].position.x, 100.0f, 1e-3f);
}

TEST_F(MoveParticlesToTargetTest, AFlightStartsAtTheSourceAndTellsTheActivatorsAroundIt) {
    // Keeps the activator's calls in order, so comparing the whole vector also catches a repeated
    // or missing call.
    std::vector<bool> told;
    flight->RegisterActivator([&told](bool on) { told.push_back(on); });
    auto texture = std::make_shared<Engine::Render::Texture2D>("gold", 8, 8);

    flight->PlayWithParams(*from, *target, texture);
    // No tick comes before these checks: the start has to take effect within PlayWithParams
    // itself.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(flight->transform().position(), (Engine::Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(background->isPlaying());
    EXPECT_EQ(sound->plays, 1);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), material) << "the renderer draws a copy";
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), texture);
    // The texture goes to the renderer's copy, so the material handed to the flight must still
    // have none.
    EXPECT_EQ(material->mainTexture(), nullptr);

    Seconds(1.1); // the system's duration, with no particles left
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(flight->transform().position(), (Engine::Vector3{-5.0f, -5.0f, 0.0f})) << "back where it was";
}

TEST_F(MoveParticlesToTargetTest, TheTriggerFliesFromItsOwnPlace) {
    auto* trigger = Engine::SceneObject::Create("button")->AddComponent<UI::Effects::TakeResourcesTrigger>();
    // Differs from the fixture's source at (3, 4, 0), so the flight's position shows whose place
    // was used.
    trigger->transform().SetPosition({7.0f, 8.0f, 0.0f});
    trigger->SetEffect(flight);
    trigger->SetTarget(target);
    trigger->Play();
    EXPECT_EQ(flight->transform().position(), (Engine::Vector3{7.0f, 8.0f, 0.0f}));
    EXPECT_TRUE(system->isPlaying());
}
