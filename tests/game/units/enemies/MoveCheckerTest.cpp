/*
 * Tests the sensors that tell an enemy whether it may move on, calling their trigger handlers
 * directly with made-up colliders, so no physics step has to run. The fixture reads one template
 * holding a ground and an obstacle sensor, and tests work on instances of it. Colliders that enter
 * are counted by layer: the ground sensor wants something to stand on, the obstacle sensor wants
 * nothing in the way. The other tests cover the player count, switching, and the foot's list of
 * touching colliders.
 */
#include "game/units/enemies/MoveChecker.h"
#include "game/units/enemies/FootChecker.h"
#include "game/units/enemies/Registration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Units::Enemies::Checkers {
namespace {

// Engine layers as the game names them.
enum Layer : int { Default = 0, Terrains = 2, Player = 3, Platforms = 5, Enemies = 6, Traps = 7 };

struct Touch {
    Layer layer;
    bool trigger = false;
};

// A ground sensor and an obstacle sensor, as an enemy template authors them.
class MoveCheckerTest : public ::testing::Test {
protected:
    MoveCheckerTest() {
        RegisterTypes();
        // The JSON picks the sensor kind by number, 0 on "Ground" and 1 on "Obstacle", while
        // Sensor() looks the objects up by name, so the two have to change together.
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Sensors", "children": [
          {"name": "Ground", "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}},
                                            {"type": "MoveChecker", "fields": {"_moveCheckerType": 0}}]},
          {"name": "Obstacle", "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}},
                                              {"type": "MoveChecker", "fields": {"_moveCheckerType": 1}},
                                              {"type": "FootChecker"}]}]}]})",
                                           "Sensors.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        sensors = std::move(read.value());
    }

    // Instantiates the whole template on each call, so the returned sensor starts with nothing
    // counted, whatever earlier cases did.
    MoveChecker* Sensor(MoveCheckerType type) {
        Engine::SceneObject* object = Engine::Object::Instantiate(sensors.get());
        return object->transform()
            .Find(type == MoveCheckerType::CheckGround ? "Ground" : "Obstacle")
            ->sceneObject()
            .GetComponent<MoveChecker>();
    }

    // The collider is not moved into the sensor: it carries the layer and the trigger flag, and
    // the test itself reports its entry and exit.
    static Engine::Physics2D::Collider2D* Other(Touch touch) {
        Engine::SceneObject* other = Engine::SceneObject::Create("Other");
        other->SetLayer(touch.layer);
        auto* collider = other->AddComponent<Engine::Physics2D::BoxCollider2D>();
        collider->SetIsTrigger(touch.trigger);
        return collider;
    }

    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> sensors;
};

TEST_F(MoveCheckerTest, CountsByLayerAndAnswersBySensorType) {
    struct Case {
        const char* name;
        MoveCheckerType type;
        std::vector<Touch> inside;
        bool playerMode;
        bool trapsMode;
        bool allows;
    };
    using enum MoveCheckerType;
    // The last three columns are player mode, traps mode and the expected answer. A terrain alone
    // gives the ground sensor a yes; a trap beside it turns that into a no, but only with traps
    // mode on. A trigger on the terrain layer separates the two kinds: it is no ground for one,
    // yet an obstacle for the other.
    const Case cases[] = {
        {"ground: nothing under", CheckGround, {}, false, true, false},
        {"ground: a terrain", CheckGround, {{Terrains}}, false, true, true},
        {"ground: a platform only", CheckGround, {{Platforms}}, false, true, true},
        {"ground: a terrain's trigger is no ground", CheckGround, {{Terrains, true}}, false, true, false},
        {"ground: over a trap", CheckGround, {{Terrains}, {Traps}}, false, true, false},
        {"ground: over a trap, traps not counted", CheckGround, {{Terrains}, {Traps}}, false, false, true},
        {"ground: on an enemy only", CheckGround, {{Enemies}}, false, true, false},
        {"obstacle: something of no counted layer", CheckObstacle, {{Default}}, false, true, true},
        {"obstacle: a wall", CheckObstacle, {{Terrains}}, false, true, false},
        {"obstacle: a terrain's trigger blocks too", CheckObstacle, {{Terrains, true}}, false, true, false},
        {"obstacle: a platform", CheckObstacle, {{Platforms}}, false, true, false},
        {"obstacle: another enemy", CheckObstacle, {{Enemies}}, false, true, false},
        {"obstacle: a trap", CheckObstacle, {{Traps}}, false, true, false},
        {"obstacle: a trap, traps not counted", CheckObstacle, {{Traps}}, false, false, true},
        {"obstacle: the player, not counted", CheckObstacle, {{Player}}, false, true, true},
        {"obstacle: the player, counted", CheckObstacle, {{Player}}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveChecker* sensor = Sensor(c.type);
        // Both modes are set before anything enters, because the player is counted at entry only
        // if its mode is already on.
        sensor->SetEnableCheckPlayerMode(c.playerMode);
        sensor->SetEnableCheckTrapsMode(c.trapsMode);
        std::vector<Engine::Physics2D::Collider2D*> inside;
        for (const Touch& touch : c.inside) {
            inside.push_back(Other(touch));
            sensor->OnTriggerEnter2D(*inside.back());
        }
        EXPECT_EQ(sensor->CheckMove(), c.allows);
        // Leaving undoes each entry.
        for (Engine::Physics2D::Collider2D* collider : inside)
            sensor->OnTriggerExit2D(*collider);
        // With everything gone the two kinds answer in opposite ways: the ground sensor has no
        // footing, the obstacle sensor a free way.
        EXPECT_EQ(sensor->CheckMove(), c.type == CheckObstacle);
    }
}

TEST_F(MoveCheckerTest, ThePlayerCountsOnlyWhilePlayerCountingIsOn) {
    MoveChecker* sensor = Sensor(MoveCheckerType::CheckObstacle);
    Engine::Physics2D::Collider2D* player = Other({Player});
    sensor->OnTriggerEnter2D(*player);
    EXPECT_EQ(sensor->playerObstacleCount(), 0);
    // The entry above was not counted, so an exit that is counted now would take 0 to -1; the
    // count has to stop at 0.
    sensor->SetEnableCheckPlayerMode(true);
    sensor->OnTriggerExit2D(*player);
    EXPECT_EQ(sensor->playerObstacleCount(), 0) << "never below 0";
    sensor->OnTriggerEnter2D(*player);
    EXPECT_EQ(sensor->playerObstacleCount(), 1);
    sensor->SetEnableCheckPlayerMode(false);
    sensor->OnTriggerExit2D(*player);
    EXPECT_EQ(sensor->playerObstacleCount(), 1) << "leaving while not counted changes nothing";
    // The player still counted blocks the way although player mode is off: the mode governs the
    // counting, not the answer.
    EXPECT_FALSE(sensor->CheckMove());
}

TEST_F(MoveCheckerTest, SwitchingASensorSwitchesItsTriggerAndTheFootKeepsWhatTouchesIt) {
    MoveChecker* sensor = Sensor(MoveCheckerType::CheckObstacle);
    auto* trigger = sensor->GetComponent<Engine::Physics2D::Collider2D>();
    sensor->SetEnabled(false);
    EXPECT_FALSE(trigger->enabled());
    sensor->SetEnabled(true);
    EXPECT_TRUE(trigger->enabled());

    auto* foot = sensor->GetComponent<FootChecker>();
    Engine::Physics2D::Collider2D* first = Other({Terrains});
    Engine::Physics2D::Collider2D* second = Other({Platforms});
    foot->OnTriggerEnter2D(*first);
    foot->OnTriggerEnter2D(*second);
    // Only the collider that left is dropped, so the second one becomes the front of the list.
    foot->OnTriggerExit2D(*first);
    ASSERT_EQ(foot->colliders().size(), 1u);
    EXPECT_EQ(foot->colliders().front().Get(), second);
}

} // namespace
} // namespace Game::Units::Enemies::Checkers
