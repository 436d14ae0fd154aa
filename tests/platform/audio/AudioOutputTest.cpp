#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Engine::Audio::AudioClip;
using Engine::Audio::AudioMixer;
using Engine::Audio::AudioOutput;
using Engine::Audio::AudioOutputStatus;
using Engine::Audio::AudioSource;

constexpr int Rate = 44100;
// Enough of a run that nothing but the clip makes it.
constexpr std::size_t RunLength = 2000;

// A mono clip holding one level throughout, with its WAV file.
std::shared_ptr<AudioClip> LevelClip(std::int16_t level, int frames) {
    auto clip = std::make_shared<AudioClip>("level", frames, 1, Rate);
    clip->SetData(
        Engine::Audio::EncodeWav(std::vector<std::int16_t>(static_cast<std::size_t>(frames), level), 1, Rate));
    return clip;
}

// SDL's disk driver writes the device's output, 16-bit stereo, to a file, here a buffer a millisecond (far quicker
// than it plays): the test waits on what the file holds, never on the clock.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = root.path() / "mix.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        auto opened = AudioOutput::Open();
        ASSERT_TRUE(opened.Ok()) << opened.message();
        output = std::move(opened).value();
        output->AttachToPlayerLoop();
    }
    void TearDown() override {
        output.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }

    // Whether the written output holds RunLength frames in a row at `level` on both channels; reads the file as it
    // grows until it does or has grown past a bound well beyond the clip.
    bool OutputHolds(std::int16_t level) {
        constexpr std::size_t Bound = 64u << 20;
        std::ifstream in(file, std::ios::binary);
        std::size_t offset = 0, run = 0;
        std::vector<char> bytes(1u << 16);
        while (offset < Bound) {
            in.clear();
            in.seekg(static_cast<std::streamoff>(offset));
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            const std::size_t frames = static_cast<std::size_t>(in.gcount()) / 4;
            for (std::size_t i = 0; i < frames; ++i) {
                std::int16_t left, right;
                std::memcpy(&left, bytes.data() + i * 4, 2);
                std::memcpy(&right, bytes.data() + i * 4 + 2, 2);
                run = (left == level && right == level) ? run + 1 : 0;
                if (run >= RunLength)
                    return true;
            }
            offset += frames * 4;
            if (frames == 0)
                std::this_thread::yield();
        }
        return false;
    }

    Engine::TestDataRoot root;
    Halvo::Testing::TestWorld world;
    std::filesystem::path file;
    std::unique_ptr<AudioOutput> output;
};

TEST_F(AudioOutputTest, AClipPlaysItsSamplesAtTheVolumeOfSourceAndGroup) {
    struct Case {
        const char* what;
        float sourceVolume;
        float groupDecibels;
        std::int16_t heard;
    };
    // -6.0206 dB is a factor of one half.
    const Case cases[] = {
        {"full", 1.0f, 0.0f, 8000}, {"source at half", 0.5f, 0.0f, 4000}, {"group at half", 1.0f, -6.0206f, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer("Main");
        auto group = mixer.AddGroup("Battle");
        mixer.ExposeVolume("BattleVolume", group);
        mixer.SetFloat("BattleVolume", c.groupDecibels);
        auto* source = Engine::SceneObject::Create("source")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(LevelClip(8000, Rate));
        source->SetVolume(c.sourceVolume);
        source->SetOutputAudioMixerGroup(group);
        source->Play();
        world.Tick(0.01);
        EXPECT_EQ(output->playingVoices(), 1);
        EXPECT_TRUE(OutputHolds(c.heard));
        source->Stop();
        world.Tick(0.01);
        EXPECT_EQ(output->playingVoices(), 0);
        Engine::Object::DestroyImmediate(&source->sceneObject());
    }
}

TEST_F(AudioOutputTest, VoicesPauseWithTheSourceAndWhileTheApplicationHasNoFocus) {
    auto* source = Engine::SceneObject::Create("source")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(LevelClip(3000, Rate));
    source->SetLoop(true);
    source->Play();
    world.Tick(0.01);
    ASSERT_EQ(output->playingVoices(), 1);

    source->Pause();
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 0) << "a paused channel does not count as playing";
    source->UnPause();
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 1);

    Engine::Application::SetFocused(false);
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 0);
    Engine::Application::SetFocused(true);
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 1);
    EXPECT_TRUE(OutputHolds(3000));

    // A destroyed source leaves no voice behind.
    Engine::Object::DestroyImmediate(&source->sceneObject());
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 0);
}

TEST_F(AudioOutputTest, AClipWithoutASoundFilePlaysNothingAndAOneShotPlaysBeside) {
    auto* source = Engine::SceneObject::Create("source")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::make_shared<AudioClip>(AudioClip::WithLength("silent", 1.0)));
    source->Play();
    world.Tick(0.01);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(output->playingVoices(), 0);

    source->PlayOneShot(LevelClip(5000, Rate), 0.5f);
    world.Tick(0.01);
    EXPECT_EQ(output->playingVoices(), 1);
    EXPECT_TRUE(OutputHolds(2500));
}

// Without a device (here an audio driver SDL does not have) the output does not open and says why.
TEST(AudioOutputOpenTest, NoDeviceWhenTheDriverCannotStart) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto opened = AudioOutput::Open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_FALSE(opened.Ok());
    EXPECT_EQ(opened.code(), AudioOutputStatus::NoDevice);
    EXPECT_FALSE(opened.message().empty());
}

} // namespace
