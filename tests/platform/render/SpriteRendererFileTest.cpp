/*
 * Loads scene files that hold SpriteRenderers and checks how their fields, above all references to
 * stored sprites and textures, become live objects. The fixture writes assets and scenes under the
 * content path, SceneFile loads a scene, and the tests look the objects up by name. Two kinds of
 * bad reference are kept apart: a well-formed one to an absent asset is logged and loading goes
 * on, while one of the wrong shape is an error for the reader.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Registration.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureAsset.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Engine::Render::SpriteRenderer;

// Ground shows a stored sprite (4 x 2 units), Hole one that the content lacks, Bare none.
const char* MapScene = R"({"objects": [
  {"name": "Ground", "components": [{"type": "SpriteRenderer",
                                     "fields": {"size": [9, 9], "sprite": {"asset": "Art/Ground"}}}]},
  {"name": "Hole", "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Art/Nothing"}}}]},
  {"name": "Bare", "components": [{"type": "SpriteRenderer", "fields": {"sprite": null}}]}
]})";

// The members are built before the constructor body runs, although they are declared below it, so
// world and data both exist when the first asset is written.
class SpriteRendererFileTest : public ::testing::Test {
protected:
    SpriteRendererFileTest() {
        Engine::Render::RegisterTypes();
        // 64 x 32 pixels at 16 per unit give the 4 x 2 units that the tests expect.
        Write("Art/Ground.asset.json", R"({"texture": "Art/ground", "width": 64, "height": 32, "pixelsPerUnit": 16})");
    }

    // Replaces a file that is already there, so a test can reuse one path for several scenes. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the path is returned.
    static std::filesystem::path Write(const std::string& path, const std::string& text) {
        const auto file = Engine::Application::contentPath() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    // Null means either that no object has this name or that it has no SpriteRenderer, so callers
    // assert on the result before using it.
    static SpriteRenderer* RendererOf(const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        return object ? object->GetComponent<SpriteRenderer>() : nullptr;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
};

TEST_F(SpriteRendererFileTest, AFileSetsTheStoredSpriteAndAMissingOneIsLoggedAndHeldAsAPlaceholder) {
    // Capturing starts before the load, because the missing sprite is reported while the file is
    // being read.
    Runtime::LogCapture log;
    auto loaded = Engine::SceneFile::Load(Write("Scenes/Map.scene.json", MapScene));
    ASSERT_TRUE(loaded.Ok()) << loaded.message();

    SpriteRenderer* ground = RendererOf("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->sprite(), nullptr);
    // Compares pointers: the renderer must share the sprite that the asset hands out, not hold an
    // equal copy.
    EXPECT_EQ(ground->sprite(), Engine::Resources::Load<Engine::Render::SpriteAsset>("Art/Ground")->sprite());
    EXPECT_EQ(ground->sprite()->texture()->name(), "Art/ground");
    // The file also gives a size of [9, 9], which must lose to the sprite's 4 x 2.
    EXPECT_EQ(ground->size(), (Engine::Vector2{4.0f, 2.0f})) << "in Simple mode the file's sprite sizes the renderer";
    auto* copy = Engine::Object::Instantiate(&ground->sceneObject())->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy->sprite(), ground->sprite());
    EXPECT_EQ(copy->size(), ground->size());

    // The rest of the file still loads; the window draws a sprite without a texture as its checker.
    SpriteRenderer* hole = RendererOf("Hole");
    // The placeholder is a real sprite, 1 x 1 units and without a texture, that carries the
    // missing asset's path as its name. Code that reads a renderer's sprite can therefore meet a
    // null texture.
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->sprite(), nullptr);
    EXPECT_EQ(hole->sprite()->texture(), nullptr);
    EXPECT_EQ(hole->sprite()->name(), "Art/Nothing");
    EXPECT_EQ(hole->size(), (Engine::Vector2{1.0f, 1.0f}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "sprite 'Art/Nothing' is missing ("));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "drawing a placeholder"));
    EXPECT_FALSE(log.Contains("Art/Ground"));

    // An explicit null is a valid choice of no sprite, so it gets no placeholder.
    ASSERT_NE(RendererOf("Bare"), nullptr);
    EXPECT_EQ(RendererOf("Bare")->sprite(), nullptr);
}

TEST_F(SpriteRendererFileTest, ASpriteWrittenInAnotherShapeFailsTheFile) {
    // A bare string, an object without the asset key and an asset that is not a string. Each pass
    // overwrites the same scene file, and the final check of a pass makes sure that its object did
    // not stay behind.
    for (const char* value : {R"("Art/Ground")", R"({"package": "map"})", R"({"asset": 3})"}) {
        SCOPED_TRACE(value);
        const std::string scene = std::string(R"({"objects": [{"name": "Ground", "components": [)") +
                                  R"({"type": "SpriteRenderer", "fields": {"sprite": )" + value + "}}]}]}";
        auto loaded = Engine::SceneFile::Load(Write("Scenes/Bad.scene.json", scene));
        EXPECT_EQ(loaded.code(), Engine::ContentStatus::TypeMismatch);
        // The message has to name the field, so that whoever wrote the scene can find the mistake.
        EXPECT_NE(loaded.message().find("fields.sprite"), std::string::npos) << loaded.message();
        EXPECT_EQ(Engine::SceneObject::Find("Ground"), nullptr) << "nothing of a bad file stays";
    }
}

// The draw mode is stored as its number: 1 reads as Sliced, and 3 matches no member, which fails
// the load instead of falling back to a default.
TEST_F(SpriteRendererFileTest, AFileSetsTheTintFlipsDrawModeAndSortingOfARenderer) {
    auto loaded = Engine::SceneFile::Load(Write("Scenes/Sorted.scene.json", R"({"objects": [
      {"name": "Torch", "components": [{"type": "SpriteRenderer", "fields": {"color": [1, 0.5, 0, 0.25],
        "flipX": true, "flipY": false, "drawMode": 1, "sortingOrder": 7, "size": [3, 1]}}]}]})"));
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    SpriteRenderer* torch = RendererOf("Torch");
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->color(), (Engine::Color{1.0f, 0.5f, 0.0f, 0.25f}));
    EXPECT_TRUE(torch->flipX());
    EXPECT_FALSE(torch->flipY());
    EXPECT_EQ(torch->drawMode(), Engine::Render::SpriteDrawMode::Sliced);
    EXPECT_EQ(torch->sortingOrder(), 7);
    EXPECT_EQ(torch->size(), (Engine::Vector2{3.0f, 1.0f})) << "a sliced renderer keeps the file's size";

    const auto bad = Engine::SceneFile::Load(Write("Scenes/Bad.scene.json", R"({"objects": [
      {"name": "Odd", "components": [{"type": "SpriteRenderer", "fields": {"drawMode": 3}}]}]})"));
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(bad.message().find("drawMode: no member of Engine::Render::SpriteDrawMode has the number 3"),
              std::string::npos)
        << bad.message();
}

TEST_F(SpriteRendererFileTest, TextureFieldsReadTheirAssetWriteItBackAndReadAMissingOneAsNone) {
    Write("Art/Coin.asset.json", R"({"$type": "Texture2D", "width": 32, "height": 16})");
    Runtime::LogCapture log;
    std::shared_ptr<Engine::Render::Texture2D> texture;
    std::string error;
    const auto reference = Runtime::Json::parse(R"({"asset": "Art/Coin"})");
    // Called without a namespace: the compiler finds the function through the Texture2D inside the
    // pointer type, and the same goes for WriteJsonValue.
    ASSERT_TRUE(ReadJsonValue(reference, texture, error)) << error;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, Engine::Resources::Load<Engine::Render::TextureAsset>("Art/Coin")->texture());
    EXPECT_EQ(texture->width(), 32);
    Runtime::Json written;
    WriteJsonValue(written, texture);
    // A texture that came from an asset is written as the reference to it, not as its width and
    // height.
    EXPECT_EQ(written, reference);

    // The pointer still holds the coin texture here, so the null afterwards shows that a missing
    // asset clears it. The read itself counts as a success and the loss is only logged, whereas
    // the number 12 below is refused.
    ASSERT_TRUE(ReadJsonValue(Runtime::Json::parse(R"({"asset": "Art/Gone"})"), texture, error)) << error;
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "texture 'Art/Gone'")) << ::testing::PrintToString(log.Messages());
    EXPECT_FALSE(ReadJsonValue(Runtime::Json::parse("12"), texture, error));
}

} // namespace
