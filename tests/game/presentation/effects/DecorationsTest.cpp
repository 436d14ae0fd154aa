/*
 * Exercises small visual components one at a time: texture scrolling, the vignette, the fog of war
 * with its camera, and a position follower. Most tests set the component's fields, tick the world
 * and read the result from a material, sprite or transform. Components that read their settings on
 * enabling are built on an inactive object, which is switched on once the fields are filled.
 * Expected values follow from the frame time passed to the tick.
 */
#include "game/presentation/effects/CameraFogOfWar.h"
#include "game/presentation/effects/FogOfWar.h"
#include "game/presentation/effects/TransformSync.h"
#include "game/presentation/effects/UVTextureMov_P.h"
#include "game/presentation/effects/VignetingSprite.h"
#include "platform/engine/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Render::Material;

class DecorationsTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
};

// A material provider standing in for the UI particle system's.
class MaterialProvider : public Engine::Component, public IMaterialGetter {
public:
    // Returns whatever the field holds at the time of the call, which lets a test swap the
    // material between two frames.
    std::shared_ptr<Material> GetMaterial() override { return material; }
    std::shared_ptr<Material> material;
};

// At speed 1 and 0.1 s a frame, an offset starting at 0 reaches 0.1 and 0.2, and the third step
// would give 0.3, so it is held at 0.25. The negative speed does the same downwards: 0.9, 0.8,
// then 0.75 instead of 0.7. A looping offset runs past its end to 0.5, and one that starts at its
// end does not move.
TEST_F(DecorationsTest, AScrollOffsetThatDoesNotLoopStopsExactlyAtItsEndFromEitherSide) {
    struct Case {
        float start, speed, end;
        bool loop;
        float afterFiveFrames; // at 0.1 s a frame
    } cases[] = {
        {0.0f, 1.0f, 0.25f, false, 0.25f},
        {1.0f, -1.0f, 0.75f, false, 0.75f},
        {0.0f, 1.0f, 0.25f, true, 0.5f},
        {0.5f, 1.0f, 0.5f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " by " << c.speed << " to " << c.end
                                        << (c.loop ? " looping" : ""));
        auto material = std::make_shared<Material>("Halvo/Water", "Water");
        // Setting a zero offset gives the material both properties. Without them the scroll would
        // write nothing, as the next test shows for a missing texture.
        material->SetTextureOffset("_MainTex", {});
        material->SetTextureOffset("_Mask", {});
        auto* object = SceneObject::Create("Water");
        // The object stays inactive while the fields are set, because enabling copies the start
        // offset into the current one.
        object->SetActive(false);
        auto* scroll = object->AddComponent<UVTextureMov_P>();
        scroll->_material = material;
        scroll->offsetU = scroll->offsetVMask = c.start;
        // Equal minimum and maximum leave one possible speed, which makes the result predictable.
        scroll->scrollSpeedUMin = scroll->scrollSpeedUMax = c.speed;
        // The mask scrolls along V while the main texture scrolls along U, so one run covers both
        // axes. The V offset of the main texture has no speed set and must stay 0.
        scroll->scrollSpeedVMaskMin = scroll->scrollSpeedVMaskMax = c.speed;
        scroll->endOffsetU = scroll->endOffsetVMask = c.end;
        scroll->IsLoopU = scroll->IsLoopVMask = c.loop;
        object->SetActive(true);
        world.Tick(0.1, 5);
        EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, c.afterFiveFrames, 1e-5f);
        EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").y, 0.0f) << "a still offset stays";
        EXPECT_NEAR(material->GetTextureOffset("_Mask").y, c.afterFiveFrames, 1e-5f);

        // No tick comes between enabling and the check, so the offset must be reset by the
        // enabling itself and not by the next update.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_FLOAT_EQ(scroll->_curOffsetU, c.start) << "enabling starts over";
        SceneObject::DestroyImmediate(object);
    }
}

TEST_F(DecorationsTest, AScrollTakesTheProvidersMaterialAndLeavesTexturesTheMaterialLacks) {
    auto first = std::make_shared<Material>("Halvo/Particles", "First");
    // Only _MainTex is declared here, so the missing _Mask shows that scrolling does not add
    // properties to a material.
    first->SetTextureOffset("_MainTex", {});
    auto second = std::make_shared<Material>("Halvo/Particles", "Second");
    auto* object = SceneObject::Create("Particles");
    object->SetActive(false);
    auto* provider = object->AddComponent<MaterialProvider>();
    provider->material = first;
    auto* scroll = object->AddComponent<UVTextureMov_P>();
    // Speed 2 for 0.25 s moves the offset by 0.5.
    scroll->scrollSpeedUMin = scroll->scrollSpeedUMax = 2.0f;
    object->SetActive(true);
    world.Tick(0.25);
    EXPECT_EQ(scroll->_material, first);
    EXPECT_FLOAT_EQ(first->GetTextureOffset("_MainTex").x, 0.5f);
    EXPECT_FALSE(first->HasProperty("_Mask"));

    // The provider is asked again after the start: the next frame has to pick up the new material.
    // The first one keeps 0.5 and would show a further step if it were still being written to.
    provider->material = second;
    world.Tick(0.25);
    EXPECT_EQ(scroll->_material, second);
    EXPECT_FALSE(second->HasProperty("_MainTex"));
    EXPECT_FLOAT_EQ(first->GetTextureOffset("_MainTex").x, 0.5f) << "the old material is left";
}

// An orthographic size of 6 is half the view's height, so the view is 12 high and 12 * 1920 / 1080
// = 21.33 wide. The sprite adds 0.1 to both, which is 0.05 on each side.
TEST_F(DecorationsTest, TheVignetteCoversTheCamerasViewWithAMarginOnEachSide) {
    Engine::Screen::SetSize(1920, 1080);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
    camera->SetOrthographicSize(6.0f);
    auto* object = SceneObject::Create("Vignette");
    auto* sprite = object->AddComponent<Engine::Render::SpriteRenderer>();
    object->AddComponent<Halvo::Fx::Sprites::Sources::VignetingSprite>()->vignetingCamera = camera;
    // The camera is assigned after the component is added, so the size is checked only after a
    // frame has run.
    world.Tick();
    EXPECT_NEAR(sprite->size().x, 12.0f * 1920.0f / 1080.0f + 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->size().y, 12.1f);
}

TEST_F(DecorationsTest, TheFogGetsThePlayersPositionInItsOwnMaterialEachFrame) {
    auto shared = std::make_shared<Material>("Halvo/FogOfWar", "Fog");
    auto* player = SceneObject::Create("Player");
    auto* fogObject = SceneObject::Create("Fog");
    auto* renderer = fogObject->AddComponent<Engine::Render::SpriteRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* fog = fogObject->AddComponent<FogOfWar>();
    fog->_playerPos = &player->transform();
    // Two different positions over two frames tell a value refreshed each frame from one written
    // once at the start.
    player->transform().SetPosition({3.0f, 4.0f, 5.0f});
    world.Tick();
    player->transform().SetPosition({-1.0f, 2.0f, 0.0f});
    world.Tick();
    // The position goes into a copy, so other renderers with the shared material do not receive
    // it. The shared one must not even gain the property.
    ASSERT_NE(fog->material(), shared) << "the renderer's own copy";
    EXPECT_EQ(fog->material()->GetVector("_PlayerPosition"), (Engine::Render::Vector4{-1.0f, 2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(shared->HasProperty("_PlayerPosition"));
}

TEST_F(DecorationsTest, TheFogCameraDrawsIntoItsOwnSquareTextureClearedToOpaqueBlack) {
    using Engine::Render::Graphics;
    using Engine::Render::RenderTexture;
    auto* object = SceneObject::Create("Fog camera");
    // The texture is created when the object becomes active, so the size of 128 has to be set
    // before that.
    object->SetActive(false);
    auto* camera = object->AddComponent<Engine::Render::Camera>();
    object->AddComponent<CameraFogOfWar>()->_textureSize = 128;
    object->SetActive(true);
    const auto& texture = object->GetComponent<CameraFogOfWar>()->renderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 128);
    // No tick is needed: activation alone assigns the camera's target, makes the texture the
    // active render target and records a single clear pass.
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(Graphics::activeRenderTarget(), texture);
    ASSERT_EQ(Graphics::passes().size(), 1u);
    const auto& clear = Graphics::passes().front();
    EXPECT_EQ(clear.kind, Engine::Render::ImagePass::Kind::Clear);
    EXPECT_EQ(clear.destination, texture);
    EXPECT_TRUE(clear.clearDepth && clear.clearColor);
    EXPECT_EQ(clear.backgroundColor, Engine::Color::black());

    // Destroying the object has to undo both global effects: the pooled texture is returned and
    // the active render target is reset.
    SceneObject::DestroyImmediate(object);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0) << "the texture went back to the pool";
    EXPECT_EQ(Graphics::activeRenderTarget(), nullptr);
}

TEST_F(DecorationsTest, TheFollowerTakesTheListenedPositionAfterTheFramesUpdates) {
    auto* leader = SceneObject::Create("Camera");
    auto* follower = SceneObject::Create("Sky");
    follower->transform().SetPosition({0.0f, 0.0f, 20.0f});
    follower->AddComponent<Gfx::TransformSync>()->_listenTransform = &leader->transform();
    // The leader moves after the follower was set up, and z is copied as well: the follower's own
    // 20 becomes -10, with no offset kept between them.
    leader->transform().SetPosition({7.0f, -2.0f, -10.0f});
    world.Tick();
    EXPECT_EQ(follower->transform().position(), (Engine::Vector3{7.0f, -2.0f, -10.0f}));
}

} // namespace
