// The first story level (content/Scenes/Levels/Level_01_001) for 1,000 fixed steps of 1/60 s a run.
//
// BM_MissionFrames: 1,000 frames of the frame loop, each one fixed step and one update, of the level as the
// mission plays it: its controller, its HUD, every enemy its spawn points make, its traps, lights and culling, with
// the test battle's hero running right, auto attack on and a jump every second. The random is seeded.
// BM_MissionPhysics: the engine's physics layer alone stepping the same level's bodies 1,000 times.
// BM_EngineLoop (peer): the same 1,000 frames of the frame loop over an empty scene.
// per_frame is the time of one of the 1,000 frames; enemies counts the enemies spawned in a run and kills those the
// hero killed. A run in which the hero does not move is an error.

#include "data/models/GameProgressModel.h"
#include "data/models/TutorialStepType.h"
#include "data/root/GlobalData.h"
#include "game/GameController.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "tests/common/Scenario.h"
#include "tests/game/mission/FirstStoryLevelScene.h"
#include "tests/game/mission/PlayedLevel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Game::Testing::FirstStoryLevelScene;

constexpr int steps = 1000;
constexpr double stepSeconds = 1.0 / 60.0;

benchmark::Counter PerFrame() {
    return benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The level with its own HUD in place of the fixture's double, and steps of 1/60 s, replayed by a player who has
// done the tutorial: its steps would pause the game until the taught control is used.
std::unique_ptr<FirstStoryLevelScene> MakeLevel() {
    auto level = std::make_unique<FirstStoryLevelScene>([](Game::GameController& controller) {
        Game::Testing::UseSceneHud(controller);
        Metagame::GameProgressModel& progress = *Data::GlobalData::instance()->GetGameProgress();
        progress.TutorialCompleted = true;
        for (const auto& step : Runtime::EnumMembers<Metagame::TutorialStepType>())
            progress.TutorialStepsCompleted.push_back(step.value);
    });
    Game::Testing::PlayAsTheGame(*level);
    Engine::Time::SetFixedDeltaTime(stepSeconds);
    Runtime::Random::Shared().InitState(20261230);
    return level;
}

void Tick(FirstStoryLevelScene& level) {
    level.world.battle.scenario().Tick(stepSeconds);
}

void BM_MissionFrames(benchmark::State& state) {
    Runtime::LogCapture quiet;
    int spawned = 0;
    int killed = 0;
    double distance = 0.0;
    double heroHurt = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = MakeLevel();
        Game::Player::Player* hero = level->Hero();
        if (!hero || !level->controller) {
            state.SkipWithError("the level makes no hero");
            break;
        }
        // In front of the first enemy's spawn point, past the ledge the tutorial teaches to climb.
        level->PutHero(18.0f);
        const float start = hero->transform().position().x;
        Engine::UI::AxisEventData right;
        right.moveVector = {1.0f, 0.0f};
        state.ResumeTiming();
        hero->Move(right);
        hero->SwitchAutoAttack();
        for (int step = 0; step < steps; ++step) {
            if (step % 60 == 0)
                hero->PlayerAction(true);
            Tick(*level);
        }
        state.PauseTiming();
        if (hero->transform().position().x < start + 1.0f) {
            state.SkipWithError("the hero did not run");
            break;
        }
        distance += hero->transform().position().x - start;
        if (auto* health = hero->GetComponent<Game::Units::HealthController>())
            heroHurt += health->GetTotalHealthPoint() - health->GetCurrentHealthPoint();
        for (auto* enemy : Engine::Object::FindObjectsOfType<Game::Units::Enemies::EnemyController>(true)) {
            ++spawned;
            killed += enemy->IsDead() ? 1 : 0;
        }
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
    state.counters["enemies"] = benchmark::Counter(spawned, benchmark::Counter::kAvgIterations);
    state.counters["kills"] = benchmark::Counter(killed, benchmark::Counter::kAvgIterations);
    state.counters["run"] = benchmark::Counter(distance, benchmark::Counter::kAvgIterations);
    state.counters["hero_hurt"] = benchmark::Counter(heroHurt, benchmark::Counter::kAvgIterations);
}

void BM_MissionPhysics(benchmark::State& state) {
    Runtime::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = MakeLevel();
        Engine::Physics2D::SyncTransforms();
        state.ResumeTiming();
        for (int step = 0; step < steps; ++step)
            Engine::Physics2D::Simulate(static_cast<float>(stepSeconds));
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
}

void BM_EngineLoop(benchmark::State& state) {
    Halvo::Testing::Scenario scenario;
    for (auto _ : state)
        scenario.Tick(stepSeconds, steps);
    state.counters["per_frame"] = PerFrame();
}

BENCHMARK(BM_MissionFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MissionPhysics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLoop)->Unit(benchmark::kMillisecond);

} // namespace
