/*
 * Reads sprite and texture assets from JSON text and checks the sprite or texture they build.
 * Reading and building are separate steps: reading fills in the asset's fields, and sprite() or
 * texture() turns them into an object or, when the sizes are unusable, logs an error and gives
 * null.
 */
#include "platform/render/SpriteAsset.h"
#include "platform/render/TextureAsset.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Render {
namespace {

// Expects the read to succeed even for the bad sizes used below, since those show up only once the
// sprite or texture is asked for. The name is set after the read and before that first request, so
// it can appear in the built sprite and in the log messages.
template <typename Asset> std::unique_ptr<Asset> Read(std::string_view json) {
    Runtime::Json document;
    std::string error;
    auto asset = std::make_unique<Asset>();
    EXPECT_TRUE(Runtime::ParseJson(json, document).Ok());
    EXPECT_TRUE(Runtime::ReadValue(document, *asset, error)) << error;
    asset->SetName("icon");
    return asset;
}

TEST(SpriteAssetTest, TheStoredRegionBecomesOneSharedSprite) {
    // Without a rect the sprite covers the whole texture, here 64 x 32 from the origin.
    auto whole = Read<SpriteAsset>(R"({"texture": "atlas", "width": 64, "height": 32})");
    const auto& sprite = whole->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "icon");
    EXPECT_EQ(sprite->texture()->name(), "atlas");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 64, 32}));
    EXPECT_EQ(whole->sprite(), sprite) << "built once";

    auto part = Read<SpriteAsset>(R"({"width": 64, "height": 64, "rect": [8, 8, 16, 16], "pivot": [0, 1]})");
    EXPECT_EQ(part->sprite()->rect(), (Rect{8, 8, 16, 16}));
    EXPECT_EQ(part->sprite()->texture()->name(), "icon") << "an unnamed texture takes the asset's name";
    EXPECT_TRUE(part->sprite()->border().empty());

    auto framed = Read<SpriteAsset>(R"({"width": 32, "height": 32, "border": [4, 2, 6, 8]})");
    EXPECT_EQ(framed->sprite()->border(), (SpriteBorder{4, 2, 6, 8}));

    EXPECT_EQ(Read<TextureAsset>(R"({"width": 128, "height": 4})")->texture()->width(), 128);
}

TEST(SpriteAssetTest, SizesThatMakeNoSpriteAreLoggedAndGiveNone) {
    // Has to exist before the first sprite() call, as the errors are logged there.
    Runtime::LogCapture log;
    EXPECT_EQ(Read<SpriteAsset>(R"({"width": 0, "height": 8})")->sprite(), nullptr);
    EXPECT_EQ(Read<SpriteAsset>(R"({"rect": [1, 2, 3]})")->sprite(), nullptr);
    EXPECT_EQ(Read<SpriteAsset>(R"({"width": 8, "height": 8, "border": [1, 1]})")->sprite(), nullptr);
    // Border values run left, bottom, right, top: 5 on the left and 4 on the right make 9, more
    // than the 8 pixels of width.
    EXPECT_EQ(Read<SpriteAsset>(R"({"width": 8, "height": 8, "border": [5, 0, 4, 0]})")->sprite(), nullptr)
        << "wider than the rect";
    EXPECT_EQ(Read<TextureAsset>(R"({"height": -1})")->texture(), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "SpriteAsset 'icon': rect needs x, y, width and height"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "SpriteAsset 'icon': border needs left, bottom, right and top"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "the border must be positive and fit inside the rect"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "TextureAsset 'icon'"));
}

} // namespace
} // namespace Engine::Render
