/*
 * Follows an audio source's clock with no output device: ticks of the world advance it, and the
 * tests read its time, its one-shots and whether it plays. The clip and the one-shots run on
 * separate clocks, but pausing, stopping and the listener's pause act on them together or hold
 * them back. The listener's settings are static, so the fixture restores them after each test.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::Audio::AudioClip;
using Engine::Audio::AudioListener;
using Engine::Audio::AudioSource;

// Sets no sound data; the source's clock needs just the length.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
    return std::make_shared<AudioClip>(AudioClip::WithLength(name, seconds));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void TearDown() override {
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1.0f);
    }
    AudioSource* Make(double clipSeconds) {
        auto* source = Engine::SceneObject::Create("source")->AddComponent<AudioSource>();
        source->SetClip(Clip("clip", clipSeconds));
        return source;
    }
    // Frames of `dt` until the source stops, up to a limit.
    int FramesUntilStopped(AudioSource* source, double dt) {
        int frames = 0;
        // The limit makes a source that never stops fail the frame count instead of hanging the
        // test.
        while (source->isPlaying() && frames < 1000) {
            world.Tick(dt);
            ++frames;
        }
        return frames;
    }
    Halvo::Testing::TestWorld world;
};

TEST_F(AudioSourceTest, APlayOnceEndsInTheFrameThatReachesTheClipLength) {
    struct Case {
        double length, dt;
        float pitch;
        int frames;
    };
    // The expected frame is the first whose summed dt times pitch reaches the length. For 0.25 s
    // in steps of 0.1 that is the third, at 0.3; at pitch 2 each step counts 0.2, so 1 s takes
    // five.
    const Case cases[] = {
        {1.0, 0.1, 1.0f, 10}, // ten 0.1 s steps sum just short of 1 and still end it
        {0.5, 0.02, 1.0f, 25}, {0.3, 1.0 / 60.0, 1.0f, 18}, {0.25, 0.1, 1.0f, 3}, {1.0, 0.1, 2.0f, 5}, // twice as fast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " dt " << c.dt << " pitch " << c.pitch);
        AudioSource* source = Make(c.length);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(FramesUntilStopped(source, c.dt), c.frames);
        // Reaching the end rewinds the time as well.
        EXPECT_EQ(source->time(), 0.0);
        // Removes the source, so it does not tick along in later cases.
        Engine::Object::DestroyImmediate(&source->sceneObject());
    }
}

TEST_F(AudioSourceTest, PlaybackIgnoresTheTimeScale) {
    AudioSource* source = Make(0.5);
    Engine::Time::SetTimeScale(0.0);
    source->Play();
    // Four steps reach 0.4 of 0.5 even at time scale 0, and the fifth ends the clip.
    world.Tick(0.1, 4);
    EXPECT_NEAR(source->time(), 0.4, 1e-9);
    world.Tick(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWrapsItsTime) {
    AudioSource* source = Make(0.5);
    source->SetLoop(true);
    source->Play();
    // Six steps make 1.2 s, which is two full passes of 0.5 s and 0.2 into the third.
    world.Tick(0.2, 6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2, 1e-9);
    // Turning the loop off lets the current pass run out: 0.2 plus two steps gives 0.6, past the
    // end.
    source->SetLoop(false);
    world.Tick(0.2, 2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapOnTheirOwnClocksAndCountAsPlaying) {
    // This source has no clip of its own, so isPlaying can be true only through its one-shots.
    auto* source = Engine::SceneObject::Create("source")->AddComponent<AudioSource>();
    auto shortClip = Clip("short", 0.2);
    auto longClip = Clip("long", 0.5);
    source->PlayOneShot(longClip, 0.5f);
    world.Tick(0.1);
    source->PlayOneShot(shortClip);
    source->PlayOneShot(shortClip);
    // A null clip is ignored and adds no entry, hence three below.
    source->PlayOneShot(nullptr);
    ASSERT_EQ(source->oneShots().size(), 3u);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    EXPECT_NEAR(source->oneShots()[0].remaining, 0.4, 1e-9);
    EXPECT_TRUE(source->isPlaying());

    // Ends both short shots after their 0.2 s; the long one, started a tick earlier, goes from 0.4
    // to 0.2 and needs the two further ticks.
    world.Tick(0.1, 2);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].clip, longClip);
    world.Tick(0.1, 2);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(longClip);
    // Stop discards running one-shots too, without waiting for a tick.
    source->Stop();
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndOneShotsUntilUnPause) {
    AudioSource* source = Make(1.0);
    source->Play();
    source->PlayOneShot(Clip("shot", 0.3));
    // Leaves the clip at 0.2 and the shot with 0.1 to go, the values both must keep through the
    // pause.
    world.Tick(0.1, 2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    world.Tick(0.1, 5);
    EXPECT_NEAR(source->time(), 0.2, 1e-9);
    EXPECT_NEAR(source->oneShots().front().remaining, 0.1, 1e-9);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // One step carries the clip on to 0.3 and uses up the last 0.1 of the shot.
    world.Tick(0.1);
    EXPECT_NEAR(source->time(), 0.3, 1e-9);
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource* held = Make(1.0);
    AudioSource* free = Make(1.0);
    free->SetIgnoreListenerPause(true);
    held->Play();
    free->Play();
    AudioListener::SetPause(true);
    world.Tick(0.1, 3);
    EXPECT_EQ(held->time(), 0.0);
    // Unlike the source's own Pause, the listener's pause leaves isPlaying true; only the clock
    // stands still.
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(free->time(), 0.3, 1e-9);
    AudioListener::SetPause(false);
    world.Tick(0.1);
    // The three held ticks are not caught up: only the one after the pause counts.
    EXPECT_NEAR(held->time(), 0.1, 1e-9);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClipAndDisablingStopsIt) {
    AudioSource* source = Make(1.0);
    source->Play();
    world.Tick(0.1, 3);
    // Play on a clip at 0.3 starts it over instead of carrying on.
    source->Play();
    EXPECT_EQ(source->time(), 0.0);
    world.Tick(0.1);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);

    // Play on awake applies each time the source is enabled, so switching it back on starts the
    // clip again.
    source->SetPlayOnAwake(true);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    auto* silent = Engine::SceneObject::Create("silent")->AddComponent<AudioSource>();
    // Without a clip Play has nothing to start and leaves the source stopped.
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, CopySettingsTakesTheTemplateButNotItsPlayback) {
    AudioSource* proto = Make(1.0);
    proto->SetVolume(0.4f);
    proto->SetLoop(true);
    proto->SetSpatialBlend(2.0f); // clamped
    proto->SetMinDistance(80.0f);
    proto->SetMaxDistance(120.0f);
    proto->SetRolloffMode(Engine::Audio::AudioRolloffMode::Linear);
    // The template is playing when it is copied, so the last check shows that playback stays
    // behind while the settings and the shared clip come over.
    proto->Play();
    auto* clone = Engine::SceneObject::Create("clone")->AddComponent<AudioSource>();
    clone->CopySettingsFrom(*proto);
    EXPECT_EQ(clone->clip(), proto->clip());
    EXPECT_EQ(clone->volume(), 0.4f);
    EXPECT_TRUE(clone->loop());
    EXPECT_EQ(clone->spatialBlend(), 1.0f);
    EXPECT_EQ(clone->minDistance(), 80.0f);
    EXPECT_EQ(clone->maxDistance(), 120.0f);
    EXPECT_EQ(clone->rolloffMode(), Engine::Audio::AudioRolloffMode::Linear);
    EXPECT_FALSE(clone->isPlaying());
}

TEST(AudioClipTest, LengthIsSamplesOverFrequency) {
    // 22050 samples at 44100 Hz last 0.5 s; samples are counted per channel, so the 2 does not
    // enter.
    const AudioClip clip("hit", 22050, 2, 44100);
    EXPECT_DOUBLE_EQ(clip.length(), 0.5);
    // The other way round: 1.5 s at 48000 Hz is 72000 samples.
    EXPECT_EQ(AudioClip::WithLength("x", 1.5, 48000).samples(), 72000);
    EXPECT_THROW(AudioClip("bad", 0, 1, 44100), std::invalid_argument);
}

} // namespace
