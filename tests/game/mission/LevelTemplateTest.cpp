#include "core/patterns/Services.h"
#include "game/GameController.h"
#include "game/Registration.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelFinish.h"
#include "game/presentation/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game {
namespace {

// The sample levels start from this scene: the scene's services, the level context and finish, the mission
// controller with its references, the cameras, the spawn point and the three reward effects.
TEST(LevelTemplateTest, WiresTheControllerToTheSceneParts) {
    Halvo::Testing::Scenario scenario;
    Mission::RegisterTypes();
    // The level's ambience player is the battle presentation's.
    Presentation::RegisterTypes();
    const std::filesystem::path content = std::filesystem::path(BuildPaths::SourceDir) / "content";
    Engine::Application::SetContentPath(content);
    Engine::SceneObject* parent = Engine::SceneObject::Create("Level");
    parent->SetActive(false);
    const auto loaded = Engine::SceneFile::Load(content / "Scenes/Levels/LevelTemplate.scene.json", parent);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();

    auto* controller = parent->GetComponentInChildren<GameController>(true);
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->_startSceneConfig.Get(), nullptr);
    ASSERT_NE(controller->_trowablePlace.Get(), nullptr);
    EXPECT_EQ(controller->_trowablePlace->sceneObject().name(), "ThrowObjects");
    ASSERT_NE(controller->_cameraMap.Get(), nullptr);
    EXPECT_NE(controller->_envSoundManager.Get(), nullptr);
    ASSERT_NE(controller->GetBaseEnemySetting(), nullptr);
    EXPECT_EQ(controller->GetBaseEnemySetting()->MissText, "miss");
    for (const auto* effect : {controller->_rewardEffectProto.Get(), controller->_chestRewardEffectProto.Get(),
                               controller->_tournamentTokenEffectProto.Get()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->sceneObject().activeSelf()) << "templates stay hidden";
        EXPECT_NE(effect->_animation.Get(), nullptr);
        EXPECT_NE(effect->_target.Get(), nullptr);
        EXPECT_FALSE(effect->_rewardSettingsViews.empty());
    }
    EXPECT_NE(parent->GetComponentInChildren<Player::PlayerSpawnPoint>(true), nullptr);
    auto* context = parent->GetComponentInChildren<Level::LevelContext>(true);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->GetLevelModel(), nullptr);
    EXPECT_NE(context->GetLevelModel()->Map, nullptr);
    auto* finish = parent->GetComponentInChildren<Level::LevelFinish>(true);
    ASSERT_NE(finish, nullptr);
    EXPECT_NE(finish->sceneObject().GetComponent<Engine::Physics2D::Collider2D>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Halvo::Game::Patterns::Services>(true), nullptr)
        << "the controller binds its services for altars and traps";
    // The main camera, and the light camera that draws only the lights' layer into the light map.
    const auto cameras = parent->GetComponentsInChildren<Engine::Render::Camera>(true);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0]->sceneObject().tag(), Engine::Render::Camera::MainCameraTag);
    EXPECT_EQ(cameras[1]->sceneObject().name(), "Lights Camera");
    EXPECT_EQ(cameras[1]->cullingMask(), 1 << 31);
    Engine::Application::SetContentPath({});
}

} // namespace
} // namespace Game
