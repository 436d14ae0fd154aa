/*
 * Reads sound fields from JSON in two forms: a reference to a model asset, which gives the shared
 * loaded model, and fields written in place, which give a model of their own over the defaults.
 * The fixture registers the types and writes one clip and one model for the reference to find.
 * Another test pins the text of the sound types.
 */
#include "core/adapters/Registration.h"
#include "core/adapters/SoundModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Sound::SoundModel;

class SoundModelFileTest : public ::testing::Test {
protected:
    // The constructor body runs after the members are built, so the world and the data root exist
    // before any content is written.
    SoundModelFileTest() {
        Halvo::Core::Adapters::RegisterTypes();
        Halvo::Testing::WriteContent("Clips/Step.asset.json", R"({"$type": "AudioClip", "length": 0.25})");
        Halvo::Testing::WriteContent("Sounds/Step.asset.json", R"({"$type": "SoundModel",
            "AudioClips": [{"asset": "Clips/Step"}], "SoundType": 2, "Value": 0.7, "ByDistance": true,
            "MinDistance": 3, "MaxDistance": 12})");
    }
    // ok is the return value expected from the reader; when it differs, the reader's error text is
    // printed.
    std::shared_ptr<const SoundModel> Read(const char* text, bool ok = true) {
        std::shared_ptr<const SoundModel> model;
        std::string error;
        EXPECT_EQ(Sound::ReadJsonValue(Runtime::Json::parse(text), model, error), ok) << error;
        return model;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

TEST_F(SoundModelFileTest, ASoundFieldNamesAModelAssetOrWritesOneInline) {
    auto shared = Read(R"({"asset": "Sounds/Step"})");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared.get(), Engine::Resources::Load<SoundModel>("Sounds/Step")) << "the asset itself, shared";
    EXPECT_EQ(shared->SoundType, Sound::SoundType::Battle);
    EXPECT_FLOAT_EQ(shared->Value, 0.7f);
    EXPECT_TRUE(shared->ByDistance);
    ASSERT_EQ(shared->AudioClips.size(), 1u);
    ASSERT_NE(shared->AudioClips[0], nullptr);
    EXPECT_EQ(shared->AudioClips[0]->name(), "Step");
    Runtime::Json written;
    Sound::WriteJsonValue(written, shared);
    // A model that came from an asset is written back as its reference, not as its fields, so
    // sharing survives a round trip.
    EXPECT_EQ(written, Runtime::Json::parse(R"({"asset": "Sounds/Step"})"));

    auto inline_ = Read(R"({"Loop": true, "Value": 0.5})");
    ASSERT_NE(inline_, nullptr);
    EXPECT_TRUE(inline_->Loop);
    // Neither distance is in the text, so 80 and 120 are the defaults.
    EXPECT_FLOAT_EQ(inline_->MinDistance, 80.0f);
    EXPECT_FLOAT_EQ(inline_->MaxDistance, 120.0f);
    Sound::WriteJsonValue(written, inline_);
    EXPECT_EQ(written["Value"], 0.5);

    EXPECT_EQ(Read("null"), nullptr);
    // A missing asset does not fail the read: the call still returns true, the model is null and
    // the problem goes to the log.
    EXPECT_EQ(Read(R"({"asset": "Sounds/Nothing"})"), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "sound model 'Sounds/Nothing' is missing"));
    // A number is not accepted for a boolean field, so here the read itself fails.
    Read(R"({"Loop": 2})", false);
}

TEST(SoundTypeTest, NamesAreTheMixerGroupNames) {
    EXPECT_EQ(Sound::SoundTypeName(Sound::SoundType::Environment), "Environment");
    EXPECT_EQ(Sound::SoundTypeName(Sound::SoundType::UI), "UI");
    EXPECT_EQ(Sound::SoundTypeName(Sound::SoundType::Battle), "Battle");
    EXPECT_EQ(Sound::SoundTypeName(Sound::SoundType::Music), "Music");
    // A value without a name gives empty text.
    EXPECT_EQ(Sound::SoundTypeName(static_cast<Sound::SoundType>(9)), "");
}

} // namespace
