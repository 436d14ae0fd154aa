/*
 * Draws small scenes into an offscreen window and probes single pixels of the captured frame, to
 * check vertex colours, cameras that draw into a texture, the light map and raw images. The
 * fixture's helpers build cameras and coloured quads, and layers with culling masks decide which
 * camera sees which quad. A camera's texture then reaches the screen either as the light map added
 * over the world or through a RawImage on a canvas. World coordinates turn into pixels as column
 * 80 + 20x and row 60 - 20y.
 */
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Render::Camera;
using Halvo::Testing::PixelAt;

constexpr int LightsLayer = 31;

// 160 x 120 points through cameras six units tall, 20 points per unit, the origin at (80, 60).
class RenderTargetTest : public testing::Test {
protected:
    Camera* AddCamera(const char* name, float depth, Color background) {
        SceneObject* object = SceneObject::Create(name);
        // The quads lie at z 0, so the camera stands back from them to have them in front of it.
        object->transform().SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(3);
        // The tests give a camera that fills a texture depth -1 and the main camera 0, which
        // orders the texture's drawing before the drawing on the screen that shows it.
        camera->SetDepth(depth);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A quad from (x0, y0) to (x1, y1), corner colours bottom-left, top-left, top-right, bottom-right.
    Engine::Render::MeshRenderer* AddQuad(float x0, float y0, float x1, float y1, std::vector<Color> colors,
                                          int layer = 0) {
        SceneObject* object = SceneObject::Create("mesh");
        object->SetLayer(layer);
        auto mesh = std::make_shared<Engine::Render::Mesh>("quad");
        const std::vector<Vector3> vertices{{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        mesh->SetVertices(vertices);
        mesh->SetColors(colors);
        // Both triangles share the diagonal from vertex 0 to vertex 2 and run the same way round,
        // so together they cover the rectangle once. Changing the vertex order above would also
        // move the corner colours.
        const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        mesh->SetTriangles(triangles);
        object->AddComponent<Engine::Render::MeshFilter>()->SetSharedMesh(mesh);
        return object->AddComponent<Engine::Render::MeshRenderer>();
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Halvo::Testing::ScreenSizeScope screen;
    Runtime::LogCapture log;
};

TEST_F(RenderTargetTest, MeshesDrawTheirTrianglesInTheirVerticesColours) {
    Engine::Screen::SetSize(160, 120);
    AddCamera("Main Camera", 0, {0, 0, 0, 1});
    const Color red{1, 0, 0, 1};
    // From x -4 to 0 the red quad covers columns 0 to 80. The plain one, from 1 to 2, covers
    // columns 100 to 120, so the probe at column 140 sees only the background.
    AddQuad(-4, -3, 0, 3, {red, red, red, red});
    // Without colours a mesh is white.
    auto* plain = AddQuad(1, -1, 2, 1, {});
    // The camera keeps its default culling mask here, so a mesh on another layer than 0 has to
    // show too.
    plain->sceneObject().SetLayer(2);
    auto window = Halvo::Testing::OffscreenWindow(160, 120);
    ASSERT_TRUE(window);
    window->Draw();
    const auto frame = window->Capture();
    EXPECT_EQ(PixelAt(frame, 20, 60), "#ff0000ff");
    EXPECT_EQ(PixelAt(frame, 110, 60), "#ffffffff");
    EXPECT_EQ(PixelAt(frame, 140, 60), "#000000ff");
}

TEST_F(RenderTargetTest, ACameraWithATargetDrawsIntoItAndTheLightMapIsAddedOverTheWorld) {
    Engine::Screen::SetSize(160, 120);
    Camera* main = AddCamera("Main Camera", 0, {0.2f, 0.2f, 0.2f, 1});
    // Without this the main camera would draw the light quads as ordinary red meshes on the
    // screen, and the probes before the light map is switched on would fail.
    main->SetCullingMask(~(1 << LightsLayer));
    Camera* lights = AddCamera("Lights Camera", -1, {0, 0, 0, 0});
    lights->SetCullingMask(1 << LightsLayer);
    // The quads' colours have alpha 1, so with plain blending the second would replace the first
    // and the overlap would stay at 0.25. The expected 0.5 shows that this shader adds them.
    lights->SetReplacementShader("Halvo/Lights", {});
    // Two overlapping quads on the lights' layer add up: 0.25 red each on the right half, 0.5 where both are.
    const Color quarter{0.25f, 0, 0, 1};
    AddQuad(0, -3, 4, 3, {quarter, quarter, quarter, quarter}, LightsLayer);
    AddQuad(2, -3, 4, 3, {quarter, quarter, quarter, quarter}, LightsLayer);

    // Each frame takes a fresh map before drawing, as the light map builder does; the camera tells its listeners.
    int drawn = 0;
    auto pre = lights->onPreRender().SubscribeScoped([&](Camera&) { ++drawn; });
    std::shared_ptr<Engine::Render::RenderTexture> map;
    auto window = Halvo::Testing::OffscreenWindow(160, 120);
    ASSERT_TRUE(window);
    auto draw = [&] {
        // On the first call the map is still null. After that the old map is given back before a
        // new one is taken, and the new one has to go to both the camera and the global texture:
        // if one were left out, the camera would fill one map while the screen looked up another.
        Engine::Render::RenderTexture::ReleaseTemporary(map);
        // At 40 x 30 a map pixel stands for 4 x 4 screen pixels, so the probes keep well away from
        // the edges of the quads.
        map = Engine::Render::RenderTexture::GetTemporary(40, 30);
        lights->SetTargetTexture(map);
        Engine::Render::Shader::SetGlobalTexture("_LightMap", map);
        window->Draw();
    };

    // Without a light map name the map is drawn but not shown: the light camera leaves the screen alone.
    draw();
    EXPECT_EQ(drawn, 1);
    auto frame = window->Capture();
    EXPECT_EQ(PixelAt(frame, 20, 60), "#333333ff");
    EXPECT_EQ(PixelAt(frame, 150, 60), "#333333ff");

    window->SetLightMapName("_LightMap");
    draw();
    EXPECT_EQ(drawn, 2);
    frame = window->Capture();
    EXPECT_EQ(PixelAt(frame, 20, 60), "#333333ff") << "unlit";
    // In bytes 0.2 is 51 and 0.25 is 64, so one light gives 115, hex 73, and two give 179, hex b3.
    // Column 110 is x 1.5, inside the first quad only; column 150 is x 3.5, inside both; column 20
    // is x -3, outside them.
    EXPECT_EQ(PixelAt(frame, 110, 60), "#733333ff") << "one light: 0.2 + 0.25";
    EXPECT_EQ(PixelAt(frame, 150, 60), "#b33333ff") << "both lights: 0.2 + 0.5";
}

TEST_F(RenderTargetTest, ARawImageShowsWhatACameraDrewIntoItsTextureAndItsColourAloneWithoutOne) {
    constexpr int PreviewLayer = 30;
    Engine::Screen::SetSize(160, 120);
    Camera* main = AddCamera("Main Camera", 0, {0.2f, 0.2f, 0.2f, 1});
    main->SetCullingMask(~(1 << PreviewLayer));
    Camera* preview = AddCamera("Preview Camera", -1, {0, 0, 0, 1});
    preview->SetCullingMask(1 << PreviewLayer);
    // The texture has the 4 to 3 shape of the screen, and the green quad fills the preview
    // camera's whole view, so the raw image has to be green wherever it is probed.
    const auto texture = std::make_shared<Engine::Render::RenderTexture>(40, 30);
    preview->SetTargetTexture(texture);
    const Color green{0, 1, 0, 1};
    AddQuad(-4, -3, 4, 3, {green, green, green, green}, PreviewLayer);

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto raw = [&](const char* name, float x) {
        auto* rect = SceneObject::Create(name, canvas)->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({40, 40});
        // A 40 x 40 rect placed 40 points above the bottom of a 120 point screen fills rows 40 to
        // 80, so row 60 runs through its middle. The two images cover columns 10 to 50 and 110 to
        // 150, with the main camera's background between them.
        rect->SetAnchoredPosition({x, 40});
        return rect->sceneObject().AddComponent<Engine::UI::RawImage>();
    };
    raw("Shown", 10)->SetTexture(texture);
    raw("Bare", 110)->SetColor({0, 0, 1, 1});

    auto window = Halvo::Testing::OffscreenWindow(160, 120);
    ASSERT_TRUE(window);
    window->Draw();
    const auto frame = window->Capture();
    EXPECT_EQ(PixelAt(frame, 30, 60), "#00ff00ff") << "the preview camera's drawing";
    EXPECT_EQ(PixelAt(frame, 130, 60), "#0000ffff") << "no texture: the colour alone";
    EXPECT_EQ(PixelAt(frame, 80, 60), "#333333ff") << "the main camera leaves the preview layer out";
}

} // namespace
