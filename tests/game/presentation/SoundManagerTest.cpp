/*
 * Exercises the pooled sound player: how it hands out sources, takes them back, sets them up from
 * a model, pauses them and forgets them. Each test gets a new player from SoundWorld, asks it for
 * sources with PlaySound or CaptureAudioSources, and reads pooledCount and freeCount to see where
 * the sources went. Time passes only through world.Tick, which is how one-shots reach the end of
 * their clips.
 */
#include "game/presentation/SoundManagerComponent.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "tests/game/presentation/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace Sound {
namespace {

using Engine::Audio::AudioSource;
using Testing::Model;

class SoundManagerTest : public ::testing::Test, protected Testing::SoundWorld {
protected:
    // The time scale is static, and the pause test sets it to 0; without this reset later tests
    // would run with game time stopped.
    void TearDown() override { Engine::Time::SetTimeScale(1.0); }

    // Holds every source of the pool with looping plays.
    std::vector<AudioSource*> Fill() {
        std::vector<AudioSource*> held;
        // 25 is the pool's limit, so a full pool is left behind. Looping plays do not end by
        // themselves, so ticks cannot free a source. A refused request would leave a null in the
        // list, which the callers check for.
        for (int i = 0; i < 25; ++i)
            held.push_back(sounds->PlaySound({}, model.get(), true));
        return held;
    }

    // Kept by the fixture because the player is handed only the raw pointer.
    std::shared_ptr<SoundModel> model = Model(3);
};

TEST_F(SoundManagerTest, ThePoolHandsOutAtMost25SourcesAndReusesTheLastReleasedFirst) {
    const std::vector<AudioSource*> held = Fill();
    EXPECT_EQ(std::set<AudioSource*>(held.begin(), held.end()).size(), 25u);
    // The set alone is not enough: 24 sources and one null would also give 25 distinct entries.
    EXPECT_EQ(std::count(held.begin(), held.end(), nullptr), 0);
    EXPECT_EQ(sounds->pooledCount(), 25);

    // Every form of request is refused while all are handed out, and no playing source is taken away.
    EXPECT_EQ(sounds->PlaySound({}, model.get(), true), nullptr);
    EXPECT_EQ(sounds->PlaySound({}, model.get(), false), nullptr);
    EXPECT_EQ(sounds->CaptureAudioSources(model.get()), nullptr);
    // This form's result is not looked at; the unchanged count below shows that it added no
    // source.
    sounds->PlaySound({}, model.get());
    EXPECT_EQ(sounds->pooledCount(), 25);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](AudioSource* s) { return s->isPlaying(); }));

    // The free sources form a stack. Releasing 7 and then 3 makes the next requests return 3, then
    // 7, and then nothing.
    sounds->Release(held[7]);
    sounds->Release(held[3]);
    EXPECT_FALSE(held[3]->isPlaying());
    EXPECT_EQ(&held[3]->transform().parent()->sceneObject(), &sounds->sceneObject());
    EXPECT_EQ(sounds->PlaySound({}, model.get(), true), held[3]);
    EXPECT_EQ(sounds->PlaySound({}, model.get(), true), held[7]);
    EXPECT_EQ(sounds->PlaySound({}, model.get(), true), nullptr);
}

TEST_F(SoundManagerTest, ReleaseTakesBackOnlyHandedOutSourcesOfThePoolAndEachOnce) {
    AudioSource* held = sounds->PlaySound({}, model.get(), true);
    auto* foreign = Engine::SceneObject::Create("Foreign")->AddComponent<AudioSource>();
    struct Case {
        const char* what;
        AudioSource* source;
        int freeAfter;
    };
    // The rows run in order on one pool, so freeAfter is the running total. The last row depends
    // on the one before it: a second release must not raise the count to 2.
    const Case cases[] = {{"none", nullptr, 0},
                          {"a foreign source", foreign, 0},
                          {"the template", proto, 0},
                          {"the held source", held, 1},
                          {"the same source again", held, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds->Release(c.source);
        EXPECT_EQ(sounds->freeCount(), c.freeAfter);
    }
    // Released twice, it is handed out once: the next two requests get it and a new source.
    AudioSource* first = sounds->PlaySound({}, model.get(), true);
    AudioSource* second = sounds->PlaySound({}, model.get(), true);
    EXPECT_EQ(first, held);
    EXPECT_NE(second, held);
    // The pool counts handed out sources too: the reused one and the new one.
    EXPECT_EQ(sounds->pooledCount(), 2);
}

TEST_F(SoundManagerTest, ALoopingSourcePlaysUntilReleased) {
    AudioSource* looping = sounds->PlaySound({}, model.get(), true);
    ASSERT_NE(looping, nullptr);
    EXPECT_TRUE(looping->loop());
    // Ten seconds, ten times the length of a clip, so a source that stopped at the end of its clip
    // would show here.
    world.Tick(0.5, 20);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(sounds->freeCount(), 0);
    sounds->Release(looping);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(sounds->freeCount(), 1);
}

TEST_F(SoundManagerTest, AOneShotReturnsOnRealTimeEvenWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0);
    std::vector<AudioSource*> finished;
    // Starts at -1 so that the 0 expected below can come only from the finish action.
    int freeAtFinish = -1;
    AudioSource* shot = sounds->PlaySound({}, model.get(), [&](AudioSource* source) {
        finished.push_back(source);
        freeAtFinish = sounds->freeCount();
    });
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->loop());
    // 0.75 s of a 1 s clip: not finished yet. The two ticks further down bring it to 1.25 s, past
    // the end, although game time stands still.
    world.Tick(0.25, 3);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(sounds->freeCount(), 0);
    world.Tick(0.25, 2);
    EXPECT_EQ(finished, std::vector<AudioSource*>{shot});
    EXPECT_EQ(freeAtFinish, 0) << "the finish action runs before the source goes back";
    EXPECT_EQ(sounds->freeCount(), 1);
    EXPECT_FALSE(shot->isPlaying());
}

TEST_F(SoundManagerTest, AReleasedOneShotRunsNoFinishActionAndASourceWithoutAClipGoesBackAtOnce) {
    int finishes = 0;
    AudioSource* shot = sounds->PlaySound({}, model.get(), [&](AudioSource*) { ++finishes; });
    sounds->Release(shot);
    // Two seconds, well past the end of the clip, so a finish action still pending after the
    // release would have run.
    world.Tick(0.5, 4);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(sounds->freeCount(), 1);

    auto broken = std::make_shared<SoundModel>();
    broken->AudioClips.push_back(nullptr); // a clip that did not load
    // With no clip there is nothing to wait for: the finish action runs and the source is free
    // again before PlaySound returns, without a tick. The returned pointer therefore names a
    // source that is already back in the pool.
    AudioSource* clipless = sounds->PlaySound({}, broken.get(), [&](AudioSource*) { ++finishes; });
    EXPECT_EQ(clipless, shot);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(sounds->freeCount(), 1);
}

TEST_F(SoundManagerTest, ASourceTakesTheModelsSettingsAndTheGroupOfItsKind) {
    struct Case {
        SoundType type;
        const char* group;
        bool byDistance;
        float spatialBlend;
    };
    const Case cases[] = {{SoundType::Environment, "Environment", false, 0.0f},
                          {SoundType::UI, "UI", true, 1.0f},
                          {SoundType::Battle, "Battle", false, 0.0f},
                          {SoundType::Music, "Music", true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // One clip only, so the random pick is known and can be compared with the front of the
        // list.
        auto kind = Model(1, 1.0, c.type);
        kind->Value = 0.25f;
        kind->ByDistance = c.byDistance;
        kind->MinDistance = 5.0f;
        kind->MaxDistance = 9.0f;
        AudioSource* source = sounds->PlaySound({3.0f, 4.0f, 0.0f}, kind.get(), true);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
        EXPECT_EQ(source->outputAudioMixerGroup()->name(), c.group);
        EXPECT_EQ(source->clip(), kind->AudioClips.front());
        EXPECT_FLOAT_EQ(source->volume(), 0.25f);
        // ByDistance selects between a flat sound, blend 0, and a fully spatial one, blend 1.
        EXPECT_FLOAT_EQ(source->spatialBlend(), c.spatialBlend);
        EXPECT_FLOAT_EQ(source->minDistance(), 5.0f);
        EXPECT_FLOAT_EQ(source->maxDistance(), 9.0f);
        EXPECT_EQ(source->rolloffMode(), Engine::Audio::AudioRolloffMode::Linear) << "cloned from the template";
        EXPECT_FLOAT_EQ(source->transform().position().x, 3.0f);
        EXPECT_FLOAT_EQ(source->transform().position().y, 4.0f);
        sounds->Release(source);
    }
    // Capturing prepares a source without playing it.
    AudioSource* captured = sounds->CaptureAudioSources(model.get());
    ASSERT_NE(captured, nullptr);
    EXPECT_FALSE(captured->isPlaying());
    EXPECT_EQ(captured->outputAudioMixerGroup()->name(), "Battle");
    // Nothing to play: no model, or a model without clips.
    EXPECT_EQ(sounds->PlaySound({}, nullptr, true), nullptr);
    // The temporary model lives until the end of the full expression, so the raw pointer is valid
    // during the call.
    EXPECT_EQ(sounds->CaptureAudioSources(Model(0).get()), nullptr);
}

TEST_F(SoundManagerTest, PauseHoldsThePlayingSourcesAndUnPauseResumesExactlyThose) {
    AudioSource* a = sounds->PlaySound({}, model.get(), true);
    AudioSource* b = sounds->PlaySound({}, model.get(), true);
    AudioSource* idle = sounds->CaptureAudioSources(model.get());
    sounds->PauseCurrentAudio();
    // The second pause finds nothing playing. It must keep the sources noted by the first one, or
    // the resume below would leave them paused.
    sounds->PauseCurrentAudio();
    EXPECT_TRUE(a->isPaused());
    EXPECT_TRUE(b->isPaused());
    EXPECT_FALSE(idle->isPaused());
    sounds->UnPauseAudio();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(idle->isPlaying());
    // The list was emptied: a source paused by its holder stays paused at the next resume.
    a->Pause();
    sounds->UnPauseAudio();
    EXPECT_TRUE(a->isPaused());
}

TEST_F(SoundManagerTest, ClearEmptiesThePoolSoThatNoRequestUsesAForgottenIndex) {
    std::vector<AudioSource*> held = Fill();
    // Sets up the state Clear has to drop: two free sources, of which the one-shot below takes
    // one, leaving a free entry and a pending finish action.
    sounds->Release(held[0]);
    sounds->Release(held[1]);
    int finishes = 0;
    sounds->PlaySound({}, model.get(), [&](AudioSource*) { ++finishes; });
    sounds->Clear();
    EXPECT_EQ(sounds->pooledCount(), 0);
    EXPECT_EQ(sounds->freeCount(), 0);
    world.Tick(0.5, 4);
    EXPECT_EQ(finishes, 0);

    // After Clear the full 25 can be handed out again, and the limit and the reuse of released
    // sources work as in a new pool.
    std::vector<AudioSource*> again = Fill();
    EXPECT_EQ(std::count(again.begin(), again.end(), nullptr), 0);
    EXPECT_EQ(sounds->PlaySound({}, model.get(), true), nullptr);
    sounds->Release(again[4]);
    EXPECT_EQ(sounds->CaptureAudioSources(model.get()), again[4]);
}

TEST_F(SoundManagerTest, TheInstanceIsTheLivePlayerAndGoesWithIt) {
    EXPECT_EQ(SoundManagerComponent::Instance(), sounds);
    EXPECT_EQ(SoundManager::Instance(), sounds);
    // Destroys the component as well, so sounds must not be used after this line.
    Engine::Object::DestroyImmediate(&sounds->sceneObject());
    EXPECT_EQ(SoundManagerComponent::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST(SoundModelTest, ClipsAreNeverPickedTwiceRunning) {
    // The fixed seed repeats the same picks on every run.
    Runtime::Random random(7);
    auto one = Model(1);
    // A single clip has to repeat; the rule against repeats holds from two clips on.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one->GetRandomClip(random), one->AudioClips[0]);

    auto two = Model(2);
    auto previous = two->GetRandomClip(random);
    // With two clips, no repeat means strict alternation.
    for (int i = 0; i < 10; ++i) {
        auto next = two->GetRandomClip(random);
        EXPECT_NE(next, previous);
        previous = next;
    }

    auto three = Model(3);
    std::set<Engine::Audio::AudioClip*> seen;
    previous = three->GetRandomClip(random);
    // Besides avoiding repeats, 60 picks have to reach all three clips, so a picker that swings
    // between two of them fails.
    for (int i = 0; i < 60; ++i) {
        auto next = three->GetRandomClip(random);
        EXPECT_NE(next, previous);
        seen.insert(next.get());
        previous = next;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Model(0)->GetRandomClip(random), nullptr);
}

} // namespace
} // namespace Sound
