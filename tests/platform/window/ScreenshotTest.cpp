/*
 * Renders sprites, particles and canvases into an offscreen window, then checks chosen pixels
 * whose positions follow from the layout and, in two tests, the whole frame against a stored
 * image. The base fixture writes tiny PNGs into the content before each test, and sprites refer to
 * them by name. The canvas fixture adds helpers that place widgets at fixed logical points and
 * read the frame back in the same points. A test builds its scene first, then draws, captures and
 * probes, so changes after the capture have no effect on the checks.
 */
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Registration.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/common/TestWorld.h"
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/platform/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Render::Sprite;
using Engine::Render::SpriteRenderer;
using Engine::Render::Texture2D;
using Engine::Window::PixelImage;
using Halvo::Testing::PixelAt;
using Halvo::Testing::PixelBox;

namespace {

// Colours are packed as red, green, blue and alpha from the highest byte down.
constexpr std::uint32_t Red = 0xff0000ff, Green = 0x00ff00ff, Blue = 0x0000ffff, White = 0xffffffff;
constexpr std::uint32_t Yellow = 0xffff00ff, Cyan = 0x00ffffff;

// At 8 pixels per unit a whole 8 x 8 texture is one unit wide, or 20 pixels in the sprite tests,
// centred on its object. The texture is only named here and need not exist, which the test with a
// missing image relies on.
std::shared_ptr<Sprite> SpriteOf(const std::string& texture, Engine::Rect rect = {0, 0, 8, 8}) {
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(texture, 8, 8), rect, {0.5f, 0.5f}, 8.0f);
    sprite->SetName(texture);
    return sprite;
}

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        // The probes below show the order of the four colours: top left, top right, bottom left,
        // bottom right. So the arrow is yellow on its left half and cyan on its right, which makes
        // a flip visible.
        Halvo::Testing::WriteContentPng("Art/atlas", Halvo::Testing::Quadrants(8, Red, Green, Blue, White));
        Halvo::Testing::WriteContentPng("Art/arrow", Halvo::Testing::Quadrants(8, Yellow, Cyan, Yellow, Cyan));
        Halvo::Testing::WriteContentPng("Art/white", Halvo::Testing::Quadrants(8, White, White, White, White));
    }

    SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 at, float scale = 1.0f) {
        SceneObject* object = SceneObject::Create(name);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->transform().SetLocalScale({scale, scale, 1.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot data;
    Halvo::Testing::ScreenSizeScope screen;
    Runtime::LogCapture log;
};

// 160 x 120 points through a camera six units tall: 20 points per unit, the origin at (80, 60).
TEST_F(ScreenshotTest, SpritesDrawBySortingLayerThenOrderThroughTheCamera) {
    Engine::Screen::SetSize(160, 120);
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Render::Camera>();
    camera->SetOrthographicSize(3);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.3f, 1});

    // World x becomes column 80 + 20x and y becomes row 60 - 20y. At scale 2 this sprite covers
    // columns 0 to 40 and rows 10 to 50, so (10, 20) probes its upper left quarter and (30, 40)
    // its lower right one.
    AddSprite("Atlas", SpriteOf("Art/atlas"), {-3, 1.5f}, 2);
    // A 4 x 4 cut at 8 pixels per unit is half a unit, doubled by the scale to one: columns 50 to
    // 70, rows 20 to 40. Starting at (4, 4) from the bottom it picks the green quarter; counted
    // from the top it would pick the white one.
    AddSprite("Quarter", SpriteOf("Art/atlas", {4, 4, 4, 4}), {-1, 1.5f}, 2);
    // Made first, drawn later: order beats creation, the sorting layer beats order.
    auto* high = AddSprite("High", SpriteOf("Art/white"), {1.5f, 1.5f});
    high->SetColor({1, 0, 0, 1});
    high->SetSortingOrder(5);
    // High covers columns 100 to 120, Low 90 to 110 and Front 110 to 130. Column 105 therefore
    // sees only High against Low, and column 115 only High against Front, so each probe tests one
    // sorting rule.
    auto* low = AddSprite("Low", SpriteOf("Art/white"), {1, 1.5f});
    low->SetColor({0, 1, 0, 1});
    low->SetSortingOrder(2);
    auto* front = AddSprite("Front", SpriteOf("Art/white"), {2, 1.5f});
    front->SetColor({0, 0, 1, 1});
    front->SetSortingLayerName("Front");
    front->SetSortingOrder(-10);

    // The sprite covers columns 10 to 30. Column 15 is in its left half, yellow in the texture and
    // cyan once mirrored.
    AddSprite("Flipped", SpriteOf("Art/arrow"), {-3, -1.5f})->SetFlipX(true);
    // Unturned, the square would fill columns 50 to 70 and rows 80 to 100, and (51, 81) would be
    // white. Turned by 45 degrees it is a diamond that misses this corner, so the background
    // shows: 0.1 and 0.3 as bytes are 26 and 77, hex 1a and 4d.
    AddSprite("Turned", SpriteOf("Art/white"), {-1, -1.5f})->transform().SetEulerAngles({0, 0, 45});
    // No probe looks at this half transparent sprite; its blending is checked only by the
    // comparison with the stored image at the end.
    AddSprite("Tinted", SpriteOf("Art/white"), {1, -1.5f})->SetColor({1, 0.5f, 0, 0.5f});
    AddSprite("Missing", SpriteOf("Art/missing"), {3, -1.5f});
    // This sprite and the next two sit on the origin, each kept off the screen for a different
    // reason. One probe at (80, 60) covers the three, since any of them being drawn would turn it
    // white.
    AddSprite("Inactive", SpriteOf("Art/white"), {0, 0})->sceneObject().SetActive(false);
    AddSprite("Disabled", SpriteOf("Art/white"), {0, 0})->SetEnabled(false);
    AddSprite("Culled", SpriteOf("Art/white"), {0, 0})->sceneObject().SetLayer(3);
    // The mask takes out layer 3 and nothing else, so the sprites left on other layers keep being
    // drawn.
    camera->SetCullingMask(~(1 << 3));

    SceneObject* sparks = SceneObject::Create("Sparks");
    auto* particles = sparks->AddComponent<Engine::Render::ParticleSystem>();
    sparks->AddComponent<Engine::Render::ParticleSystemRenderer>();
    Engine::Render::Particle spark;
    // The particle is handed over ready made and the world is not ticked in this test, so it stays
    // where it is put. Half a unit wide at x 2.5, it covers columns 125 to 135 around the probe at
    // 130.
    spark.position = {2.5f, 0, 0};
    spark.startSize = 0.5f;
    spark.startColor = {1, 1, 0, 1};
    spark.startLifetime = spark.remainingLifetime = 10;
    particles->SetParticles(std::array{spark});

    auto window = Halvo::Testing::OffscreenWindow(160, 120);
    ASSERT_TRUE(window);
    window->Draw();
    // The second draw meets the missing texture again. With one draw, the check for a single log
    // message could not tell a message logged once from one logged per frame.
    window->Draw();
    const PixelImage frame = window->Capture();
    ASSERT_EQ(frame.width, 160);

    EXPECT_EQ(PixelAt(frame, 10, 20), "#ff0000ff") << "the texture's top rows at the sprite's top";
    EXPECT_EQ(PixelAt(frame, 30, 40), "#ffffffff");
    EXPECT_EQ(PixelAt(frame, 60, 30), "#00ff00ff") << "a sprite rect counts rows from the texture's bottom";
    EXPECT_EQ(PixelAt(frame, 105, 30), "#ff0000ff") << "order 5 over order 2";
    EXPECT_EQ(PixelAt(frame, 115, 30), "#0000ffff") << "a later sorting layer over a higher order";
    EXPECT_EQ(PixelAt(frame, 15, 90), "#00ffffff") << "flipX mirrors the texture";
    EXPECT_EQ(PixelAt(frame, 60, 90), "#ffffffff");
    EXPECT_EQ(PixelAt(frame, 51, 81), "#1a1a4dff") << "a turned sprite leaves its unturned corners";
    EXPECT_EQ(PixelAt(frame, 80, 60), "#1a1a4dff") << "inactive, disabled and culled sprites are not drawn";
    EXPECT_EQ(PixelAt(frame, 130, 60), "#ffff00ff") << "particles are quads of their colour and size";
    bool magenta = false, black = false;
    // The missing sprite covers columns 130 to 150. Scanning a row of it for both colours avoids
    // tying the test to where the checker's cells begin.
    for (int x = 130; x < 150; ++x) {
        magenta = magenta || PixelAt(frame, x, 90) == "#ff00ffff";
        black = black || PixelAt(frame, x, 90) == "#000000ff";
    }
    EXPECT_TRUE(magenta && black) << "a missing image draws as a checker";
    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("Art/missing") != std::string::npos; }),
              1)
        << "logged once over two frames";
    // The stored image is compared without text boxes, so each pixel of this scene has to match
    // within the channel tolerance.
    EXPECT_TRUE(Halvo::Testing::MatchesExpected(frame, "sprites"));
}

// A scene file naming a sprite the content lacks: one unit of checker at the renderer, the error logged.
TEST_F(ScreenshotTest, ASpriteAFileNamesButTheContentLacksDrawsAsTheChecker) {
    // The scene file names its components by type, so those names have to be registered before the
    // file is loaded.
    Engine::Render::RegisterTypes();
    Engine::Screen::SetSize(160, 120);
    const auto file = Engine::Application::contentPath() / "Scenes/Hole.scene.json";
    // An output stream creates the file but not its folders, so the Scenes folder has to exist
    // first.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is fully
    // written before Load opens the file.
    std::ofstream(file) << R"({"objects": [
      {"name": "Main Camera", "transform": {"localPosition": [0, 0, -10]},
       "components": [{"type": "Camera", "fields": {"orthographicSize": 3}}]},
      {"name": "Hole", "transform": {"localPosition": [2, 0]},
       "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Art/Nothing"}}}]}]})";
    auto loaded = Engine::SceneFile::Load(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();

    auto window = Halvo::Testing::OffscreenWindow(160, 120);
    ASSERT_TRUE(window);
    window->Draw();
    const PixelImage frame = window->Capture();
    bool magenta = false, black = false;
    // The renderer is at x 2, column 120, so one unit of checker covers columns 110 to 130. The
    // probes after the loop, at 105 and 135, lie five pixels outside on either side.
    for (int x = 110; x < 130; ++x) {
        magenta = magenta || PixelAt(frame, x, 60) == "#ff00ffff";
        black = black || PixelAt(frame, x, 60) == "#000000ff";
    }
    EXPECT_TRUE(magenta && black) << "the checker covers the unit square at (2, 0)";
    EXPECT_NE(PixelAt(frame, 105, 60), "#ff00ffff") << "and no more";
    EXPECT_NE(PixelAt(frame, 135, 60), "#ff00ffff");
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "sprite 'Art/Nothing' is missing"));
}

// A 320 x 180 reference resolution in a 400 x 180 surface: 40 pixels of bar each side.
class CanvasScreenshotTest : public ScreenshotTest {
protected:
    static Engine::UI::RectTransform* Place(SceneObject* parent, const std::string& name, float x, float y, float w,
                                            float h) {
        // Anchors and pivot at zero tie the rect's lower left corner to that of its parent, so x
        // and y are plain offsets from there. Nested widgets add up: a child at 10 in the panel at
        // 10 begins at logical point 20.
        auto* rect = SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
    static Engine::UI::Image* Box(SceneObject* parent, const std::string& name, float x, float y, float w, float h,
                                  Color color) {
        // Width and height may be zero when the caller sets new anchors afterwards, as the
        // slider's fill and the scroll items do.
        auto* image = Place(parent, name, x, y, w, h)->sceneObject().AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }
    // The surface is as high as the reference resolution and wider, so logical points map to
    // pixels one to one. Only the 40 pixel bar has to be added to find a column.
    static SceneObject* RootCanvas(const std::string& name, int order) {
        SceneObject* object = SceneObject::Create(name);
        auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({320, 180});
        object->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(order);
        return object;
    }
    // Logical points (y up) to the frame's pixels.
    static std::string At(const PixelImage& frame, int x, int y) { return PixelAt(frame, x + 40, 179 - y); }
};

TEST_F(CanvasScreenshotTest, CanvasesDrawImagesFillsTextsControlsAndClippedScrollViewsLetterBoxed) {
    auto window = Halvo::Testing::OffscreenWindow(400, 180);
    ASSERT_TRUE(window);
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    // The background of 0.5 is the byte 128, hex 80. It shows only in the 10 point margin the
    // panel leaves, which is where the probe at (5, 5) looks.
    cameraObject->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1});

    // Drawn over everything below although made first: its canvas has the higher order.
    SceneObject* top = RootCanvas("Top", 1);
    // Orange covers x 150 to 180 and y 20 to 50, and Purple, made last on the lower canvas, covers
    // 160 to 190 and 30 to 60. The probe at (175, 45) lies in both and must be orange; (185, 55)
    // lies in Purple alone.
    Box(top, "Orange", 150, 20, 30, 30, {1, 0.5f, 0, 1});

    SceneObject* canvas = RootCanvas("Canvas", 0);
    window->SyncScreen();
    SceneObject* panelObject = &Box(canvas, "Panel", 10, 10, 300, 160, {0.2f, 0.2f, 0.25f, 1})->sceneObject();

    auto atlas = SpriteOf("Art/atlas");
    auto* fitted = Box(panelObject, "Fitted", 10, 110, 60, 40, Color::white());
    fitted->SetSprite(atlas);
    // The rect runs from (20, 120) to (80, 160). A square sprite kept in shape takes 40 x 40
    // points in its middle, x 30 to 70, so x 25 still shows the panel and (45, 150) falls in the
    // upper left, red quarter.
    fitted->SetPreserveAspect(true);
    auto fill = [&](const std::string& name, float x, float w, float h, Engine::UI::FillMethod method, int origin,
                    float amount) {
        auto* image = Box(panelObject, name, x, 110, w, h, Color::white());
        image->SetType(Engine::UI::ImageType::Filled);
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillAmount(amount);
    };
    // Filling half of x 90 to 150 ends at 120, between the probes at 100 and 135.
    fill("Horizontal", 80, 60, 20, Engine::UI::FillMethod::Horizontal, 0, 0.5f);
    // Origin 1 is the top here: a quarter of 40 points fills y 150 to 160, so 155 is white and 125
    // still shows the panel.
    fill("VerticalFromTop", 150, 20, 40, Engine::UI::FillMethod::Vertical, 1, 0.25f);
    // The centre is (210, 140). A quarter turn clockwise from straight down sweeps the lower left
    // quarter, where (195, 125) lies; (215, 145) is up and to the right of the centre and stays
    // empty.
    fill("Radial360", 180, 40, 40, Engine::UI::FillMethod::Radial360, 0, 0.25f);
    // The sweep turns about the lower left corner (240, 120), and half of its 90 degrees leaves
    // the part above the diagonal filled. The probe at (243, 155) lies above that diagonal, the
    // one at (275, 125) below it.
    fill("Radial90", 230, 40, 40, Engine::UI::FillMethod::Radial90, 0, 0.5f);
    SceneObject* faded = &Place(panelObject, "Faded", 280, 110, 20, 40)->sceneObject();
    // The alpha is set on the parent and has to reach the white box inside it. Half white over the
    // panel's 51, 51, 64 gives 153, 153 and about 159, hex 99, 99 and 9f.
    faded->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.5f);
    Box(faded, "White", 0, 0, 20, 40, Color::white());

    auto* label = Place(panelObject, "Label", 10, 80, 120, 20)->sceneObject().AddComponent<Engine::UI::Text>();
    label->SetFontSize(12);
    label->SetText("Hi <color=#ff4040>red</color>");
    auto* middle = Place(panelObject, "Middle", 140, 80, 80, 20)->sceneObject().AddComponent<Engine::UI::Text>();
    middle->SetFontSize(12);
    middle->SetText("Mid");
    middle->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);

    auto* sliderRect = Place(panelObject, "Slider", 10, 50, 120, 12);
    auto* slider = sliderRect->sceneObject().AddComponent<Engine::UI::Slider>();
    Box(&sliderRect->sceneObject(), "Background", 0, 0, 120, 12, {0.4f, 0.4f, 0.4f, 1});
    auto* fillImage = Box(&sliderRect->sceneObject(), "Fill", 0, 0, 0, 0, {0, 0.8f, 0, 1});
    // Anchors from (0, 0) to (1, 1) with no size of its own stretch the fill over the slider,
    // which then cuts it to its value: 0.7 of 120 points is 84, so the green runs from x 20 to
    // 104, between the probes at 100 and 125.
    fillImage->rectTransform().SetAnchors({0, 0}, {1, 1});
    slider->SetFillRect(&fillImage->rectTransform());
    slider->SetValue(0.7f);

    for (int i = 0; i < 2; ++i) {
        auto* toggleRect = Place(panelObject, "Toggle" + std::to_string(i), 150.0f + 20.0f * i, 50, 12, 12);
        auto* toggle = toggleRect->sceneObject().AddComponent<Engine::UI::Toggle>();
        Box(&toggleRect->sceneObject(), "Background", 0, 0, 12, 12, {0.4f, 0.4f, 0.4f, 1});
        toggle->SetGraphic(Box(&toggleRect->sceneObject(), "Check", 2, 2, 8, 8, {1, 1, 0, 1}));
        // Only the first toggle is on. The checks lie two points inside the boxes, at x 162 to 170
        // and 182 to 190, so both probes hit where a check would be and the second must find the
        // grey box instead.
        toggle->SetIsOn(i == 0);
    }

    // An 80 x 60 view over a 150 tall column of three 50 tall items, scrolled half way.
    auto* scrollRect = Place(panelObject, "Scroll", 210, 10, 80, 60);
    auto* scroll = scrollRect->sceneObject().AddComponent<Engine::UI::ScrollRect>();
    scrollRect->sceneObject().AddComponent<Engine::UI::Image>()->SetColor({0.8f, 0.8f, 0.8f, 1});
    auto* content =
        SceneObject::Create("Content", &scrollRect->sceneObject())->AddComponent<Engine::UI::RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 150});
    content->SetAnchoredPosition({0, 0});
    const Color items[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        auto* item = Box(&content->sceneObject(), "Item" + std::to_string(i), 0, 0, 0, 50, items[i]);
        item->rectTransform().SetAnchors({0, 1}, {1, 1});
        item->rectTransform().SetPivot({0.5f, 1});
        item->rectTransform().SetSizeDelta({0, 50});
        item->rectTransform().SetAnchoredPosition({0, -50.0f * i});
    }
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The column is 90 points taller than the view, so half way moves it up by 45. In the view's y
    // 20 to 80, item 0 then covers 75 to 125, item 1 covers 25 to 75 and item 2 covers -25 to 25.
    // The probes at 85 and 15 would hit items 0 and 2 if the view did not clip them.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Box(canvas, "Purple", 160, 30, 30, 30, {0.5f, 0, 0.5f, 1});

    world.Tick();
    window->Draw();
    const PixelImage frame = window->Capture();
    ASSERT_EQ(frame.width, 400);

    // The bars take columns 0 to 39 and 360 to 399. These two probes use raw frame pixels because
    // the helper At already skips the left bar.
    EXPECT_EQ(PixelAt(frame, 20, 90), "#000000ff") << "letter-box bar";
    EXPECT_EQ(PixelAt(frame, 390, 90), "#000000ff") << "letter-box bar";
    EXPECT_EQ(At(frame, 5, 5), "#808080ff") << "the camera's background in the logical area";
    EXPECT_EQ(At(frame, 25, 140), "#333340ff") << "preserveAspect leaves the rect's sides to what is under it";
    EXPECT_EQ(At(frame, 45, 150), "#ff0000ff");
    EXPECT_EQ(At(frame, 100, 130), "#ffffffff") << "horizontal fill, left half";
    EXPECT_EQ(At(frame, 135, 130), "#333340ff");
    EXPECT_EQ(At(frame, 170, 155), "#ffffffff") << "vertical fill from the top";
    EXPECT_EQ(At(frame, 170, 125), "#333340ff");
    EXPECT_EQ(At(frame, 195, 125), "#ffffffff") << "radial 360 from the bottom, clockwise: the lower left quarter";
    EXPECT_EQ(At(frame, 215, 145), "#333340ff");
    EXPECT_EQ(At(frame, 243, 155), "#ffffffff") << "radial 90 from the lower left corner, clockwise: the upper half";
    EXPECT_EQ(At(frame, 275, 125), "#333340ff");
    EXPECT_EQ(At(frame, 300, 130), "#99999fff") << "a canvas group's alpha";
    EXPECT_EQ(At(frame, 100, 66), "#00cc00ff") << "slider fill to 0.7";
    EXPECT_EQ(At(frame, 125, 66), "#666666ff");
    EXPECT_EQ(At(frame, 166, 66), "#ffff00ff") << "the check of the toggle that is on";
    EXPECT_EQ(At(frame, 186, 66), "#666666ff") << "the toggle that is off hides its check";
    EXPECT_EQ(At(frame, 260, 50), "#00ff00ff") << "the middle item in the view";
    EXPECT_EQ(At(frame, 260, 77), "#ff0000ff") << "the first item's last rows at the view's top";
    EXPECT_EQ(At(frame, 260, 85), "#333340ff") << "the first item clipped above the view";
    EXPECT_EQ(At(frame, 260, 15), "#333340ff") << "the last item clipped below the view";
    EXPECT_EQ(At(frame, 175, 45), "#ff8000ff") << "the higher canvas order on top";
    EXPECT_EQ(At(frame, 185, 55), "#800080ff");

    Halvo::Testing::ScreenshotTolerance tolerance;
    // These are the rects of the two labels in frame pixels. The first begins at logical x 20, so
    // column 60, and spans y 90 to 110, so rows 70 to 90 from the top; the second begins at
    // logical x 150, so column 190. A label that is moved needs its box moved along.
    tolerance.textBoxes = {{60, 70, 120, 20}, {190, 70, 80, 20}};
    EXPECT_TRUE(Halvo::Testing::MatchesExpected(frame, "canvas", tolerance));
}

// Sliced and tiled images against their stretched look, and labels wrapped in their rects, on a 320 x 180 canvas
// at scale 1.
TEST_F(CanvasScreenshotTest, SlicedAndTiledImagesKeepTheirBordersAndTextsWrapInTheirRects) {
    // An 8 x 8 frame: a red ring two pixels wide round a green middle.
    PixelImage frameArt(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Columns and rows 0, 1, 6 and 7 belong to the ring, which leaves a green middle of 4
            // x 4 pixels.
            const bool ring = x < 2 || y < 2 || x > 5 || y > 5;
            std::uint8_t* p = frameArt.at(x, y);
            p[0] = ring ? 255 : 0;
            p[1] = ring ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    Halvo::Testing::WriteContentPng("Art/frame", frameArt);
    auto window = Halvo::Testing::OffscreenWindow(400, 180);
    ASSERT_TRUE(window);
    SceneObject::Create("Main Camera")->AddComponent<Engine::Render::Camera>()->SetBackgroundColor({0, 0, 0, 1});
    SceneObject* canvas = RootCanvas("Canvas", 0);
    window->SyncScreen();

    // 25 pixels per unit: the two pixel border is eight points on the canvas.
    auto frameSprite =
        Sprite::Create(std::make_shared<Texture2D>("Art/frame", 8, 8), {0, 0, 8, 8}, {0.5f, 0.5f}, 25.0f, {2, 2, 2, 2});
    frameSprite->SetName("Art/frame");
    const Color white = Color::white();
    auto image = [&](const std::string& name, float x, float y, float w, float h, std::shared_ptr<Sprite> sprite,
                     Engine::UI::ImageType type) {
        auto* made = Box(canvas, name, x, y, w, h, white);
        made->SetSprite(std::move(sprite));
        made->SetType(type);
        return made;
    };
    // The sprite's borders of 2 pixels at 25 pixels per unit are 0.08 units, drawn as 8 points. In
    // the rect from (10, 10) to (70, 50) the green middle is therefore x 18 to 62 and y 18 to 42,
    // and the probes at x 14 and 22 lie on either side of its left edge.
    image("Sliced", 10, 10, 60, 40, frameSprite, Engine::UI::ImageType::Sliced);
    // A simple image scales the whole texture: 60 points over 8 pixels is 7.5 each, so the border
    // reaches from x 80 to 95. The probe at 92 is red here, while eight point borders would
    // already be green there.
    image("Stretched", 80, 10, 60, 40, frameSprite, Engine::UI::ImageType::Simple);
    // The middle, x 158 to 202, is left out, so the camera's black background shows at 180 while
    // the border at 154 stays red.
    image("Hollow", 150, 10, 60, 40, frameSprite, Engine::UI::ImageType::Sliced)->SetFillCenter(false);
    // 100 pixels per unit: the 8 x 8 quadrants repeat every eight points.
    auto quadrants = Sprite::Create(std::make_shared<Texture2D>("Art/atlas", 8, 8), {0, 0, 8, 8});
    quadrants->SetName("Art/atlas");
    // The rect holds four tiles across and two up. x 237 lies one point into the third tile, hence
    // blue again; one sprite stretched over 32 points would be in its right half there, white at
    // the bottom. The last tile starts at (244, 18), so (249, 25) is in its upper right quarter.
    image("Tiled", 220, 10, 32, 16, quadrants, Engine::UI::ImageType::Tiled);

    auto label = [&](const std::string& name, float x, Engine::UI::HorizontalWrapMode mode,
                     Engine::UI::HorizontalAlignment alignment) {
        // The rects stand on y 100 and are 60 high, so text aligned to the top starts at 160. The
        // bounds further down count from that edge.
        auto* text = Place(canvas, name, x, 100, 60, 60)->sceneObject().AddComponent<Engine::UI::Text>();
        text->SetFontSize(12);
        text->SetText("one two three four five six");
        text->SetHorizontalOverflow(mode);
        text->SetAlignment(alignment, Engine::UI::VerticalAlignment::Top);
    };
    label("Wrapped", 10, Engine::UI::HorizontalWrapMode::Wrap, Engine::UI::HorizontalAlignment::Left);
    label("RightWrapped", 100, Engine::UI::HorizontalWrapMode::Wrap, Engine::UI::HorizontalAlignment::Right);
    label("Overflowing", 190, Engine::UI::HorizontalWrapMode::Overflow, Engine::UI::HorizontalAlignment::Left);

    world.Tick();
    window->Draw();
    const PixelImage frame = window->Capture();

    EXPECT_EQ(At(frame, 14, 30), "#ff0000ff") << "the left border keeps its eight points";
    EXPECT_EQ(At(frame, 22, 30), "#00ff00ff") << "the middle starts after it";
    EXPECT_EQ(At(frame, 40, 14), "#ff0000ff") << "the bottom border";
    EXPECT_EQ(At(frame, 66, 46), "#ff0000ff") << "a corner";
    EXPECT_EQ(At(frame, 92, 30), "#ff0000ff") << "stretched, the border is fifteen points wide";
    EXPECT_EQ(At(frame, 180, 30), "#000000ff") << "no middle without fillCenter";
    EXPECT_EQ(At(frame, 154, 30), "#ff0000ff");
    EXPECT_EQ(At(frame, 221, 11), "#0000ffff") << "the first tile's lower left quadrant";
    EXPECT_EQ(At(frame, 237, 11), "#0000ffff") << "repeated at sixteen points, where a stretched one is white";
    EXPECT_EQ(At(frame, 249, 25), "#00ff00ff") << "the last tile's upper right quadrant";

    // Ink of a label: the columns and rows (logical points) where it drew anything.
    struct Ink {
        // The start values lie outside the frame on the wrong side, so the first pixel found
        // replaces them. A label that drew nothing keeps them and fails: its bottom of 1000 or its
        // right of -1 breaks one of the checks.
        int left = 1000, right = -1, top = -1, bottom = 1000;
    };
    auto ink = [&](int x0, int x1) {
        Ink found;
        // The scan starts 10 points below the label rects, so lines that spill out are still seen,
        // and well above the images, which end at y 50. On the black background any other colour
        // counts as ink, soft glyph edges included.
        for (int y = 90; y < 180; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(frame, x, y) != "#000000ff") {
                    found.left = std::min(found.left, x);
                    found.right = std::max(found.right, x);
                    found.top = std::max(found.top, y);
                    found.bottom = std::min(found.bottom, y);
                }
        return found;
    };
    // The column ranges split the gaps between the labels, so each takes in a margin around its
    // own rect and ink that runs over the side is measured instead of missed.
    const Ink wrapped = ink(5, 95), right = ink(95, 185), over = ink(185, 320);
    EXPECT_LE(wrapped.right, 70) << "wrapped inside its 60 points";
    // From the top at 160, two lines of a 12 point font would end well above 124, and a fourth
    // line would fall below 106. The range between leaves room for the font's line spacing.
    EXPECT_LT(wrapped.bottom, 160 - 36) << "over three lines";
    EXPECT_GT(wrapped.bottom, 160 - 54) << "and no more";
    EXPECT_GE(right.right, 155) << "right aligned lines end at the rect's right edge";
    EXPECT_LE(right.right, 160);
    EXPECT_GE(right.left, 100) << "and stay in it";
    // The rect ends at 250, so reaching past 310 means the line is more than twice as long as its
    // rect. Ink staying within 20 points of the top shows that it did not wrap.
    EXPECT_GT(over.right, 190 + 120) << "an overflowing label runs past its rect";
    EXPECT_GT(over.bottom, 160 - 20) << "on one line";
}

} // namespace
