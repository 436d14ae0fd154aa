#include "game/presentation/MusicManager.h"
#include "game/presentation/EnvironmentSoundManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/game/presentation/SoundTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Sound {
namespace {

using Engine::Audio::AudioSource;

// The default package as the players find it: music and ambience models by name, their clips beside them.
const std::map<std::string, std::string> DefaultPackage = {
    {"Clips/long.asset.json", R"({"$type": "AudioClip", "length": 30})"},
    {"Clips/other.asset.json", R"({"$type": "AudioClip", "length": 30})"},
    {"Clips/chirp.asset.json", R"({"$type": "AudioClip", "length": 0.5})"},
    {"music_one.asset.json",
     R"({"$type": "SoundModel", "AudioClips": [{"asset": "Clips/long"}], "SoundType": 3, "Value": 0.8})"},
    {"music_two.asset.json",
     R"({"$type": "SoundModel", "AudioClips": [{"asset": "Clips/long"}, {"asset": "Clips/other"}],
         "SoundType": 3, "Value": 0.5})"},
    {"music_silent.asset.json", R"({"$type": "SoundModel", "AudioClips": [], "SoundType": 3})"},
    {"not_music.asset.json", R"({"$type": "AudioClip", "length": 1})"},
    {"bed.asset.json", R"({"$type": "SoundModel", "AudioClips": [{"asset": "Clips/long"}], "SoundType": 0})"},
    {"bird.asset.json", R"({"$type": "SoundModel", "AudioClips": [{"asset": "Clips/chirp"}], "SoundType": 0})"},
    {"forest.asset.json", R"({"$type": "EnvironmentSoundModel", "AmbientSoundModel": {"asset": "bed"},
         "SoundInfos": [{"soundModel": {"asset": "bird"}, "minFrequency": 1, "maxFrequency": 2}]})"}};

class PlayersTest : public ::testing::Test {
protected:
    PlayersTest() {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        // References inside the package resolve against it, as in the game.
        Engine::PackagedContent::InstallAssetResolver();
        Engine::PackageWriter writer("default");
        std::string error;
        for (const auto& [path, text] : DefaultPackage)
            EXPECT_TRUE(writer.AddFile(path, Runtime::Bytes(text.begin(), text.end()), error)) << error;
        EXPECT_TRUE(writer.Write(Engine::Application::streamingAssetsPath() / "bundles" / "default", error)) << error;
        music = Engine::SceneObject::Create("Music")->AddComponent<MusicManager>();
    }
    ~PlayersTest() override {
        Engine::Time::SetTimeScale(1.0);
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    // Plays `id` and runs frames until the asset load has been taken up.
    void Play(const std::string& id) {
        music->Play(id);
        sound.world.Tick(0.02, 3);
    }
    std::optional<std::string> Track() const {
        AudioSource* source = music->audioSource();
        if (!source || !source->isPlaying() || !source->clip())
            return std::nullopt;
        return source->clip()->name();
    }

    Engine::TestDataRoot root;
    Testing::SoundWorld sound;
    MusicManager* music = nullptr;
};

TEST_F(PlayersTest, MusicSwitchesTracksOnOneKeptSource) {
    Play("music_one");
    ASSERT_EQ(Track(), "long");
    AudioSource* source = music->audioSource();
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "Music");
    EXPECT_EQ(&source->transform().parent()->sceneObject(), &music->sceneObject());

    Play("music_two");
    EXPECT_EQ(music->audioSource(), source);
    EXPECT_TRUE(Track().has_value());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);

    // The same track again starts over.
    Play("music_one");
    sound.world.Tick(1.0, 2);
    const double before = source->time();
    Play("music_one");
    EXPECT_LT(source->time(), before);
    EXPECT_EQ(sound.sounds->pooledCount(), 1);
}

TEST_F(PlayersTest, AnEmptyIdKeepsTheMusicAndOneThatDoesNotLoadStopsIt) {
    struct Case {
        const char* id;
        bool playing;
    };
    const Case cases[] = {{"", true}, {"no_such_music", false}, {"not_music", false}, {"music_silent", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Play("music_one");
        ASSERT_TRUE(Track().has_value());
        Play(c.id);
        EXPECT_EQ(Track().has_value(), c.playing);
    }
}

TEST_F(PlayersTest, FadesSilenceTheMusicAndRestoreTheVolumeSeenLast) {
    music->FadeIn(); // before any music: nothing to fade
    Play("music_one");
    AudioSource* source = music->audioSource();
    music->FadeIn();
    sound.world.Tick(0.1, 5);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    music->FadeOut();
    sound.world.Tick(0.1, 5);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    // A second FadeIn before FadeOut remembers the volume it found.
    music->FadeIn();
    sound.world.Tick(0.1, 5);
    source->SetVolume(0.3f);
    music->FadeIn();
    sound.world.Tick(0.1, 5);
    music->FadeOut();
    sound.world.Tick(0.1, 5);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

TEST_F(PlayersTest, TheMusicSourceGoesBackToThePoolWithThePlayer) {
    Play("music_one");
    Engine::Object::DestroyImmediate(&music->sceneObject());
    EXPECT_EQ(sound.sounds->freeCount(), 1);
}

TEST_F(PlayersTest, AmbienceLoopsItsBedAndSpacesItsOneShotsOnGameTime) {
    auto* ambience = Engine::SceneObject::Create("Ambience")->AddComponent<EnvironmentSoundManager>();
    ambience->PlayEnvirementSoundModel("no_such_ambience");
    EXPECT_EQ(ambience->ambient(), nullptr);

    ambience->PlayEnvirementSoundModel("forest");
    AudioSource* bed = ambience->ambient();
    ASSERT_NE(bed, nullptr);
    EXPECT_TRUE(bed->loop());
    EXPECT_EQ(bed->clip()->name(), "long");

    // Paused by time scale, no one-shot comes.
    Engine::Time::SetTimeScale(0.0);
    sound.world.Tick(0.5, 20);
    EXPECT_TRUE(ambience->audioSources().empty());
    Engine::Time::SetTimeScale(1.0);
    // The waits come from the shared generator: seeded, every run draws the same ones.
    Runtime::Random::Shared().InitState(20261230);
    // Each wait is under two seconds and each chirp half a second: over ten seconds several come and go.
    int heard = 0;
    for (int frame = 0; frame < 500; ++frame) {
        sound.world.Tick(0.02);
        heard = std::max(heard, static_cast<int>(ambience->audioSources().size()));
    }
    EXPECT_GE(heard, 1);
    // Paused, no chirp starts while the ones playing run out on real time: each ended one leaves the list.
    Engine::Time::SetTimeScale(0.0);
    sound.world.Tick(0.02, 30);
    Engine::Time::SetTimeScale(1.0);
    EXPECT_TRUE(ambience->audioSources().empty()) << "ended chirps leave the list";

    Engine::Object::DestroyImmediate(&ambience->sceneObject());
    EXPECT_EQ(sound.sounds->freeCount(), sound.sounds->pooledCount());
    EXPECT_FALSE(bed->isPlaying());
}

} // namespace
} // namespace Sound
