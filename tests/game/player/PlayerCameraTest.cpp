/*
 * Spawns a hero from a JSON template and checks what it does with the mission camera: following it
 * by the spring on a child object, giving it a shake component, and passing the target state to
 * the spring as frames go by. The fixture makes the camera object but leaves game.missionCamera
 * unset, so a test that wants a followed camera assigns it before Spawn, which runs Init. Time
 * moves by scenario.Tick, and after each test the captured log must hold no errors.
 */
#include "game/player/Player.h"

#include "game/utilites/CameraShake.h"
#include "game/utilites/Spring.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Game::Player {
namespace {

using Testing::BodyDouble;

// The hero of the other hero tests with its camera follow on a child 2 above its root.
constexpr const char* HeroWithSpringJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "HealthController", "id": 2},
  {"type": "BodyDouble", "id": 3},
  {"type": "Player", "fields": {"RigidBody": {"ref": 1}, "_healthController": {"ref": 2},
                                "_physicsController": {"ref": 3}, "_cameraSpring": {"ref": 4}}}],
  "children": [{"name": "CameraTarget", "transform": {"localPosition": [0, 2]},
                "components": [{"type": "Spring", "id": 4}]}]}]})";

class PlayerCameraTest : public ::testing::Test {
protected:
    // The types are registered before the template is read, because the JSON names its components
    // by type.
    PlayerCameraTest() {
        Testing::RegisterHeroTypes();
        heroTemplate = Testing::ReadTemplate(HeroWithSpringJson, "Hero.prefab.json");
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MissionCamera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(false);
        game.settings = &settings;
    }

    // Each call points player, body and spring at the newest hero, while an earlier hero stays in
    // the scene. An ASSERT in here leaves only this helper, not the test that called it.
    void Spawn() {
        Engine::SceneObject* hero = Engine::Object::Instantiate(heroTemplate.get());
        ASSERT_NE(hero, nullptr);
        // The position is set before Init, so the camera is expected at this place and not at the
        // origin.
        hero->transform().SetPosition({5.0f, 1.0f, 0.0f});
        player = hero->GetComponent<Player>();
        body = hero->GetComponent<BodyDouble>();
        spring = hero->GetComponentInChildren<Utilites::Spring>();
        player->Init(game, nullptr, &settings);
    }

    // Counts the components rather than asking whether one exists, so a second shake added to the
    // same camera shows up as 2.
    int shakes() const { return static_cast<int>(camera->sceneObject().GetComponents<Utilites::CameraShake>().size()); }

    void TearDown() override { EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u); }

    // Declared first, so it is built before the other members and before the constructor body
    // creates scene objects, and is destroyed last.
    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture log;
    std::unique_ptr<Engine::Template> heroTemplate;
    PlayerSettingsModel settings;
    Halvo::Testing::GameControllerDouble game;
    Engine::Render::Camera* camera = nullptr;
    Player* player = nullptr;
    BodyDouble* body = nullptr;
    Utilites::Spring* spring = nullptr;
};

TEST_F(PlayerCameraTest, InitPutsTheMissionCameraOnTheHerosSpringAndGivesItOneShake) {
    game.missionCamera = camera;
    Spawn();
    EXPECT_EQ(player->GetSpring(), spring);
    const Engine::Vector3 at = camera->transform().position();
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    // The spring sits on the child 2 above the root: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(at.y, 3.0f);
    EXPECT_FLOAT_EQ(at.z, -23.0f) << "the spring's normal distance";
    EXPECT_EQ(shakes(), 1);

    Spawn();
    EXPECT_EQ(shakes(), 1) << "a second hero reuses the camera's shake";
}

TEST_F(PlayerCameraTest, WithoutAMissionCameraNothingIsFollowedOrShaken) {
    Spawn();
    scenario.Tick(0.02);
    EXPECT_EQ(shakes(), 0);
    // No camera was handed to the hero, so it keeps the depth it was created with.
    EXPECT_FLOAT_EQ(camera->transform().position().z, 0.0f);
}

TEST_F(PlayerCameraTest, EachFrameTellsTheSpringWhetherATargetIsInReach) {
    game.missionCamera = camera;
    Spawn();
    struct Case {
        AttackType answer;
        Utilites::SpringState state;
    };
    const Case cases[] = {{AttackType::Attack, Utilites::SpringState::Attack},
                          {AttackType::RunAttack, Utilites::SpringState::None},
                          {AttackType::NoAttack, Utilites::SpringState::None}};
    // One hero runs through the cases in order. Attack comes first, so the None expected after it
    // shows that the state is written again and not left over from the earlier frame.
    for (const Case& c : cases) {
        body->autoAttack = c.answer;
        scenario.Tick(0.02);
        EXPECT_EQ(spring->state(), c.state) << Runtime::EnumName(c.answer);
    }
}

TEST_F(PlayerCameraTest, AHardLandingShakesTheCameraAndOtherDamageDoesNot) {
    game.missionCamera = camera;
    Spawn();
    // With the follow off, a camera that leaves its place can only have been moved by the shake.
    spring->SetEnabled(false);
    const Engine::Vector3 still = camera->transform().position();
    // Watches ten frames, 0.2 s, and returns the greatest distance from the resting place, since a
    // shaken camera may pass close to it in a single frame.
    auto shaken = [this, still] {
        float farthest = 0.0f;
        for (int frame = 0; frame < 10; ++frame) {
            scenario.Tick(0.02);
            farthest = std::max(farthest, Engine::Vector3::Distance(camera->transform().position(), still));
        }
        return farthest;
    };
    Units::ChangeHPInfo damage;
    // The reasons that must not shake come first; after the fall, a shake still running would
    // spoil their zero.
    for (Units::ReasonChangeHP reason : {Units::ReasonChangeHP::Trap, Units::ReasonChangeHP::Enemy}) {
        damage.ReasonChange = reason;
        player->ApplyChangeHP({}, {}, damage);
        EXPECT_FLOAT_EQ(shaken(), 0.0f) << Runtime::EnumName(reason);
    }
    damage.ReasonChange = Units::ReasonChangeHP::Fall;
    player->ApplyChangeHP({}, {}, damage);
    EXPECT_GT(shaken(), 0.5f);
}

TEST_F(PlayerCameraTest, TheCameraFollowCanBeSwitchedOff) {
    game.missionCamera = camera;
    Spawn();
    player->EnableCameraSpring(false);
    EXPECT_FALSE(spring->enabled());
    player->EnableCameraSpring(true);
    EXPECT_TRUE(spring->enabled());
}

} // namespace
} // namespace Game::Player
