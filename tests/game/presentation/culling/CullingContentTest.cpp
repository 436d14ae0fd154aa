/*
 * Loads the culling configuration and a reward sphere from the content folder and checks that they
 * fit the code. The configuration must list the right kinds of strategy for the right types, and a
 * sphere made from its template must be hidden and shown by the manager. Types have to be
 * registered and the content path set before the first load, which the fixture does.
 */
#include "CullingScene.h"

#include "game/level/Registration.h"
#include "game/level/RewardObject.h"
#include "game/presentation/culling/BoundsStrategyCullingObject.h"
#include "game/presentation/culling/BoundsStrategyEnemy.h"
#include "game/presentation/culling/BoundsStrategyLight.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/utilites/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"

#include <filesystem>

namespace CullingTest {
namespace {

using FrustumCulling::Strategy::CullStrategyConfig;
using namespace GameCamera::FrustumGlue::BoundsStrategy;

// The configuration the level template's culling manager loads, over the level objects of the content folder.
class CullingContentTest : public CullingScene {
protected:
    // Members are built before this body runs, so root is in place before the content path
    // changes, and log before anything is loaded.
    CullingContentTest() {
        Game::Level::RegisterTypes();
        Game::Utilites::RegisterTypes(); // the sphere's detection zone
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    }
    Engine::TestDataRoot root; // puts the content path back afterwards
    const Runtime::LogCapture log;
};

TEST_F(CullingContentTest, TheSampleConfigurationMeasuresEnemiesLevelObjectsAndLights) {
    const auto* config = Engine::Resources::Load<CullStrategyConfig>("Battle/Culling/CullStrategyConfig");
    ASSERT_NE(config, nullptr);
    // The checks below go by index because order counts: the first strategy that names a type
    // decides for it.
    ASSERT_EQ(config->bounds.size(), 3u);
    EXPECT_NE(dynamic_cast<BoundsStrategyEnemy*>(config->bounds[0].Get()), nullptr);
    EXPECT_TRUE(config->bounds[0]->AnswersFor("CameraCulledObject")) << "enemies and traps carry the marker";
    EXPECT_NE(dynamic_cast<BoundsStrategyCullingObject*>(config->bounds[1].Get()), nullptr);
    for (const char* type : {"RewardObject", "SuperAttackAltar", "Destructible"})
        EXPECT_TRUE(config->bounds[1]->AnswersFor(type)) << type;
    EXPECT_NE(dynamic_cast<BoundsStrategyLight*>(config->bounds[2].Get()), nullptr);
    EXPECT_TRUE(config->bounds[2]->AnswersFor("LightCullingInstaller"));
}

TEST_F(CullingContentTest, ACaptureSphereOfTheContentIsCulledByItsOwnRenderer) {
    auto* manager =
        Engine::SceneObject::Create("FrustumCulling")->AddComponent<FrustumCulling::FrustumCullingManager>();
    // Set before the tick below, in which the manager starts.
    manager->SetCullStrategy(Engine::Resources::Load<CullStrategyConfig>("Battle/Culling/CullStrategyConfig"));
    world.Tick();
    const auto* sphereTemplate = Engine::Resources::Load<Engine::Template>("Level/GoldSphere");
    ASSERT_NE(sphereTemplate, nullptr) << testing::PrintToString(log.Messages());
    Engine::SceneObject* sphere = Engine::Object::Instantiate(sphereTemplate);
    // The renderer that the sphere itself names is the one watched, so the test covers both the
    // measuring and the switching.
    Engine::Render::Renderer* renderer = sphere->GetComponent<Game::Level::RewardObject>()->GetCullingRenderer();
    ASSERT_NE(renderer, nullptr);

    manager->Add(*sphere);
    ASSERT_TRUE(manager->frustumCulled().Contains(*sphere));
    EXPECT_FALSE(renderer->enabled());
    world.Tick();
    EXPECT_TRUE(renderer->enabled()) << "at the origin, in view";
    // Far past the view's right edge at x 10, so the next frame hides it.
    sphere->transform().SetPosition({50.0f, 0.0f, 0.0f});
    world.Tick();
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
} // namespace CullingTest
