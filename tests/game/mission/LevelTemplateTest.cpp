/*
 * Checks that the level template holds the parts a mission needs and that they refer to each
 * other. The fixture registers the types and sets the content path before Load, since the scene's
 * components are created by type while it is read. The first test inspects the level while it
 * stays inactive, so the references it sees are the ones stored in the scene. The second takes the
 * HUD and its movers out of the inactive parent, which lets them run, and follows one hit to its
 * label.
 */
#include "core/patterns/Services.h"
#include "game/GameController.h"
#include "game/Registration.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelFinish.h"
#include "game/presentation/DamageFly.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/Registration.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/presentation/culling/FrustumManagerSpawn.h"
#include "game/presentation/culling/LightCullingInstaller.h"
#include "game/presentation/lighting/LightSourceBase.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game {
namespace {

// The template loaded under an inactive "Level" object, from the sample content.
class LevelTemplateTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the content path and the parent object are
    // ready here. The scenario is declared first, so it exists before the parent object is created
    // and is destroyed last.
    LevelTemplateTest() {
        Mission::RegisterTypes();
        // The level's ambience player and HUD are the battle presentation's.
        Presentation::RegisterTypes();
        Engine::Application::SetContentPath(content);
        parent->SetActive(false);
    }
    // The content path is static state of the application; clearing it keeps this fixture's folder
    // from reaching the next test in the same process.
    ~LevelTemplateTest() override { Engine::Application::SetContentPath({}); }

    // Returns the load result instead of checking it, so that each test can end itself with
    // ASSERT_TRUE; an ASSERT inside a helper would only leave the helper.
    auto Load() { return Engine::SceneFile::Load(content / "Scenes/Levels/LevelTemplate.scene.json", parent); }

    Halvo::Testing::Scenario scenario;
    const std::filesystem::path content = Testing::SourceContent();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Level");
};

// The sample levels start from this scene: the scene's services, the level context and finish, the mission
// controller with its references, the cameras, the spawn point and the three reward effects.
TEST_F(LevelTemplateTest, WiresTheControllerToTheSceneParts) {
    const auto loaded = Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.message();

    // The level is inactive, so the lookups pass true to take in inactive objects.
    auto* controller = parent->GetComponentInChildren<GameController>(true);
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->_startSceneConfig.Get(), nullptr);
    // ASSERT is used for each reference that is dereferenced further on, and EXPECT for the rest,
    // so one missing part does not hide the others.
    ASSERT_NE(controller->_trowablePlace.Get(), nullptr);
    EXPECT_EQ(controller->_trowablePlace->sceneObject().name(), "ThrowObjects");
    ASSERT_NE(controller->_cameraMap.Get(), nullptr);
    EXPECT_NE(controller->_envSoundManager.Get(), nullptr);
    ASSERT_NE(controller->GetBaseEnemySetting(), nullptr);
    EXPECT_EQ(controller->GetBaseEnemySetting()->MissText, "miss");
    // The three prototypes obey the same rule: each is hidden itself, not merely through the
    // inactive level, and has its animation, its target and at least one settings view.
    // activeSelf() is what tells the two kinds of hidden apart.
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
    // The collider must sit on the finish's own object; one on a child would not be found by
    // GetComponent.
    EXPECT_NE(finish->sceneObject().GetComponent<Engine::Physics2D::Collider2D>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Halvo::Game::Patterns::Services>(true), nullptr)
        << "the controller binds its services for altars and traps";
    // The main camera, and the light camera that draws only the lights' layer into the light map.
    const auto cameras = parent->GetComponentsInChildren<Engine::Render::Camera>(true);
    // The checks below go by index, so the count comes first and the order matters: the main
    // camera is expected before the light camera.
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0]->sceneObject().tag(), Engine::Render::Camera::MainCameraTag);
    EXPECT_EQ(cameras[1]->sceneObject().name(), "Lights Camera");
    // Only bit 31 is set, so this camera draws layer 31 and nothing else.
    EXPECT_EQ(cameras[1]->cullingMask(), 1 << 31);
    auto* culling = parent->GetComponentInChildren<FrustumCulling::FrustumCullingManager>(true);
    ASSERT_NE(culling, nullptr);
    EXPECT_NE(culling->cullStrategy(), nullptr);
    EXPECT_NE(culling->GetComponent<GameCamera::FrustumGlue::FrustumManagerSpawn>(), nullptr)
        << "spawned enemies and rewards reach the culling manager";
    // Each light needs the installer on its own object, so a light added to the template without
    // one fails here by name.
    for (auto* light : parent->GetComponentsInChildren<HalvoLighting::Core::LightSourceBase>(true))
        EXPECT_NE(light->GetComponent<GameCamera::FrustumGlue::LightCullingInstaller>(), nullptr)
            << light->name() << " is culled by its own box";
    Engine::Application::SetContentPath({});
}

// The HUD's damage numbers, brought out of the inactive level with the world movers they fly with.
TEST_F(LevelTemplateTest, TheHudShowsTheHerosHitsAsFlyingNumbers) {
    const auto loaded = Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    auto* gui = parent->GetComponentInChildren<UI::GUIController>(true);
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->GetDamageFlyManager(), nullptr);
    // The movers are looked up while they are still under the level; after SetParent(nullptr) the
    // parent's transform would no longer find them.
    Engine::Transform* movers = parent->transform().Find("DamageFlyMovers");
    ASSERT_NE(movers, nullptr);
    // An object under an inactive parent does not run, whatever its own flag says. The movers
    // leave first, so they are already out when the HUD follows.
    movers->SetParent(nullptr);
    gui->transform().SetParent(nullptr);

    Units::ChangeHPInfo hit;
    hit.ReasonChange = Units::ReasonChangeHP::Player;
    hit.ChangeHP = 42.0f;
    gui->GetDamageFlyManager()->ApplyChangeHP({1.0f, 1.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, hit);
    // One frame passes before the label is looked for, so the check sees it after an update.
    scenario.Tick();
    const auto labels = Engine::Object::FindObjectsOfType<UI::Effects::DamageFly>();
    // The search skips inactive objects, so the hidden template is not counted and one hit gives
    // exactly one label.
    ASSERT_EQ(labels.size(), 1u) << "one label out of the pool, the template hidden";
    // The float 42.0 is shown without a fraction.
    EXPECT_EQ(labels[0]->_text.Get()->text(), "42");
    ASSERT_NE(labels[0]->_text.Get()->font(), nullptr);
    auto* mover = labels[0]->_gameDamageFly.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->transform().parent(), movers) << "its own mover beside the template";
    EXPECT_NE(mover->body(), nullptr);
}

} // namespace
} // namespace Game
