/*
 * Builds audio sources from template files and checks that the fields in the file arrive as if set
 * through the component's own methods. Clips are named by asset path, loaded on the way, and
 * played on awake. A clip that cannot be made costs the source its sound, not its existence, and
 * the reason goes to the log.
 */
#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Audio::AudioSource;
using Halvo::Testing::PlaceTemplate;

class AudioSourceFileTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the data root already stands when these files
    // are written.
    AudioSourceFileTest() {
        Engine::Audio::RegisterTypes();
        Halvo::Testing::WriteContent("Sounds/Hit.asset.json", R"({"length": 0.5, "channels": 2, "frequency": 22050})");
        Halvo::Testing::WriteContent("Sounds/Silent.asset.json", R"({"length": 0})");
    }

    // Wraps the fields into a one-component template, places it and returns its source, or null
    // when no object came of it.
    static AudioSource* Source(const std::string& path, const std::string& fields) {
        auto* object = PlaceTemplate(path, R"({"type": "AudioSource", "fields": )" + fields + "}");
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

TEST_F(AudioSourceFileTest, ASourceFromATemplatePlaysItsClipOnAwakeWithTheFilesSettings) {
    // The volume of 3 and the blend of -1 lie outside their ranges on purpose and come back as 1
    // and 0; rolloff mode 1 is Linear.
    AudioSource* source = Source("Fx/Hit", R"({"clip": {"asset": "Sounds/Hit"}, "volume": 3, "pitch": 2,
        "loop": true, "spatialBlend": -1, "maxDistance": 40, "rolloffMode": 1})");
    ASSERT_NE(source, nullptr) << ::testing::PrintToString(log.Messages());
    ASSERT_NE(source->clip(), nullptr);
    // The source shares the asset's own clip, so a second load gives the same pointer.
    EXPECT_EQ(source->clip(), Engine::Resources::Load<Engine::Audio::AudioClipAsset>("Sounds/Hit")->clip());
    EXPECT_EQ(source->clip()->name(), "Hit");
    // 0.5 s at 22050 Hz is 11025 samples; the two channels do not double the count.
    EXPECT_EQ(source->clip()->samples(), 11025);
    EXPECT_EQ(source->clip()->channels(), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1.0f) << "clamped as SetVolume does";
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_EQ(source->rolloffMode(), Engine::Audio::AudioRolloffMode::Linear);

    // Two ticks of 0.2 s at pitch 2 advance 0.8 s, which wraps in the 0.5 s clip to 0.3.
    world.Tick(0.2, 2);
    EXPECT_TRUE(source->isPlaying()) << "looping past the clip's end at pitch 2";
    EXPECT_NEAR(source->time(), 0.3, 1e-9);

    Runtime::Json written;
    // Writing goes back to the asset reference the file had, not to the clip's contents.
    Engine::ComponentRegistry::Find("AudioSource")->write(*source, written);
    EXPECT_EQ(written["clip"], Runtime::Json::parse(R"({"asset": "Sounds/Hit"})"));
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Error, ""));
}

TEST_F(AudioSourceFileTest, ASourceWhoseClipCantBeMadeIsLoggedAndStaysSilent) {
    const struct {
        const char* path;
        const char* fields;
        const char* logged;
    } cases[] = {
        {"Fx/Missing", R"({"clip": {"asset": "Sounds/Nothing"}})", "audio clip 'Sounds/Nothing' is missing ("},
        {"Fx/Silent", R"({"clip": {"asset": "Sounds/Silent"}})", "audio clip 'Sounds/Silent' is missing (its length"},
    };
    for (const auto& c : cases) {
        AudioSource* source = Source(c.path, c.fields);
        ASSERT_NE(source, nullptr) << c.path;
        EXPECT_EQ(source->clip(), nullptr) << c.path;
        EXPECT_FALSE(source->isPlaying()) << c.path;
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, c.logged)) << ::testing::PrintToString(log.Messages());
    }
    // The clip here is good, so the silence comes from the playOnAwake flag alone.
    EXPECT_EQ(Source("Fx/Quiet", R"({"clip": {"asset": "Sounds/Hit"}, "playOnAwake": false})")->isPlaying(), false);
}

} // namespace
