/*
 * Checks that a particle system described in a template file is built with its modules, plays by
 * itself and is drawn by the renderer settings from the same file. Each test places a template,
 * ticks the world so that the system can start, and then inspects the components and the captured
 * log. Material checks depend on order, since asking a renderer for its own material replaces the
 * shared one.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Registration.h"
#include "platform/runtime/Log.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::Render::ParticleSystem;
using Engine::Render::ParticleSystemRenderer;
using Halvo::Testing::PlaceTemplate;

class ParticleSystemFileTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the log capture is already listening while
    // types are registered. GoogleTest builds a new fixture for each test, so registration has to
    // tolerate being repeated.
    ParticleSystemFileTest() { Engine::Render::RegisterTypes(); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

// A one-second burst of sparks fading from red, drawn on the "Effects" layer.
const char* const Sparks = R"(
  {"type": "ParticleSystem", "fields": {
     "main": {"duration": 1, "loop": false, "startLifetime": [0.5, 0.5], "startSpeed": 0, "startSize": 2,
              "startColor": [1, 0, 0, 1], "maxParticles": 8},
     "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]},
     "colorOverLifetime": {"enabled": true, "color": {"colorKeys": [{"color": [1, 1, 1, 1], "time": 0}],
                                                     "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}}},
  {"type": "ParticleSystemRenderer", "fields": {"sortingLayer": "Effects", "sortingOrder": 3,
                                                "materials": [{"name": "Spark", "shader": "Particles/Additive"}]}})";

TEST_F(ParticleSystemFileTest, ASystemFromATemplatePlaysOnAwakeWithTheFilesModules) {
    Engine::SceneObject* sparks = PlaceTemplate("Fx/Sparks", Sparks);
    ASSERT_NE(sparks, nullptr) << ::testing::PrintToString(log.Messages());
    auto* system = sparks->GetComponent<ParticleSystem>();
    // The system doesn't play until a frame has run, so the first tick both starts it and emits
    // the burst.
    world.Tick(0.1);
    EXPECT_TRUE(system->isPlaying());
    ASSERT_EQ(system->particleCount(), 5) << "the file's burst, with no rate";
    const auto& spark = system->particles()[0];
    EXPECT_EQ(spark.startSize, 2.0f);
    EXPECT_DOUBLE_EQ(spark.startLifetime, 0.5);
    world.Tick(0.25);
    // Particles aren't aged in the frame that emits them. After the second tick they are 0.25 s
    // into a 0.5 s lifetime, so alpha has fallen from 1 to 0.5.
    EXPECT_NEAR(system->GetCurrentColor(system->particles()[0]).a, 0.5f, 1e-4f) << "faded by colour over lifetime";
    // Three frames of 0.5 s go well past both the 1 s duration and the last particle's death.
    world.Tick(0.5, 3);
    EXPECT_FALSE(system->IsAlive()) << "not looping: done after its duration";

    auto* renderer = sparks->GetComponent<ParticleSystemRenderer>();
    // A particle system brings its own renderer, so the file's renderer entry has to configure
    // that one instead of adding a second.
    EXPECT_EQ(sparks->GetComponents<ParticleSystemRenderer>().size(), 1u) << "the system's own renderer is the file's";
    EXPECT_EQ(renderer->sortingLayerName(), "Effects");
    EXPECT_EQ(renderer->sortingOrder(), 3);
    // The shared material is read first, because the material() call below swaps in an instance
    // with a changed name.
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "Particles/Additive");
    EXPECT_EQ(renderer->material()->name(), "Spark (Instance)");

    auto* clone = Engine::Object::Instantiate(sparks)->GetComponent<ParticleSystemRenderer>();
    // Read before the clone's material() for the same reason: afterwards the slot would hold the
    // clone's own copy.
    EXPECT_EQ(clone->sharedMaterial()->name(), "Spark (Instance)") << "a clone shares the material it was cloned with";
    EXPECT_NE(clone->material(), renderer->material()) << "and makes its own on first use";
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, ""));
}

// Calling Play with a duration of 0 throws, but a value from a file must not stop the frame. The
// object is still created, the system stays stopped and the reason goes to the log.
TEST_F(ParticleSystemFileTest, ASystemThatCantPlayIsLoggedInsteadOfThrowing) {
    Engine::SceneObject* broken =
        PlaceTemplate("Fx/Broken", R"({"type": "ParticleSystem", "fields": {"main": {"duration": 0}}})");
    ASSERT_NE(broken, nullptr);
    world.Tick();
    EXPECT_FALSE(broken->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "doesn't play on awake: its duration of 0"));
}

} // namespace
