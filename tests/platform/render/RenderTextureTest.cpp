/*
 * Exercises temporary render textures, the global shader texture table, a camera's render settings
 * and the JSON form of a render texture. Temporaries move between an in-use and a free set:
 * GetTemporary takes a free one that matches or makes a new one, and ReleaseTemporary puts it
 * back. Both that pool and the shader table are reached through static calls, so the exact counts
 * and the first null lookup below hold only when a test starts with the two empty.
 */
#include "platform/render/RenderTexture.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Json.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Render::RenderTexture;

class RenderTextureTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
};

// Size here includes depth: the 24 deep request and the one that is a pixel wider must each get a
// new texture, although a 135 x 292 one is still free.
TEST_F(RenderTextureTest, AReleasedTemporaryIsHandedOutAgainForTheSameSizeOnly) {
    auto first = RenderTexture::GetTemporary(135, 292);
    EXPECT_TRUE(first->isTemporary());
    EXPECT_EQ(first->width(), 135);
    EXPECT_EQ(first->height(), 292);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 1);

    // Two at once are two textures.
    auto second = RenderTexture::GetTemporary(135, 292);
    EXPECT_NE(first, second);
    RenderTexture::ReleaseTemporary(second);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 2);

    auto again = RenderTexture::GetTemporary(135, 292);
    // Either texture will do, so the test does not fix the order in which the pool hands free ones
    // out.
    EXPECT_TRUE(again == first || again == second);
    auto deeper = RenderTexture::GetTemporary(135, 292, 24);
    auto other = RenderTexture::GetTemporary(136, 292);
    EXPECT_NE(deeper, first);
    EXPECT_NE(deeper, second);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    // Two were free, the matching request took one, and the other two requests took none, which
    // leaves 1.
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 1);
}

TEST_F(RenderTextureTest, ReleasingWhatIsNotHandedOutThrowsAndNullIsIgnored) {
    auto texture = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(texture);
    // The texture now sits among the free ones, so a second release counts as an error just like
    // the release of one that the pool never handed out.
    EXPECT_THROW(RenderTexture::ReleaseTemporary(texture), std::logic_error);
    EXPECT_THROW(RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(8, 8)), std::logic_error);
    EXPECT_NO_THROW(RenderTexture::ReleaseTemporary(nullptr));
    EXPECT_THROW(RenderTexture::GetTemporary(0, 8), std::invalid_argument);
}

TEST_F(RenderTextureTest, ThePoolKeepsOnlyTheNewestFreeTextures) {
    // Holding every pointer keeps a texture alive after the pool has dropped it, so a new texture
    // cannot land at the old address and pass for it in the comparisons below.
    std::vector<std::shared_ptr<RenderTexture>> held;
    // Each size is different, so no request can be met by an earlier texture, and two more are
    // made than the pool may keep free. Released in this order, the 1 x 1 and 2 x 2 ones have to
    // go.
    for (int i = 1; i <= RenderTexture::MaxFreeTemporaries + 2; ++i)
        held.push_back(RenderTexture::GetTemporary(i, i));
    for (const auto& texture : held)
        RenderTexture::ReleaseTemporary(texture);
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), RenderTexture::MaxFreeTemporaries);
    // The oldest released went; the newest is still there.
    EXPECT_NE(RenderTexture::GetTemporary(1, 1), held.front());
    // The last texture's side equals the number held, because the sizes count up from 1.
    EXPECT_EQ(RenderTexture::GetTemporary(held.size(), held.size()), held.back());
}

TEST_F(RenderTextureTest, GlobalShaderTexturesAreSetReplacedAndClearedByName) {
    using Engine::Render::Shader;
    auto map = std::make_shared<RenderTexture>(4, 4);
    // A plain texture replaces a render texture under the same name, so one slot takes both kinds.
    auto other = std::make_shared<Engine::Render::Texture2D>("default", 1, 1);
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), nullptr);
    Shader::SetGlobalTexture("_HalvoLightMap", map);
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), map);
    Shader::SetGlobalTexture("_HalvoLightMap", other);
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), other);
    EXPECT_EQ(Shader::GetGlobalTexture("_Other"), nullptr);
    // Setting null is how a name is cleared; afterwards it reads the same as a name that was never
    // set.
    Shader::SetGlobalTexture("_HalvoLightMap", nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), nullptr);
}

TEST_F(RenderTextureTest, ACameraKeepsItsTargetReplacementShaderAndTellsItsListenersItDraws) {
    auto* camera = Engine::SceneObject::Create("lights camera")->AddComponent<Engine::Render::Camera>();
    auto target = RenderTexture::GetTemporary(16, 16);
    camera->SetTargetTexture(target);
    camera->SetReplacementShader("Halvo/Lights", "RenderType");
    EXPECT_EQ(camera->targetTexture(), target);
    EXPECT_EQ(camera->replacementShader(), "Halvo/Lights");
    EXPECT_EQ(camera->replacementTag(), "RenderType");
    // One call has to clear both the shader and the tag.
    camera->ResetReplacementShader();
    EXPECT_TRUE(camera->replacementShader().empty());
    EXPECT_TRUE(camera->replacementTag().empty());

    // Declared before the two subscriptions, so it is destroyed after them; the handlers write to
    // it by reference.
    std::vector<std::string> calls;
    auto pre =
        camera->onPreRender().SubscribeScoped([&](Engine::Render::Camera& c) { calls.push_back("pre " + c.name()); });
    auto post = camera->onPostRender().SubscribeScoped([&](Engine::Render::Camera&) { calls.push_back("post"); });
    camera->NotifyPreRender();
    camera->NotifyPostRender();
    // The camera handed to the listener goes by the name of its scene object.
    EXPECT_EQ(calls, (std::vector<std::string>{"pre lights camera", "post"}));
}

} // namespace

TEST_F(RenderTextureTest, RenderTexturesAreMadeFromTheirSizesAndWrittenBackAsThem) {
    struct Case {
        const char* text;
        bool reads;
        int width, height, depth; // 0 width: read as none
    };
    // Depth may be left out and is then 0, while width and height are both required and must not
    // be zero. A null is a valid value that means no texture; a bare string is an error.
    const Case cases[] = {
        {R"({"width": 256, "height": 128})", true, 256, 128, 0},
        {R"({"width": 64, "height": 64, "depth": 16})", true, 64, 64, 16},
        {"null", true, 0, 0, 0},
        {R"({"width": 0, "height": 64})", false, 0, 0, 0},
        {R"({"width": 64})", false, 0, 0, 0},
        {R"("RenderTexture")", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with a texture so that the null case proves the read resets the pointer instead
        // of leaving it alone.
        std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(1, 1);
        std::string error;
        ASSERT_EQ(Engine::Render::ReadJsonValue(Runtime::Json::parse(c.text), texture, error), c.reads) << error;
        if (!c.reads) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        if (c.width == 0) {
            EXPECT_EQ(texture, nullptr);
            continue;
        }
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        EXPECT_EQ(texture->depth(), c.depth);
        Runtime::Json written;
        Engine::Render::WriteJsonValue(written, texture);
        // What was written must read back to the same width and depth, including the depth of 0
        // that the first case never spelled out.
        std::shared_ptr<RenderTexture> again;
        ASSERT_TRUE(Engine::Render::ReadJsonValue(written, again, error)) << error;
        EXPECT_NE(again, texture) << "each read makes its own texture";
        EXPECT_EQ(again->width(), c.width);
        EXPECT_EQ(again->depth(), c.depth);
    }
}
