/*
 * Sends a 1920x1080 frame through the bloom and tone effects and checks the image passes they
 * record, not pixels. The fixture fills a bloom configuration with named materials, each test
 * attaches effects or the builder to a camera, and Render returns the passes as strings. The pass
 * list and the count of temporary textures are reached through static calls, so Render clears the
 * list first and several tests check that the count is back at zero. Changes to the configuration
 * must come before Render, because the effects read it while they run.
 */
#include "game/presentation/effects/HalvoBloom.h"
#include "game/presentation/effects/HalvoBloomConfig.h"
#include "game/presentation/effects/HalvoRuntimeBloom.h"
#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"
#include "game/presentation/effects/HalvoRuntimeTone.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HalvoPostProcess {
namespace {

using Engine::Render::Graphics;
using Engine::Render::ImagePass;
using Engine::Render::Material;
using Engine::Render::RenderTexture;

// The short name doubles as the material's name, which is what Described prints, so the expected
// strings depend on it.
std::shared_ptr<Material> Made(const char* name) {
    return std::make_shared<Material>("Halvo/PostProcess/" + std::string(name), name);
}

// Each pass as "<material> <source size> -> <destination size>", the screen as "screen".
std::vector<std::string> Described(const std::vector<ImagePass>& passes) {
    // A null texture stands for the screen, the same convention RunImageEffects is given when its
    // destination is nullptr.
    auto size = [](const Engine::Render::Texture2D* texture) {
        return texture ? std::to_string(texture->width()) + "x" + std::to_string(texture->height())
                       : std::string("screen");
    };
    std::vector<std::string> described;
    // A pass without a material is a plain blit and prints as "copy".
    for (const ImagePass& pass : passes)
        described.push_back((pass.material ? pass.material->name() : std::string("copy")) + " " +
                            size(pass.source.get()) + " -> " + size(pass.destination.get()));
    return described;
}

class PostProcessTest : public ::testing::Test {
protected:
    // Leaves the configuration's downSample at its default of 8, which is where the 240x135 in the
    // expectations comes from: 1920 / 8 and 1080 / 8.
    PostProcessTest() {
        Engine::Screen::SetSize(1920, 1080);
        config = std::make_unique<HalvoBloomConfig>();
        config->materialDownSample = Made("DownSample");
        config->materialBlurX = Made("BlurX");
        config->materialBlurY = Made("BlurY");
        config->materialBloomFilter = Made("BloomFilter");
        config->materialBloomCombine = Made("BloomCombine");
        cameraObject = Engine::SceneObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        frame = std::make_shared<RenderTexture>(1920, 1080);
    }

    // The camera's frame through its effects onto the screen; the passes it made.
    std::vector<std::string> Render() {
        // Without this the passes of an earlier Render in the same test would stay at the front of
        // the list.
        Graphics::ClearPasses();
        Engine::Render::RunImageEffects(*camera, frame, nullptr);
        return Described(Graphics::passes());
    }

    // Declared first, so it exists before the constructor creates scene objects and is destroyed
    // after the configuration and the frame.
    Halvo::Testing::TestWorld world;
    // Owned here; the components only receive the raw pointer, so a test can change a setting
    // after attaching an effect.
    std::unique_ptr<HalvoBloomConfig> config;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::Render::Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> frame;
};

// Both bloom components work at the camera's size over downSample and hand every temporary texture back.
TEST_F(PostProcessTest, TheBloomDownSamplesBlursBrightPassesAndCombinesInOrder) {
    // With no blur passes the bright pass reads the down-sampled texture directly. Each further
    // blur pass adds one BlurX and BlurY pair, so 0, 1 and 2 give 3, 5 and 7 passes.
    struct Case {
        int blurPasses;
        std::vector<std::string> passes;
    } cases[] = {
        {1,
         {"DownSample 1920x1080 -> 240x135", "BlurX 240x135 -> 240x135", "BlurY 240x135 -> 240x135",
          "BloomFilter 240x135 -> 240x135", "BloomCombine 1920x1080 -> screen"}},
        {0, {"DownSample 1920x1080 -> 240x135", "BloomFilter 240x135 -> 240x135", "BloomCombine 1920x1080 -> screen"}},
        {2,
         {"DownSample 1920x1080 -> 240x135", "BlurX 240x135 -> 240x135", "BlurY 240x135 -> 240x135",
          "BlurX 240x135 -> 240x135", "BlurY 240x135 -> 240x135", "BloomFilter 240x135 -> 240x135",
          "BloomCombine 1920x1080 -> screen"}},
    };
    for (const bool runtime : {false, true}) {
        auto* bloomObject = Engine::SceneObject::Create("Camera");
        // Points the fixture's camera at the new object, so Render runs only the bloom under test.
        camera = bloomObject->AddComponent<Engine::Render::Camera>();
        if (runtime)
            bloomObject->AddComponent<HalvoRuntimeBloom>()->config = config.get();
        else
            bloomObject->AddComponent<HalvoBloom>()->config = config.get();
        for (const Case& c : cases) {
            SCOPED_TRACE((runtime ? "runtime, " : "scene, ") + std::to_string(c.blurPasses) + " blur passes");
            // Set after the component was added: the count has to be read at render time, not
            // cached on start-up.
            config->blurPasses = c.blurPasses;
            EXPECT_EQ(Render(), c.passes);
            // A leak would show here after the first case, since nothing else in the loop releases
            // temporaries.
            EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
        }
        // Leaves camera dangling until the next round assigns it again; nothing reads it after the
        // last round.
        Engine::Object::DestroyImmediate(bloomObject);
    }
}

TEST_F(PostProcessTest, TheBloomMaterialsReceiveTheTunablesAndTheBrightPartsBeforeTheyAreUsed) {
    config->blurScale = 1.5f;
    config->intensity = 3.0f;
    config->threshold = 0.25f;
    // Keeps the list to three passes, so index 1 is the bright pass and index 2 the combine.
    config->blurPasses = 0;
    cameraObject->AddComponent<HalvoBloom>()->config = config.get();
    Render();
    const std::vector<ImagePass>& passes = Graphics::passes();
    ASSERT_EQ(passes.size(), 3u);
    // 1.5 * 8 = 12. The blur materials get their scale even though no blur pass runs here.
    EXPECT_FLOAT_EQ(config->materialBlurX->GetFloat("_BlurScale"), 12.0f) << "blurScale times downSample";
    EXPECT_FLOAT_EQ(config->materialBlurY->GetFloat("_BlurScale"), 12.0f);
    // The values are read from the state stored with the pass, so they must have been set before
    // that pass was issued.
    ASSERT_TRUE(passes[1].state.has_value());
    EXPECT_FLOAT_EQ(passes[1].state->GetFloat("_Intensity"), 3.0f);
    EXPECT_FLOAT_EQ(passes[1].state->GetFloat("_Threshold"), 0.25f);
    ASSERT_TRUE(passes[2].state.has_value());
    EXPECT_EQ(passes[2].state->GetTexture("_BlurTex"), passes[1].destination)
        << "the combine adds what the bright pass wrote";
    // The combine starts from the untouched full-size frame, not from the down-sampled copy.
    EXPECT_EQ(passes[2].source, frame);
}

// A bloom that can't render still shows the frame.
TEST_F(PostProcessTest, ABloomWithoutItsConfigurationOrAMaterialCopiesTheFrameAsItIs) {
    auto* bloom = cameraObject->AddComponent<HalvoBloom>();
    EXPECT_EQ(Render(), std::vector<std::string>{"copy 1920x1080 -> screen"});
    // One missing material is enough to fall back to the copy, even with the configuration
    // assigned.
    config->materialBlurX = nullptr;
    bloom->config = config.get();
    EXPECT_EQ(Render(), std::vector<std::string>{"copy 1920x1080 -> screen"});
}

TEST_F(PostProcessTest, TheBuilderAddsTheToneBeforeTheBloomSoTheToneRunsFirst) {
    auto tone = Made("Tone");
    config->blurPasses = 0;
    // The object stays inactive until the builder has its material and configuration, so
    // activation and the tick work with both in place.
    cameraObject->SetActive(false);
    auto* builder = cameraObject->AddComponent<HalvoRuntimePostProcessBuilder>();
    builder->SetToneMaterial(tone);
    builder->SetBloomConfig(config.get());
    cameraObject->SetActive(true);
    world.Tick();

    ASSERT_NE(cameraObject->GetComponent<HalvoRuntimeTone>(), nullptr);
    EXPECT_EQ(cameraObject->GetComponent<HalvoRuntimeTone>()->camera(), camera);
    // The tone pass writes a full-size texture instead of the screen because the bloom still has
    // to read it; only the last effect draws to the screen.
    EXPECT_EQ(Render(),
              (std::vector<std::string>{"Tone 1920x1080 -> 1920x1080", "DownSample 1920x1080 -> 240x135",
                                        "BloomFilter 240x135 -> 240x135", "BloomCombine 1920x1080 -> screen"}));
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0) << "the texture between the two effects went back";
}

TEST_F(PostProcessTest, SwitchingTheEffectsOffRemovesThemAndOnAddsWhatIsEnabled) {
    cameraObject->SetActive(false);
    auto* builder = cameraObject->AddComponent<HalvoRuntimePostProcessBuilder>();
    builder->SetToneMaterial(Made("Tone"));
    builder->SetBloomConfig(config.get());
    // Set before activation, so the first build already leaves the bloom out.
    builder->SetEnableBloom(false);
    cameraObject->SetActive(true);
    world.Tick();
    // "<tones> <blooms>" on the camera.
    auto count = [&] {
        return std::to_string(cameraObject->GetComponents<HalvoRuntimeTone>().size()) + " " +
               std::to_string(cameraObject->GetComponents<HalvoRuntimeBloom>().size());
    };
    EXPECT_EQ(count(), "1 0");

    builder->SetEnableFx(false);
    // No tick in between: the components must be gone as soon as the setter returns.
    EXPECT_EQ(count(), "0 0");
    EXPECT_FALSE(Engine::Render::RunImageEffects(*camera, frame, nullptr)) << "nothing is left to run";
    builder->SetEnableFx(false);
    EXPECT_EQ(count(), "0 0");

    // The bloom is switched on while all effects are off, and the next call then adds both.
    builder->SetEnableBloom(true);
    builder->SetEnableFx(true);
    EXPECT_EQ(count(), "1 1");
    builder->SetEnableFx(true);
    EXPECT_EQ(count(), "1 1") << "the same value twice adds nothing";
    // A rebuild replaces the present effects, so the count stays at one of each instead of
    // doubling.
    builder->Rebuild();
    EXPECT_EQ(count(), "1 1");
}

} // namespace
} // namespace HalvoPostProcess
