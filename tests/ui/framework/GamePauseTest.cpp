/*
 * Exercises a counted pause: EnablePause(true) adds one and holds the time scale at zero, and
 * EnablePause(false) takes one away until the last release puts the saved scale back. Count and
 * scale are read through static calls, so each test checks them after every step that matters. The
 * two scene tests also load levels, change the active scene and unload, because a pause belongs to
 * the scene that was active when it was taken.
 */
#include "ui/framework/GamePause.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using UI::GamePause;

namespace {

class GamePauseTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
};

} // namespace

TEST_F(GamePauseTest, PausesNestAndOnlyTheLastReleaseRestoresTheScale) {
    // A scale other than 1 shows that the last release restores the saved value and not a fixed
    // default.
    Engine::Time::SetTimeScale(0.5);
    GamePause::EnablePause(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0);
    GamePause::EnablePause(true); // already paused: the saved 0.5 is kept
    EXPECT_EQ(GamePause::refCount(), 2);

    GamePause::EnablePause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0) << "one pause is still in force";
    GamePause::EnablePause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5);
    EXPECT_EQ(GamePause::refCount(), 0);

    GamePause::EnablePause(false); // an extra release changes nothing
    EXPECT_EQ(GamePause::refCount(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 0.5);
}

TEST_F(GamePauseTest, APauseTakenAtScaleZeroLeavesTheScaleAtZero) {
    Engine::Time::SetTimeScale(0.0);
    GamePause::EnablePause(true);
    GamePause::EnablePause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0) << "no scale was saved, so none is restored";
}

TEST_F(GamePauseTest, UnloadingASceneReleasesThePausesItTook) {
    Runtime::LogCapture log;
    Engine::SceneManager::RegisterScene("Scenes/Loading", [](Engine::Scene& scene) { scene.CreateObject("loading"); });
    Engine::SceneManager::RegisterScene("Scenes/Map", [](Engine::Scene& scene) { scene.CreateObject("map"); });
    Engine::SceneManager::RegisterScene("Scenes/Level", [](Engine::Scene& scene) { scene.CreateObject("level"); });
    Engine::SceneManager::LoadScene("Scenes/Loading");
    world.Tick();
    Engine::SceneManager::LoadScene("Scenes/Level", Engine::LoadSceneMode::Additive);
    world.Tick();
    // Loading additively leaves Loading active, so Level has to be made active before the pauses
    // that should count as its own.
    ASSERT_TRUE(Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByPath("Scenes/Level")));

    // A mission pauses twice (a result window over a resurrect offer) and is left without releasing.
    GamePause::EnablePause(true);
    GamePause::EnablePause(true);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByPath("Scenes/Loading"));
    GamePause::EnablePause(true); // the loading screen's own pause survives the level
    Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
    // The unload is asynchronous, so the count is read only after the next tick. Of three pauses,
    // the two taken under Level go and the one taken under Loading stays: 3 - 2 = 1, and the scale
    // remains zero.
    Engine::SceneManager::UnloadSceneAsync("Scenes/Level");
    world.Tick();

    EXPECT_EQ(GamePause::refCount(), 1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "2 pause(s) of the unloaded scene Level released"));
    GamePause::EnablePause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0) << "the next scene runs";
}

TEST_F(GamePauseTest, TheLastPauseOfAnUnloadedSceneRestoresTheScale) {
    Engine::SceneManager::RegisterScene("Scenes/Loading", [](Engine::Scene& scene) { scene.CreateObject("loading"); });
    Engine::SceneManager::RegisterScene("Scenes/Level", [](Engine::Scene& scene) { scene.CreateObject("level"); });
    Engine::SceneManager::LoadScene("Scenes/Loading");
    world.Tick();
    Engine::SceneManager::LoadScene("Scenes/Level", Engine::LoadSceneMode::Additive);
    world.Tick();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByPath("Scenes/Level"));
    GamePause::EnablePause(true);
    // Level holds the only pause, so unloading it takes the count from 1 to 0 and brings the scale
    // back to 1 without any call to EnablePause(false).
    Engine::SceneManager::UnloadSceneAsync("Scenes/Level");
    world.Tick();
    EXPECT_EQ(GamePause::refCount(), 0);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    GamePause::EnablePause(false); // the mission's late release is an extra one
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
}
