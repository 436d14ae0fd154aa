/*
 * Checks how a camera's image effects are chained and what a blit records. Each effect component
 * gets a source and a destination and blits between them, and the tests then read the passes that
 * Graphics has collected. That pass list is reached through static calls, so it is shared by
 * everything that blits, and both tests count on it being empty when they start.
 */
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Render {
namespace {

// Copies its frame through a material named after it, noting what it was handed.
class NamedEffect : public Engine::Component, public IImageEffect {
public:
    void OnRenderImage(const std::shared_ptr<Texture2D>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        sources.push_back(source);
        Graphics::Blit(source, destination, material);
    }
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Texture2D>> sources;
};

// The world is declared before the camera because members are initialised in declaration order,
// and the camera's scene object has to be created in a world that already exists.
class ImageEffectsTest : public ::testing::Test {
protected:
    // Adds the effect to the camera's own object, so the order of calls to this helper is the
    // component order that the effects run in.
    NamedEffect* Effect(const char* name) {
        auto* effect = camera->sceneObject().AddComponent<NamedEffect>();
        effect->material = std::make_shared<Material>("Effects/" + std::string(name), name);
        return effect;
    }

    Halvo::Testing::TestWorld world;
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::shared_ptr<RenderTexture> frame = std::make_shared<RenderTexture>(64, 32);
};

// Each effect reads what the one before it wrote; the last writes the destination.
TEST_F(ImageEffectsTest, EffectsRunInComponentOrderEachOverThePreviousOnesOutput) {
    auto* first = Effect("First");
    auto* off = Effect("Off");
    auto* second = Effect("Second");
    auto* third = Effect("Third");
    off->SetEnabled(false);
    // A null destination stands for the screen.
    ASSERT_TRUE(RunImageEffects(*camera, frame, nullptr));

    const std::vector<ImagePass>& passes = Graphics::passes();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(first->sources.front(), frame);
    EXPECT_EQ(passes[0].material, first->material);
    // Third is expected to read the second pass, so the disabled effect leaves no gap in the
    // chain: three passes for four components.
    EXPECT_EQ(second->sources.front(), passes[0].destination);
    EXPECT_EQ(third->sources.front(), passes[1].destination);
    // The intermediate target takes the size of the 64 by 32 frame.
    EXPECT_EQ(passes[0].destination->width(), 64);
    EXPECT_EQ(passes[0].destination->height(), 32);
    EXPECT_EQ(passes[2].destination, nullptr) << "the last one into the screen";
    EXPECT_TRUE(off->sources.empty());
    // The intermediate targets are borrowed temporaries, and all of them have to be handed back by
    // the time the chain ends, or each rendered frame would hold on to more.
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
}

TEST_F(ImageEffectsTest, APassKeepsTheMaterialAsItWasAndACameraWithoutEffectsRunsNone) {
    // False tells the caller that nothing was drawn: without effects the frame isn't even copied
    // to the destination.
    EXPECT_FALSE(RunImageEffects(*camera, frame, nullptr));
    EXPECT_TRUE(Graphics::passes().empty());

    auto material = std::make_shared<Material>("Effects/Tone", "Tone");
    material->SetFloat("_Amount", 1.0f);
    Graphics::Blit(frame, nullptr, material);
    material->SetFloat("_Amount", 2.0f);
    ASSERT_EQ(Graphics::passes().size(), 1u);
    // The pass holds a snapshot of the properties taken at the blit, so it still reads 1 after the
    // material moved on to 2. Reading through the material itself would give 2.
    EXPECT_FLOAT_EQ(Graphics::passes()[0].state->GetFloat("_Amount"), 1.0f);
    // Only the destination may be null. A null source has no meaning and throws.
    EXPECT_THROW(Graphics::Blit(nullptr, nullptr, material), std::invalid_argument);
    Graphics::ClearPasses();
    EXPECT_TRUE(Graphics::passes().empty());
}

} // namespace
} // namespace Engine::Render
