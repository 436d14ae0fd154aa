/*
 * Loads a scene file written on the spot and checks what its two RawImage components received. One
 * lists a texture, a colour and a raycast flag; the other lists no fields and so shows the
 * defaults.
 */
#include "platform/ui/RawImage.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Registration.h"
#include "tests/common/ContentFiles.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(RawImageTest, AFileGivesTheTextureAndTheGraphicsFields) {
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Engine::UI::RegisterTypes();
    Halvo::Testing::WriteContent("Art/Preview.asset.json", R"({"$type": "Texture2D", "width": 64, "height": 32})");
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "halvo-raw-image.scene.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << R"({"objects": [
      {"name": "Preview", "components": [{"type": "RawImage", "fields": {
          "texture": {"asset": "Art/Preview"}, "color": [1, 0.5, 0, 1],
          "raycastTarget": false}}]},
      {"name": "Empty", "components": [{"type": "RawImage"}]}]})";
    const auto loaded = Engine::SceneFile::Load(file);
    // Load has finished with the file here; removing it before the assertion cleans up after a
    // failed load too.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();

    auto* preview = Engine::SceneObject::Find("Preview")->GetComponent<Engine::UI::RawImage>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->texture(), nullptr);
    EXPECT_EQ(preview->texture()->width(), 64);
    EXPECT_FLOAT_EQ(preview->color().g, 0.5f);
    EXPECT_FALSE(preview->raycastTarget());

    auto* empty = Engine::SceneObject::Find("Empty")->GetComponent<Engine::UI::RawImage>();
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_TRUE(empty->raycastTarget());
}
