/*
 * Places single level objects from the sample content in an otherwise empty scene and checks that
 * their templates are wired: spheres, altar, crate, finish and level model. The fixture registers
 * the types and sets the content path before anything is loaded. Tests then create bare bodies
 * with Mover, shift them by hand and tick, so that the physics step reports the contacts and the
 * object's state can be read. A position change without a following tick has no effect on these
 * states.
 */
#include "game/Registration.h"
#include "game/level/Destructible.h"
#include "game/level/LevelFinish.h"
#include "game/level/LevelModel.h"
#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/level/SuperAttackAltar.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

using UI::Elements::OnMapObjectViewType;

// The sample level objects in content/Level, placed as a level places them.
class LevelObjectTemplatesTest : public ::testing::Test {
protected:
    LevelObjectTemplatesTest() {
        Mission::RegisterTypes();
        Engine::Application::SetContentPath(Testing::SourceContent());
        // Matches the 0.02 s that Seconds passes to each tick, so one tick amounts to one physics
        // step.
        Engine::Time::SetFixedDeltaTime(0.02);
    }
    ~LevelObjectTemplatesTest() override { Engine::Application::SetContentPath({}); }

    // A missing template is reported with its path and gives null, without an attempt to
    // instantiate it.
    static Engine::SceneObject* Place(const std::string& path, Engine::Vector2 at) {
        const auto* made = Engine::Resources::Load<Engine::Template>(path);
        EXPECT_NE(made, nullptr) << path;
        if (!made)
            return nullptr;
        return Engine::Object::Instantiate(made, Engine::Vector3{at.x, at.y, 0.0f}, Engine::Quaternion::identity());
    }
    // Stands in for a hero or an enemy: a box on the named layer, which is how the tests set the
    // two apart.
    static Engine::SceneObject* Mover(const std::string& name, Engine::Vector2 at, const char* layer) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(layer));
        object->AddComponent<Engine::Physics2D::BoxCollider2D>();
        // A kinematic body is not moved by gravity or by collisions, so it stays where the test
        // puts it.
        object->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        return object;
    }
    // Turns a time into whole ticks of 0.02 s: 1.0 gives 50 and 0.1 gives 5. Adding 0.5 rounds to
    // the nearest count, since the cast alone would cut a quotient just below 5 down to 4.
    void Seconds(double seconds) { scenario.Tick(0.02, static_cast<int>(seconds / 0.02 + 0.5)); }

    Halvo::Testing::Scenario scenario;
};

TEST_F(LevelObjectTemplatesTest, TheSpawnPointsSpheresFillForTheHeroAndAlertWhenAnEnemyEntersTheirZone) {
    auto* point = Place("Level/RewardSpawnPoint", {0.0f, 0.0f})->GetComponent<Level::RewardSpawnPoint>();
    ASSERT_NE(point, nullptr);
    point->Spawn(Level::RewardType::CommonChest, 1, nullptr, {}, {});
    point->Spawn(Level::RewardType::Gold, 10, nullptr, {}, {});
    Engine::SceneObject* chest = Engine::SceneObject::Find("ChestSphere(Clone)");
    Engine::SceneObject* gold = Engine::SceneObject::Find("GoldSphere(Clone)");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(gold, nullptr);
    auto* sphere = gold->GetComponent<Level::RewardObject>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->reward(), gold->GetComponent<Level::Reward>());
    EXPECT_NE(sphere->GetCullingRenderer(), nullptr);
    EXPECT_EQ(sphere->GetAlertText(), "Battle/Alert_EnemyNearSphere");
    // Both spheres came from the same spawn point; with the chest gone, the hero meets the gold
    // one alone.
    Engine::Object::Destroy(chest);

    // Hero and wolf start 20 units away on either side, so the contacts under test begin only when
    // they are moved.
    Engine::SceneObject* hero = Mover("Hero", {-20.0f, 0.0f}, "Player");
    Engine::SceneObject* wolf = Mover("Wolf", {20.0f, 0.0f}, "Enemies");
    wolf->AddComponent<Units::HealthController>();
    scenario.Tick();
    hero->transform().SetPosition(Engine::Vector2{0.0f, 1.0f});
    Seconds(1.0);
    EXPECT_EQ(sphere->state(), Level::RewardObjectState::Filling);
    // The wolf comes to x = 3 while the hero stays at the sphere, so the change to Alert is the
    // wolf's doing. Once it leaves, filling goes on with the hero still in place.
    wolf->transform().SetPosition(Engine::Vector2{3.0f, 1.0f});
    Seconds(0.1);
    EXPECT_EQ(sphere->state(), Level::RewardObjectState::Alert) << "the zone's events reach the sphere";
    wolf->transform().SetPosition(Engine::Vector2{20.0f, 0.0f});
    Seconds(0.1);
    EXPECT_EQ(sphere->state(), Level::RewardObjectState::Filling);
    // Five more seconds, 250 ticks, are enough to finish the filling, after which the sphere
    // removes itself.
    Seconds(5.0);
    EXPECT_TRUE(sphere->IsDestroyed());
}

TEST_F(LevelObjectTemplatesTest, TheAltarCrateAndFinishAreWired) {
    auto* altar = Place("Level/SuperAttackAltar", {0.0f, 0.0f})->GetComponent<Level::SuperAttackAltar>();
    ASSERT_NE(altar, nullptr);
    EXPECT_NE(altar->GetCullingRenderer(), nullptr);
    // The effect is counted with inactive objects included, so it is found whether or not it is
    // playing.
    EXPECT_EQ(altar->sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>(true).size(), 1u)
        << "the destruction effect is made";
    Engine::SceneObject* hero = Mover("Hero", {-20.0f, 0.0f}, "Player");
    // One tick with the hero far away comes first, so that the altar is used by his arrival in the
    // next one.
    scenario.Tick();
    hero->transform().SetPosition(Engine::Vector2{0.0f, 1.0f});
    scenario.Tick();
    EXPECT_TRUE(altar->used());
    EXPECT_EQ(altar->ShowTypeObject(), OnMapObjectViewType::Hide);

    auto* crate = Place("Level/Crate", {10.0f, 0.0f})->GetComponent<Destructibles::Destructible>();
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(crate->healthController(), nullptr);
    EXPECT_EQ(crate->ShowTypeObject(), OnMapObjectViewType::Destructible);
    int rewards = 0;
    // The count is read right after the hit with no tick between, so the reward has to be sent
    // within the health change itself.
    crate->SetSendRewardAction([&] { ++rewards; });
    Units::ChangeHPInfo hit(nullptr, Units::ReasonChangeHP::Unknown, Units::TypeChangeHP::Decrease, 1.0f, 1.0f,
                            Units::FlyDamageSideType::Left);
    crate->healthController()->ReciveChangerHP(hit, nullptr);
    EXPECT_EQ(rewards, 1);
    // Half a second, 25 ticks, passes before the active bodies below the crate are counted as its
    // pieces.
    Seconds(0.5);
    std::size_t pieces = 0;
    for (const Engine::Physics2D::Rigidbody2D* body :
         crate->sceneObject().GetComponentsInChildren<Engine::Physics2D::Rigidbody2D>())
        pieces += body->sceneObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(pieces, 3u);

    // Placed at x = 30, away from the hero at 0, so he cannot reach it before Init has set the
    // callback.
    auto* finish = Place("Level/LevelFinish", {30.0f, 0.0f})->GetComponent<Level::LevelFinish>();
    ASSERT_NE(finish, nullptr);
    scenario.Tick();
    for (const Engine::Render::Renderer* renderer :
         finish->sceneObject().GetComponentsInChildren<Engine::Render::Renderer>())
        EXPECT_EQ(renderer->sortingOrder(), finish->BaseOrder);
    // A count, unlike a flag, would also show a finish that reports the win twice.
    int wins = 0;
    finish->Init(Level::LevelFinishState::Common, [&] { ++wins; });
    hero->transform().SetPosition(Engine::Vector2{30.0f, 1.0f});
    scenario.Tick();
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelObjectTemplatesTest, TheLevelModelNamesTheMapPictures) {
    const auto* model = Engine::Resources::Load<Level::LevelModel>("Level/LevelModel");
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->Map, nullptr);
    EXPECT_NE(model->Path, nullptr);
    EXPECT_EQ(model->BaseScale, 1.0f);
}

} // namespace
} // namespace Game
