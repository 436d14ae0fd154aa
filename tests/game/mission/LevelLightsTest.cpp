/*
 * Loads the level template asleep, wakes just its lights and its light camera, and checks that one
 * tick batches three lights into a mesh and publishes the rendered light map as a global shader
 * texture. The wiring between runtime, builder, configuration and main camera is asserted first,
 * because the later steps go through those pointers.
 */
#include "game/Registration.h"
#include "game/presentation/Registration.h"
#include "game/presentation/lighting/LightSourceBase.h"
#include "game/presentation/lighting/ScreenLightMapBuilder.h"
#include "game/presentation/lighting/ScreenLightMapBuilderRuntime.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game {
namespace {

// The sample levels' light camera, its configuration and their circle, disk and polygon lights.
TEST(LevelLightsTest, TheTemplatesLightsAreBatchedIntoTheLightMap) {
    Halvo::Testing::Scenario scenario;
    Mission::RegisterTypes();
    Presentation::RegisterTypes();
    Engine::Screen::SetSize(1080, 2340);
    Engine::SceneObject* parent = Testing::LoadLevelTemplate();
    // A fatal assertion inside a helper only leaves that helper, so failures recorded while
    // loading are checked here before parent is used.
    ASSERT_FALSE(HasFailure());

    auto* runtime = parent->GetComponentInChildren<HalvoLighting::ScreenLightMapBuilderRuntime>(true);
    ASSERT_NE(runtime, nullptr);
    auto* builder = runtime->sceneObject().GetComponent<HalvoLighting::ScreenLightMapBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->lightMapConfig.Get(), nullptr);
    EXPECT_EQ(builder->lightMapConfig->shaderParameterLightMap, "_HalvoLightMap");
    EXPECT_NE(builder->lightMapConfig->defaultLightMap, nullptr);
    ASSERT_NE(builder->batchMesh.Get(), nullptr);
    auto* master = runtime->masterCamera.Get();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->sceneObject().tag(), Engine::Render::Camera::MainCameraTag);

    // Only the lights wake, the rest of the level staying asleep: the lights first, as the builder takes them when
    // it starts.
    for (const char* name : {"Lights", "Lights Camera"})
        for (auto* child : parent->GetComponentsInChildren<Engine::Transform>(true))
            if (child->sceneObject().name() == name) {
                // Leaving the inactive parent is what wakes the object. The break then limits the
                // move to the first match for each name, while the outer loop goes on from the
                // lights to the camera.
                child->SetParent(nullptr);
                break;
            }
    ASSERT_EQ(builder->lights().size(), 3u);
    // Bit 31 stands for layer 31, which the main camera must leave out of its own picture.
    EXPECT_EQ(master->cullingMask() & (1 << 31), 0);

    scenario.Tick();
    // Circle 17, disk 64 and the four-point polygon 5 vertices.
    EXPECT_EQ(builder->mesh()->vertexCount(), 17 + 64 + 5);
    ASSERT_NE(builder->renderTexture(), nullptr);
    // An eighth of the screen on each side, rounded down: 1080 / 8 = 135 and 2340 / 8 = 292.5,
    // which becomes 292.
    EXPECT_EQ(builder->renderTexture()->width(), 135);
    EXPECT_EQ(builder->renderTexture()->height(), 292);
    EXPECT_EQ(Engine::Render::Shader::GetGlobalTexture("_HalvoLightMap"), builder->renderTexture());
    Engine::Application::SetContentPath({});
}

} // namespace
} // namespace Game
