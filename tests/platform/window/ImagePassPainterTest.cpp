/*
 * Draws frames into a 16 x 12 off-screen window and reads back the pixel at (8, 6) to see what
 * image effects make of a camera's picture. Each test gives a scripted effect a function that
 * issues blits. Drawing the window runs it, and the captured colour shows which passes reached the
 * screen.
 */
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/IImageEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/window/GameWindow.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Engine::SceneObject;
using Engine::Render::Graphics;
using Engine::Render::Material;
using Engine::Render::RenderTexture;
using Engine::Render::Texture2D;
using Halvo::Testing::PixelAt;

namespace {

// An image effect whose passes the test writes.
class ScriptedEffect : public Engine::Component, public Engine::Render::IImageEffect {
public:
    // Runs whatever the test last assigned. Calling an empty std::function throws
    // std::bad_function_call, so `script` must be set before a draw with the effect enabled.
    void OnRenderImage(const std::shared_ptr<Texture2D>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        script(source, destination);
    }
    std::function<void(const std::shared_ptr<Texture2D>&, const std::shared_ptr<RenderTexture>&)> script;
};

class ImagePassPainterTest : public testing::Test {
protected:
    ImagePassPainterTest() {
        Engine::Screen::SetSize(16, 12);
        window = Halvo::Testing::OffscreenWindow(16, 12);
        camera = SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
        // Times 255 this is 102, 51, 0, or "#663300ff", the base for the colours expected below.
        camera->SetBackgroundColor({0.4f, 0.2f, 0.0f, 1.0f});
    }

    // Members are destroyed in reverse order, so the window goes before the screen scope, the data
    // root and the world.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Halvo::Testing::ScreenSizeScope screen;
    std::unique_ptr<Engine::Window::GameWindow> window;
    Engine::Render::Camera* camera = nullptr;
};

// What the camera shows comes out of its effects: a tinted copy, and a copy with a texture added onto it.
TEST_F(ImagePassPainterTest, ACamerasFrameReachesTheScreenThroughItsEffectsPasses) {
    ASSERT_TRUE(window);
    auto* effect = camera->sceneObject().AddComponent<ScriptedEffect>();
    auto tone = std::make_shared<Material>("Halvo/Tone", "Tone");
    tone->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The function holds `tone` by reference and stays in the effect after this body ends, so no
    // frame may be drawn after that. Halving 102 and 51 gives 51 and 25.5, the latter ending up as
    // 25: "#331900ff".
    effect->script = [&](const auto& source, const auto& destination) { Graphics::Blit(source, destination, tone); };
    window->Draw();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#331900ff") << "half of the background, as SDL rounds its tint";

    auto combine = std::make_shared<Material>("Halvo/BloomCombine", "Combine");
    effect->script = [&](const auto& source, const auto& destination) {
        // The frame is one flat colour, so shrinking it to 4 x 3 does not change it, and adding
        // the copy doubles each channel: 102 to 204 (cc), 51 to 102 (66). The temporary goes back
        // after the last blit that names it.
        auto small = RenderTexture::GetTemporary(4, 3);
        Graphics::Blit(source, small);
        combine->SetTexture("_BlurTex", small);
        Graphics::Blit(source, destination, combine);
        RenderTexture::ReleaseTemporary(small);
    };
    window->Draw();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#cc6600ff") << "the frame plus its down-sampled copy";
    EXPECT_TRUE(Graphics::passes().empty()) << "drawn passes leave the list";

    effect->SetEnabled(false);
    window->Draw();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#663300ff") << "without an effect the camera draws as before";
}

TEST_F(ImagePassPainterTest, ACameraDrawingIntoATextureLeavesTheScreenAndAClearedTextureCanBeShown) {
    ASSERT_TRUE(window);
    auto target = std::make_shared<RenderTexture>(8, 8);
    auto* fogCamera = SceneObject::Create("Fog camera")->AddComponent<Engine::Render::Camera>();
    fogCamera->SetTargetTexture(target);
    fogCamera->SetDepth(-1);
    auto* effect = camera->sceneObject().AddComponent<ScriptedEffect>();
    // Ignores the camera's own frame and shows `target` in its place. Blue occurs nowhere in the
    // main camera's background, so a blue pixel must come from the cleared texture.
    effect->script = [&](const auto&, const auto& destination) { Graphics::Blit(target, destination); };
    Graphics::SetRenderTarget(target);
    Graphics::ClearRenderTarget(true, true, {0.0f, 0.0f, 1.0f, 1.0f});
    window->Draw();
    EXPECT_EQ(PixelAt(window->Capture(), 8, 6), "#0000ffff") << "the main camera shows the cleared texture";
}

} // namespace
