/*
 * Tests how the animation event processor runs named actions and plays sounds by index. The base
 * fixture supplies a processor and a counting delegate; the sound fixture adds two models and a
 * recording manager with a pool of two sources. The tests then compare what the manager recorded
 * with the calls made on the processor, including calls with a bad index or with no manager left.
 */
#include "core/adapters/AnimationEventProcessor.h"
#include "core/adapters/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A sound manager that records its calls and hands out sources from a fixed pool, round and round.
class RecordingSoundManager final : public Engine::Component, public Sound::SoundManager {
public:
    // Makes this the manager that Sound::SoundManager::Instance() finds, so the processor reaches
    // it without being handed it.
    RecordingSoundManager() { SetInstance(this); }

    Engine::Audio::AudioSource* PlaySound(Engine::Vector3, const Sound::SoundModel* soundModel, bool looped) override {
        // Recorded before the pool is looked at, so a play counts even when no source is returned.
        plays.push_back({soundModel, looped});
        if (pool.empty())
            return nullptr;
        // The play just added is in the size, hence the minus one. With sources a and b, three
        // plays return a, b, a.
        return pool[(plays.size() - 1) % pool.size()];
    }
    void Release(Engine::Audio::AudioSource* audioSource) override { released.push_back(audioSource); }

    struct Play {
        const Sound::SoundModel* model;
        bool looped;
    };
    std::vector<Play> plays;
    std::vector<Engine::Audio::AudioSource*> pool;
    std::vector<Engine::Audio::AudioSource*> released;
};

class AnimationEventProcessorTest : public ::testing::Test {
protected:
    // Declared first so that the world exists before the processor's scene object is created, and
    // outlives the other members.
    Halvo::Testing::TestWorld world;
    Utils::AnimationEventProcessor* processor =
        Engine::SceneObject::Create("Hero")->AddComponent<Utils::AnimationEventProcessor>();
    int spins = 0;
    // Kept as a member so that the tests add and remove the same delegate.
    Runtime::Delegate<void()> spin = [this] { ++spins; };
};

// Two registrations less one leave a single action, so the first event counts to 1. After the
// second removal the event finds nothing and the count stays at 1.
TEST_F(AnimationEventProcessorTest, EachRemoveTakesOneRegistrationAndTheLastTakesTheName) {
    processor->AddEvent("Spin", spin);
    processor->AddEvent("Spin", spin);
    processor->RemoveEvent("Spin", spin);
    processor->ProcessEvent("Spin");
    EXPECT_EQ(spins, 1);
    processor->RemoveEvent("Spin", spin);
    processor->ProcessEvent("Spin");
    EXPECT_EQ(spins, 1);
    processor->RemoveEvent("Spin", spin); // nothing left to remove
}

TEST_F(AnimationEventProcessorTest, ActionsRunInRegistrationOrderAndUnknownNamesDoNothing) {
    std::vector<std::string> order;
    processor->AddEvent("Hit", [&] { order.push_back("flash"); });
    processor->AddEvent("Hit", [&] { order.push_back("shake"); });
    processor->AddEvent("Step", spin);
    processor->ProcessEvent("Missing");
    // The clip's event names the method to call, and its string parameter carries the name of the
    // registered event.
    Engine::AnimationEvent event;
    event.functionName = "ProcessEvent";
    event.stringParameter = "Hit";
    EXPECT_TRUE(processor->ReceiveAnimationEvent(event)); // as an animation clip sends it
    EXPECT_EQ(order, (std::vector<std::string>{"flash", "shake"}));
    EXPECT_EQ(spins, 0);
}

class AnimationEventSoundsTest : public AnimationEventProcessorTest {
protected:
    // Runs after the base fixture's members are built, so the processor is ready to take the
    // models: index 0 plays once, index 1 loops.
    void SetUp() override {
        manager = Engine::SceneObject::Create("Sound")->AddComponent<RecordingSoundManager>();
        for (const char* name : {"a", "b"})
            manager->pool.push_back(Engine::SceneObject::Create(name)->AddComponent<Engine::Audio::AudioSource>());
        looping->Loop = true;
        processor->SetSoundModels({once, looping});
    }

    RecordingSoundManager* manager = nullptr;
    std::shared_ptr<Sound::SoundModel> once = std::make_shared<Sound::SoundModel>();
    std::shared_ptr<Sound::SoundModel> looping = std::make_shared<Sound::SoundModel>();
};

// The indices are played in reverse, so a processor that simply took the models in turn would
// fail.
TEST_F(AnimationEventSoundsTest, PlaySoundPlaysTheModelAtTheIndexLoopingAsItSays) {
    processor->PlaySound(1);
    processor->PlaySound(0);
    ASSERT_EQ(manager->plays.size(), 2u);
    EXPECT_EQ(manager->plays[0].model, looping.get());
    EXPECT_TRUE(manager->plays[0].looped);
    EXPECT_EQ(manager->plays[1].model, once.get());
    EXPECT_FALSE(manager->plays[1].looped);
}

// With two models, 2 is the first index past the end and -1 lies just before the start.
TEST_F(AnimationEventSoundsTest, IndexOutOfRangeOrNoManagerPlaysNothing) {
    processor->PlaySound(2);
    processor->PlaySound(-1);
    EXPECT_TRUE(manager->plays.empty());
    Engine::Object::DestroyImmediate(manager);
    // The component is destroyed, so the fixture's pointer must not be used again.
    manager = nullptr;
    EXPECT_EQ(Sound::SoundManager::Instance(), nullptr);
    EXPECT_NO_THROW(processor->PlaySound(0));
    EXPECT_NO_THROW(processor->StopAllSounds());
}

// Three plays use just two sources, because the pool comes round to a again. The release list must
// hold a and b once each, in the order they started, and a second stop must add nothing.
TEST_F(AnimationEventSoundsTest, StopAllSoundsReleasesEachStartedSourceOnce) {
    for (int index : {0, 1, 0})
        processor->PlaySound(index); // sources a, b, a
    processor->StopAllSounds();
    EXPECT_EQ(manager->released, (std::vector<Engine::Audio::AudioSource*>{manager->pool[0], manager->pool[1]}));
    processor->StopAllSounds();
    EXPECT_EQ(manager->released.size(), 2u);
}

} // namespace
