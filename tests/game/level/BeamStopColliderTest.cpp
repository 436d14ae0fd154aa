/*
 * Moves a kinematic probe in and out of a beam stop's trigger and checks that contacts are tracked
 * with or without a check action.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/BeamStopCollider.h"

namespace Game::Level::Testing {
namespace {

using BeamStopColliderTest = LevelObjectsScene;

TEST_F(BeamStopColliderTest, ItChecksOnEveryEnterAndExit) {
    Engine::SceneObject* stop = Box("Stop", {0.0f, 0.0f}, "Default", true);
    auto* collider = stop->AddComponent<BeamStopCollider>();
    Engine::SceneObject* probe = Box("Probe", {5.0f, 0.0f}, "Default", true);
    Kinematic(probe);
    Step();
    probe->transform().SetPosition(Engine::Vector2{0.0f, 0.0f});
    Step();
    EXPECT_TRUE(collider->Check()) << "without a check action";

    int checks = 0;
    bool seen = false;
    // Check is called inside the action: on exit it must already be false, on enter already true.
    // An action that ran before the list changed would see the opposite both times.
    collider->SetCheckAction([&] {
        ++checks;
        seen = collider->Check();
    });
    probe->transform().SetPosition(Engine::Vector2{5.0f, 0.0f});
    Step();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(seen) << "the list is updated before the action";
    EXPECT_FALSE(collider->Check());
    probe->transform().SetPosition(Engine::Vector2{0.0f, 0.0f});
    Step();
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace Game::Level::Testing
