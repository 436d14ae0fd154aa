/*
 * Writes small JSON assets and sound files into a test data root, loads them through the resource
 * system and checks the clips and mixers they yield. Clip assets look for their sound in the
 * content first and in a fallback folder second. Mixer assets turn a flat list of groups into a
 * tree, or into no mixer at all when the list is faulty. The captured log shows which failures are
 * reported.
 */
#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioMixerAsset.h"
#include "platform/audio/Registration.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::Audio::AudioClipAsset;
using Engine::Audio::AudioMixerAsset;

class AudioAssetsTest : public ::testing::Test {
protected:
    // The types must be known before an asset naming them in "$type" is loaded. This runs for
    // every test, so repeated registration has to be accepted.
    AudioAssetsTest() { Engine::Audio::RegisterTypes(); }
    // The fallback folder is static and would otherwise point later tests at this test's
    // directory.
    ~AudioAssetsTest() override { AudioClipAsset::SetFallbackFolder({}); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

TEST_F(AudioAssetsTest, AClipTakesItsSoundFileFromTheContentElseFromTheFallbackFolder) {
    // Both files get these same bytes, so comparing a clip's data with them tells whether a file
    // was found, wherever it lay.
    const Runtime::Bytes wave = Engine::Audio::EncodeWav({1, 2, 3, 4}, 1, 8000);
    Halvo::Testing::WriteContent("Waves/InContent.wav", std::string(wave.begin(), wave.end()));
    const std::filesystem::path fallback = data.path() / "placeholders";
    // The asset's path is kept below the fallback folder, so "Waves/Made" is looked up as
    // Waves/Made.wav there.
    std::filesystem::create_directories(fallback / "Waves");
    std::ofstream(fallback / "Waves" / "Made.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    AudioClipAsset::SetFallbackFolder(fallback);
    struct Case {
        const char* file;
        bool found;
    };
    const Case cases[] = {{"Waves/InContent", true}, {"Waves/Made", true}, {"Waves/Nowhere", false}, {"", false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new name per case keeps a load from returning an asset of an earlier case.
        const std::string name = "Clips/clip" + std::to_string(index++);
        Halvo::Testing::WriteContent(
            name + ".asset.json", std::string(R"({"$type": "AudioClip", "length": 0.5, "file": ")") + c.file + R"("})");
        auto* asset = Engine::Resources::Load<AudioClipAsset>(name);
        ASSERT_NE(asset, nullptr);
        ASSERT_NE(asset->clip(), nullptr) << "a clip without its file still counts its time";
        EXPECT_EQ(asset->clip()->data() == wave, c.found);
    }
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no sound file 'Waves/Nowhere'"));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u) << "a clip without a file is no error";
}

TEST_F(AudioAssetsTest, AMixerAssetBuildsItsGroupTreeWithVolumeParameters) {
    Halvo::Testing::WriteContent("Mixers/Main.asset.json", R"({"$type": "AudioMixer", "groups": [
        {"name": "Music", "volumeParameter": "MusicVolume"}, {"name": "SoundFx", "volumeParameter": "SoundFxVolume"},
        {"name": "UI", "parent": "SoundFx"}]})");
    auto mixer = Engine::Resources::Load<AudioMixerAsset>("Mixers/Main")->mixer();
    ASSERT_NE(mixer, nullptr);
    auto ui = mixer->FindMatchingGroups("UI");
    ASSERT_EQ(ui.size(), 1u);
    // Groups without a parent hang below Master, which the mixer adds itself; the JSON does not
    // list it.
    EXPECT_EQ(ui.front()->path(), "Master/SoundFx/UI");
    auto music = mixer->FindMatchingGroups("Music").front();

    // A parameter is its group's volume in dB; a group plays at its own gain times its parents'.
    EXPECT_TRUE(mixer->SetFloat("SoundFxVolume", -6.0206f));
    // UI has no parameter of its own: its half is SoundFx's gain, 10^(-6.0206/20) = 0.5, times its
    // own 1. Music is in another branch and stays at 1.
    EXPECT_NEAR(ui.front()->gain(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(music->gain(), 1.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    // By the formula -80 dB would be 0.0001, but the mixer treats it as silence and gives exactly
    // 0.
    EXPECT_FLOAT_EQ(music->gain(), 0.0f);
    // Clearing returns the parameter to its starting 0 dB, a gain of 1.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(music->gain(), 1.0f);

    struct Case {
        const char* groups;
        const char* logged;
    };
    // Parents must come before their children, so the first list fails although it does contain
    // SoundFx. The second fails because it uses one name twice.
    const Case broken[] = {{R"([{"name": "UI", "parent": "SoundFx"}, {"name": "SoundFx"}])", "group 'UI'"},
                           {R"([{"name": "UI"}, {"name": "UI"}])", "group 'UI'"},
                           {R"([{"name": ""}])", "group ''"}};
    int index = 0;
    for (const Case& c : broken) {
        SCOPED_TRACE(c.groups);
        const std::string name = "Mixers/Broken" + std::to_string(index++);
        Halvo::Testing::WriteContent(name + ".asset.json",
                                     std::string(R"({"$type": "AudioMixer", "groups": )") + c.groups + "}");
        // The asset itself still loads; a single bad group leaves it without a mixer instead of
        // with part of the tree.
        EXPECT_EQ(Engine::Resources::Load<AudioMixerAsset>(name)->mixer(), nullptr);
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, c.logged)) << ::testing::PrintToString(log.Messages());
    }
}

} // namespace
