/*
 * Drives the screen light map from set-up to drawing: Init prepares the builder,
 * LoadLightsFromScene collects the lights, UpdateLightsMesh batches the enabled ones into one
 * mesh, and UpdateCamera copies the master camera and takes a temporary render texture as the map.
 * Later tests let the runtime and editor components make these calls in and out of play. The map
 * is shared through the global shader texture _HalvoLightMap, and play mode and screen size are
 * set through static calls, so tests set or restore them themselves.
 */
#include "game/presentation/lighting/ScreenLightMapBuilder.h"
#include "game/presentation/lighting/LightSourceCircle.h"
#include "game/presentation/lighting/LightSourceDisk.h"
#include "game/presentation/lighting/LightSourcePolygon.h"
#include "game/presentation/lighting/ScreenLightMapBuilderEditor.h"
#include "game/presentation/lighting/ScreenLightMapBuilderRuntime.h"
#include "game/presentation/lighting/ScreenLightMapConfig.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using Engine::Render::Camera;
using Engine::Render::RenderTexture;
using Engine::Render::Shader;
using HalvoLighting::ScreenLightMapBuilder;
using HalvoLighting::ScreenLightMapConfig;
using HalvoLighting::Core::LightSourceCircle;
using HalvoLighting::Core::LightSourceDisk;
using HalvoLighting::Core::LightSourcePolygon;

// A level's light set-up: the main camera, the light camera with its builder and batch mesh object, and a
// configuration.
class ScreenLightMapBuilderTest : public ::testing::Test {
protected:
    // Gives the master camera distinctive settings so that a copied value can be told from a
    // default. It stops short of Init, because several tests change the configuration or the
    // lights first.
    ScreenLightMapBuilderTest() {
        Engine::Screen::SetSize(1080, 2340);
        auto* mainObject = Engine::SceneObject::Create("Main Camera");
        // The runtime component is never handed a camera in these tests; it ends up with this
        // tagged one.
        mainObject->SetTag(Camera::MainCameraTag);
        master = mainObject->AddComponent<Camera>();
        master->SetOrthographicSize(7.5f);
        master->SetNearClipPlane(0.5f);
        master->SetFarClipPlane(90.0f);
        mainObject->transform().SetPosition({12, 3, -10});

        auto* lightsObject = Engine::SceneObject::Create("Lights Camera");
        lightsCamera = lightsObject->AddComponent<Camera>();
        builder = lightsObject->AddComponent<ScreenLightMapBuilder>();
        auto* batchObject = Engine::SceneObject::Create("lights batch", lightsObject);
        batch = batchObject->AddComponent<Engine::Render::MeshFilter>();
        batchRenderer = batchObject->AddComponent<Engine::Render::MeshRenderer>();
        builder->batchMesh = batch;
        builder->lightsShader = "Halvo/Lights";
        config->lightsMeshEmptyMaterial = std::make_shared<Engine::Render::Material>("Halvo/Empty", "lights empty");
        // The builder gets a plain pointer while the fixture keeps ownership, so a test can
        // destroy the configuration under it.
        builder->lightMapConfig = config.get();
    }

    // Only creates the component. A light enters the batch once LoadLightsFromScene has run,
    // whether a test or the runtime calls it.
    template <class T> T* AddLight(Vector3 position) {
        auto* object = Engine::SceneObject::Create("light");
        object->transform().SetPosition(position);
        return object->AddComponent<T>();
    }

    // First member, so it is built before any scene object is created and torn down after the
    // configuration.
    Halvo::Testing::TestWorld world;
    std::unique_ptr<ScreenLightMapConfig> config = std::make_unique<ScreenLightMapConfig>();
    Camera* master = nullptr;
    Camera* lightsCamera = nullptr;
    ScreenLightMapBuilder* builder = nullptr;
    Engine::Render::MeshFilter* batch = nullptr;
    Engine::Render::MeshRenderer* batchRenderer = nullptr;
};

TEST_F(ScreenLightMapBuilderTest, LightMapIsTheScreenOverTheDownScaleRoundedDown) {
    struct Case {
        int width, height, downScale;
        int mapWidth, mapHeight;
    };
    // 2340 / 8 = 292.5 rounds down to 292. 7 / 8 would round to 0 and is raised to 1, because a
    // texture needs at least one pixel, and a scale of 0 leaves the size unchanged.
    for (const Case c : {Case{1080, 2340, 8, 135, 292}, Case{1000, 1001, 8, 125, 125}, Case{1920, 1080, 4, 480, 270},
                         Case{7, 7, 8, 1, 1}, Case{64, 32, 0, 64, 32}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " / " + std::to_string(c.downScale));
        Engine::Screen::SetSize(c.width, c.height);
        config->screenLightMapDownScale = c.downScale;
        builder->Init();
        builder->UpdateCamera(*master);
        const auto map = builder->renderTexture();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->width(), c.mapWidth);
        EXPECT_EQ(map->height(), c.mapHeight);
        // The light camera must draw into the very texture that the other shaders sample, or they
        // would read an empty or old map.
        EXPECT_EQ(lightsCamera->targetTexture(), map);
        EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), map);
    }
}

TEST_F(ScreenLightMapBuilderTest, TheLightCameraFollowsTheMasterAndTakesItsMapAfreshEachFrame) {
    builder->Init();
    // Switched to perspective after Init, so the projection has to be copied on update and not
    // only once at the start.
    master->SetOrthographic(false);
    master->SetFieldOfView(40.0f);
    master->transform().SetRotation(Engine::Quaternion::Euler(0, 0, 15));
    for (int frame = 0; frame < 3; ++frame)
        builder->UpdateCamera(*master);

    EXPECT_EQ(lightsCamera->transform().position(), (Vector3{12, 3, -10}));
    EXPECT_EQ(lightsCamera->transform().rotation(), master->transform().rotation());
    EXPECT_FALSE(lightsCamera->orthographic());
    // Copied even though a perspective camera does not use it, so a later switch back finds the
    // right size.
    EXPECT_FLOAT_EQ(lightsCamera->orthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(lightsCamera->fieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(lightsCamera->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(lightsCamera->farClipPlane(), 90.0f);
    // Each frame gives last frame's map back before it takes one: one in use, the same texture again.
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 1);
    // A free texture here would mean that a second one had been allocated during the three frames.
    EXPECT_EQ(RenderTexture::temporaryFreeCount(), 0);

    // Destroying the builder gives the last one back.
    Engine::Object::DestroyImmediate(builder);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
}

TEST_F(ScreenLightMapBuilderTest, WithoutAConfigurationNoMapTargetOrMeshIsMade) {
    // Destroyed before the builder's field is cleared, so the search for a default has nothing to
    // find.
    config.reset(); // LoadDefault finds none either
    builder->lightMapConfig = nullptr;
    AddLight<LightSourceCircle>({0, 0, 0});
    builder->Init();
    builder->LoadLightsFromScene();
    builder->UpdateCamera(*master);
    builder->UpdateLightsMesh();
    EXPECT_EQ(builder->renderTexture(), nullptr);
    EXPECT_EQ(lightsCamera->targetTexture(), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), nullptr);
    // Init still creates the mesh object; it just stays empty, so callers can read it without a
    // configuration.
    EXPECT_EQ(builder->mesh()->vertexCount(), 0);
    EXPECT_EQ(builder->lightsCache(), nullptr);
}

TEST_F(ScreenLightMapBuilderTest, AnUnsetConfigurationIsTheFirstLoadedDefaultOne) {
    // Takes the fixture's own configuration out of the search, leaving second and third as the
    // candidates in order of creation.
    config->isDefault = false;
    auto second = std::make_unique<ScreenLightMapConfig>();
    // An unusual segment count shows that the cache was built from this configuration.
    second->segmentsCount = 6;
    auto third = std::make_unique<ScreenLightMapConfig>();
    builder->lightMapConfig = nullptr;
    builder->Init();
    // The configuration found is stored in the builder's field, not just used for the moment.
    EXPECT_EQ(builder->lightMapConfig.Get(), second.get());
    ASSERT_NE(builder->lightsCache(), nullptr);
    EXPECT_EQ(builder->lightsCache()->circles.vertices().size(), 6u);
    second.reset();
    // Once second is destroyed the search moves on to third.
    EXPECT_EQ(ScreenLightMapConfig::LoadDefault(), third.get());
}

TEST_F(ScreenLightMapBuilderTest, EnabledLightsAreBatchedInOrderOnTheLightsLayer) {
    auto* circle = AddLight<LightSourceCircle>({0, 0, 0});
    auto* off = AddLight<LightSourcePolygon>({50, 0, 0});
    auto* disk = AddLight<LightSourceDisk>({20, 0, 0});
    // Turned off before the load, yet still counted in the list of three below: being enabled is
    // checked when batching, not when loading.
    off->SetEnabled(false);
    builder->Init();
    builder->LoadLightsFromScene();
    ASSERT_EQ(builder->lights().size(), 3u);
    builder->UpdateLightsMesh();

    const auto& mesh = *builder->mesh();
    EXPECT_EQ(batch->sharedMesh(), builder->mesh());
    EXPECT_EQ(mesh.name(), "lights batch");
    EXPECT_TRUE(mesh.isDynamic());
    // 17 circle vertices and 64 disk vertices; the disabled polygon adds none.
    EXPECT_EQ(mesh.vertexCount(), 17 + 64);
    const auto triangles = mesh.GetTriangles(0);
    EXPECT_EQ(triangles.size(), 3u * (16 + 96));
    // The disk's first triangle, offset past the circle's 17 vertices.
    EXPECT_EQ(triangles[3 * 16], 17);
    // The disk stores four rings per direction, so its next direction starts four vertices further
    // on.
    EXPECT_EQ(triangles[3 * 16 + 1], 17 + 4);
    // The vertices are already in world space, so the batch takes them over unchanged.
    EXPECT_EQ(mesh.vertices()[17], disk->lightMesh().vertices[0]);
    // Layer 31 is the one the runtime removes from the master camera's culling mask.
    EXPECT_EQ(circle->sceneObject().layer(), 31);
    EXPECT_EQ(disk->sceneObject().layer(), 31);
    // The disabled light is neither rebuilt nor moved to the layer, and its box keeps its start.
    EXPECT_EQ(off->sceneObject().layer(), 0);
    EXPECT_TRUE(off->lightMesh().vertices.empty());
    EXPECT_EQ(off->bounds().size(), Vector3::one());
    // The batch spans the lit area: the circle from -10 to the disk's rim at 30.
    EXPECT_NEAR(mesh.bounds().min().x, -10.0f, 1e-4f);
    EXPECT_NEAR(mesh.bounds().max().x, 30.0f, 1e-4f);

    // A light turned off later drops out of the next batch.
    circle->SetEnabled(false);
    builder->UpdateLightsMesh();
    EXPECT_EQ(builder->mesh()->vertexCount(), 64);
    // With the circle gone the disk comes first, so its indices start at 0 again and not at 17.
    EXPECT_EQ(builder->mesh()->GetTriangles(0)[0], 0);
}

TEST_F(ScreenLightMapBuilderTest, ADestroyedLightLeavesTheListAndTheBatch) {
    auto* circle = AddLight<LightSourceCircle>({0, 0, 0});
    auto* disk = AddLight<LightSourceDisk>({20, 0, 0});
    builder->Init();
    builder->LoadLightsFromScene();
    builder->UpdateLightsMesh();
    Engine::Object::Destroy(&circle->sceneObject());
    // Destroy takes effect by the end of the tick, so the list is read only afterwards.
    world.Tick();
    ASSERT_EQ(builder->lights().size(), 1u);
    EXPECT_EQ(builder->lights()[0], disk);
    builder->UpdateLightsMesh();
    EXPECT_EQ(builder->mesh()->vertexCount(), 64);

    // Lights made after the load are not drawn.
    AddLight<LightSourceCircle>({5, 0, 0});
    // The extra circle would raise the count to 64 + 17 = 81 if the list were refreshed here.
    builder->UpdateLightsMesh();
    EXPECT_EQ(builder->mesh()->vertexCount(), 64);
}

TEST_F(ScreenLightMapBuilderTest, BeforeTheLightCameraDrawsItReplacesEveryShaderAndEmptiesTheBatchMaterial) {
    builder->Init();
    // Starts from another material so that the swap is visible.
    batchRenderer->SetSharedMaterial(std::make_shared<Engine::Render::Material>("Sprites/Default"));
    builder->CameraPreRender();
    EXPECT_EQ(lightsCamera->replacementShader(), "Halvo/Lights");
    EXPECT_TRUE(lightsCamera->replacementTag().empty());
    EXPECT_EQ(batchRenderer->sharedMaterial(), config->lightsMeshEmptyMaterial);
}

TEST_F(ScreenLightMapBuilderTest, InPlayTheRuntimeLoadsTheLightsHidesTheirLayerAndRebuildsEachFrame) {
    auto* circle = AddLight<LightSourceCircle>({0, 0, 0});
    // Adding the component is enough: the builder is found on the same object, initialised and
    // loaded, all before the first tick.
    auto* runtime = builder->sceneObject().AddComponent<HalvoLighting::ScreenLightMapBuilderRuntime>();
    EXPECT_EQ(runtime->builder(), builder);
    EXPECT_EQ(runtime->masterCamera.Get(), master);
    // Every layer but 31, so the master camera does not draw the light meshes over the scene.
    EXPECT_EQ(master->cullingMask(), ~(1 << 31));
    ASSERT_EQ(builder->lights().size(), 1u);

    world.Tick();
    EXPECT_EQ(builder->mesh()->vertexCount(), 17);
    EXPECT_EQ(lightsCamera->transform().position(), master->transform().position());
    ASSERT_NE(builder->renderTexture(), nullptr);
    // 1080 / 8 = 135, with the default down scale of 8.
    EXPECT_EQ(builder->renderTexture()->width(), 135);

    // Only the transform changes. The next tick must rebuild the circle's world-space vertices, or
    // the batch would stay around the origin.
    circle->transform().SetPosition({40, 0, 0});
    world.Tick();
    EXPECT_NEAR(builder->mesh()->bounds().center().x, 40.0f, 1e-4f);

    // Reaches the builder's pre-render step through the camera's own notification, without a
    // direct call.
    lightsCamera->NotifyPreRender();
    EXPECT_EQ(lightsCamera->replacementShader(), "Halvo/Lights");
    EXPECT_EQ(batchRenderer->sharedMaterial(), config->lightsMeshEmptyMaterial);
}

TEST_F(ScreenLightMapBuilderTest, WithoutAMasterCameraTheRuntimeUpdatesNothing) {
    // Removed before the runtime is added, so its search for a master camera finds nothing.
    Engine::Object::DestroyImmediate(&master->sceneObject());
    AddLight<LightSourceCircle>({0, 0, 0});
    builder->sceneObject().AddComponent<HalvoLighting::ScreenLightMapBuilderRuntime>();
    world.Tick();
    // The mesh exists by now, but neither it nor the map is updated without a camera to follow.
    EXPECT_EQ(builder->mesh()->vertexCount(), 0);
    EXPECT_EQ(builder->renderTexture(), nullptr);
}

TEST_F(ScreenLightMapBuilderTest, TheEditorDriverRefreshesOnlyOutsidePlay) {
    auto* editor = builder->sceneObject().AddComponent<HalvoLighting::ScreenLightMapBuilderEditor>();
    AddLight<LightSourceCircle>({0, 0, 0});
    config->defaultLightMap = std::make_shared<Engine::Render::Texture2D>("default light map", 4, 4);

    editor->EditorUpdate(); // in play: nothing
    // A null mesh shows that the builder was not even initialised during play.
    EXPECT_EQ(builder->mesh(), nullptr);

    Engine::Application::SetPlaying(false);
    // Without an editor camera it publishes the default map and builds nothing.
    editor->EditorUpdate();
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), config->defaultLightMap);
    // The builder is initialised by this point, so the mesh can be read, though it holds no
    // vertices.
    EXPECT_EQ(builder->mesh()->vertexCount(), 0);

    // The editor camera takes the master's role, and from here the update builds the batch and the
    // map as in play.
    editor->SetEditorCamera(master);
    editor->EditorUpdate();
    EXPECT_EQ(builder->mesh()->vertexCount(), 17);
    // The rendered map replaces the default one published by the earlier update.
    EXPECT_EQ(Shader::GetGlobalTexture("_HalvoLightMap"), builder->renderTexture());
    lightsCamera->NotifyPreRender();
    EXPECT_EQ(lightsCamera->replacementShader(), "Halvo/Lights");
    // The flag belongs to the application and not to the fixture, so it is put back for whatever
    // runs next.
    Engine::Application::SetPlaying(true);
}

} // namespace
