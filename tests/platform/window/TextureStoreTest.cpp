/*
 * Checks where `TextureStore` finds an image and what it hands out when it can't load one. The
 * first test puts different colours under the same names in a bundle, the content folder and a
 * fallback folder, then reads a pixel to see which source won. The second asks a window's store
 * for missing, broken and good textures over several frames and counts the logged errors.
 */
#include "platform/window/TextureStore.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using Engine::Window::ImageStatus;
using Engine::Window::PixelImage;
using Engine::Window::PngCodec;
using Engine::Window::TextureStore;

namespace {

// Packed as red, green, blue, alpha from the top byte down, the order `TopLeft` builds.
constexpr std::uint32_t Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff;

std::uint32_t TopLeft(const PixelImage& image) {
    const std::uint8_t* p = image.at(0, 0);
    // Each byte is widened before its shift, since a promoted `int` would overflow at `<< 24`.
    // Bytes 00 ff 00 ff give 0x00ff00ff, which is `Green`.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

class TextureStoreTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::PackagedContent::InstallAssetResolver();
        fallback = data.path() / "placeholders";
        std::filesystem::create_directories(fallback / "Icons");
    }
    // Bundles are loaded through a static call and the fixture holds no handle to them, so they
    // are dropped here. Otherwise one test's red coin could answer for another test's
    // "Icons/coin".
    void TearDown() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // All four quadrants share the colour, so one pixel is enough to identify the image.
    static PixelImage Solid(std::uint32_t color) { return Halvo::Testing::Quadrants(2, color, color, color, color); }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    std::filesystem::path fallback;
};

TEST_F(TextureStoreTest, ImagesComeFromThePackageThenTheContentFolderThenTheFallbackFolder) {
    // Coin is in both package and content, gem in both content and fallback, star in fallback
    // alone. Each overlap therefore tests one step of the order, and the colour names the source.
    Halvo::Testing::WriteContentPng("Icons/coin", Solid(Green));
    Halvo::Testing::WriteContentPng("Icons/gem", Solid(Green));
    ASSERT_TRUE(PngCodec::Write(Solid(Blue), fallback / "Icons/gem.png").Ok());
    ASSERT_TRUE(PngCodec::Write(Solid(Blue), fallback / "Icons/star.png").Ok());
    Engine::PackageWriter package("default");
    std::string error;
    ASSERT_TRUE(package.AddFile("Icons/coin.png", PngCodec::Encode(Solid(Red)).value(), error)) << error;
    const auto file = data.path() / "default.bundle";
    ASSERT_TRUE(package.Write(file, error)) << error;
    ASSERT_NE(Engine::AssetBundle::LoadFromFile(file), nullptr);

    const struct {
        const char* name;
        std::uint32_t color;
    } cases[] = {{"Icons/coin", Red}, {"Icons/gem", Green}, {"Icons/star", Blue}};
    for (const auto& c : cases) {
        auto image = TextureStore::LoadImage(c.name, fallback);
        ASSERT_TRUE(image.Ok()) << c.name << ": " << image.message();
        EXPECT_EQ(TopLeft(image.value()), c.color) << c.name;
    }
}

TEST_F(TextureStoreTest, MissingAndBrokenImagesDrawThePlaceholderAndAreLoggedOnce) {
    std::filesystem::create_directories(Engine::Application::contentPath() / "Icons");
    {
        // The inner block closes the stream, so the bytes are written out before the store reads
        // them. Binary mode keeps the line endings in the signature untouched.
        std::ofstream broken(Engine::Application::contentPath() / "Icons/broken.png", std::ios::binary);
        // A valid PNG signature with no chunks after it: the file exists and starts like a PNG,
        // but can't be decoded.
        broken << "\x89PNG\r\n\x1a\n but then nothing";
    }
    Halvo::Testing::WriteContentPng("Icons/coin", Solid(Green));
    Halvo::Testing::ScreenSizeScope screen;
    auto window = Halvo::Testing::OffscreenWindow(8, 8);
    ASSERT_TRUE(window);
    Runtime::LogCapture log;
    TextureStore& store = window->textures();

    const Engine::Render::Texture2D missing("Icons/missing", 2, 2), broken("Icons/broken", 2, 2),
        coin("Icons/coin", 2, 2);
    // Three frames make six failing requests, yet the count below expects two errors, one for each
    // name.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(store.Get(missing).placeholder);
        EXPECT_TRUE(store.Get(broken).placeholder);
        EXPECT_FALSE(store.Get(coin).placeholder);
        EXPECT_EQ(store.Get(missing).texture, store.Get(broken).texture) << "one checker for all";
    }
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Icons/missing"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Icons/broken"));
    // Asks the loader directly, because `Get` shows the same placeholder for both failures, while
    // the status tells a broken file from an absent one.
    auto image = TextureStore::LoadImage("Icons/broken", {});
    EXPECT_EQ(image.code(), ImageStatus::Broken);
}

} // namespace
