// The hero in its test level among 50 enemy bodies, for 1,000 fixed steps (20 s of game time) a run.
//
// BM_HeroFrames: 1,000 frames of the frame loop, each one fixed step and one update: the physics, the hero's
// sensors and body driver, its state machine, auto attack and camera spring, with the stick held right, auto attack
// on and a jump every second.
// BM_PhysicsOnly (peer): the physics world alone stepping the same level, hero body and enemies 1,000 times.
// per_frame is the time of one of the 1,000 frames; a run in which the hero does not move
// is an error.

#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"
#include "tests/game/player/PlayerTestDoubles.h"
#include "tests/game/player/TestLevelSetup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using namespace Game::Player;

constexpr int enemyCount = 50;
constexpr int steps = 1000;
constexpr double stepSeconds = 0.02;

benchmark::Counter PerFrame() {
    return benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A fresh world with the level, 50 enemies dropped on it from above and the hero at the level's left end.
class Level {
public:
    Level() {
        Runtime::ResetHooks::RunAll();
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Game::Player::RegisterTypes();
        Engine::Time::SetFixedDeltaTime(stepSeconds);
        if (const auto loaded = Testing::LoadTestLevel(); !loaded.Ok())
            throw std::runtime_error(loaded.message());
        auto read = Testing::ReadHeroTemplate();
        if (!read.Ok())
            throw std::runtime_error(read.message());
        _heroTemplate = std::move(read.value());
        for (int i = 0; i < enemyCount; ++i)
            AddEnemy(-16.0f + 1.9f * static_cast<float>(i));
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        _game.missionCamera = cameraObject->AddComponent<Engine::Render::Camera>();
        _game.missionCamera->SetOrthographic(false);
        Engine::SceneObject* hero = Engine::Object::Instantiate(
            _heroTemplate.get(), Engine::Vector3(-19.0f, 0.0f, 0.0f), Engine::Quaternion::identity());
        _player = hero->GetComponent<Player>();
        _player->Init(_game, nullptr, &_settings);
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { Runtime::ResetHooks::RunAll(); }

    Player& player() { return *_player; }

private:
    static void AddEnemy(float x) {
        Engine::SceneObject* enemy = Engine::SceneObject::Create("Enemy");
        enemy->SetLayer(PhysicsUtils::GetLayer(GameLayer::Enemies));
        enemy->transform().SetPosition(Engine::Vector2{x, 12.0f});
        auto* body = enemy->AddComponent<Engine::Physics2D::Rigidbody2D>();
        body->SetFreezeRotation(true);
        enemy->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        enemy->AddComponent<Game::Units::HealthController>()->SetHealthPoints(1e6f);
    }

    std::unique_ptr<Engine::Template> _heroTemplate;
    PlayerSettingsModel _settings;
    Testing::GameControllerDouble _game;
    Player* _player = nullptr;
};

void BM_HeroFrames(benchmark::State& state) {
    Runtime::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        Player& hero = level->player();
        Engine::UI::AxisEventData right;
        right.moveVector = {1.0f, 0.0f};
        state.ResumeTiming();
        hero.Move(right);
        hero.SwitchAutoAttack();
        for (int step = 0; step < steps; ++step) {
            if (step % 50 == 0)
                hero.PlayerAction(true);
            Engine::PlayerLoop::Tick(stepSeconds);
        }
        state.PauseTiming();
        if (hero.transform().position().x < -18.5f) {
            state.SkipWithError("the hero did not run");
            break;
        }
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
}

void BM_PhysicsOnly(benchmark::State& state) {
    Runtime::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        state.ResumeTiming();
        for (int step = 0; step < steps; ++step)
            Engine::Physics2D::Simulate(static_cast<float>(stepSeconds));
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
}

BENCHMARK(BM_HeroFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsOnly)->Unit(benchmark::kMillisecond);

} // namespace
