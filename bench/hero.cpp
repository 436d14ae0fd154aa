// The hero in its test level among 50 enemy bodies, for 1,000 fixed steps (20 s of game time) a run.
//
// BM_HeroFrames: 1,000 frames of the frame loop, each one fixed step and one update: the physics, the hero's
// sensors and body driver, its state machine, auto attack and camera spring, with the stick held right, auto attack
// on and a jump every second.
// BM_PhysicsOnly: the engine's physics layer alone stepping the same level, hero body and enemies 1,000 times (its
// bodies made by one flush first): Box2D's step and the layer's own work around it (poses, contacts and their
// events).
// BM_Box2DAlone (peer): Box2D alone stepping copies of the same bodies and fixtures 1,000 times, in a world of its
// own with the layer's settings and its collision matrix as a plain contact filter; sensors are Box2D's own.
// per_frame is the time of one of the 1,000 frames; allocs counts heap allocations per step once warm (after the
// first 100 steps, when the enemies have landed). A run in which the hero does not move is an error.

#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/battle/BattleScenario.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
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
// Steps before allocations count: the enemies fall from 12 units and land within them.
constexpr int warmSteps = 100;

benchmark::Counter PerFrame() {
    return benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The battle scenario's test level with 50 enemies dropped on it from above and the hero at the level's left end.
class Level {
public:
    Level() {
        for (int i = 0; i < enemyCount; ++i)
            AddEnemy(-16.0f + 1.9f * static_cast<float>(i));
        Engine::SceneObject* hero = _battle.PlaceHero({-19.0f, 0.0f});
        if (!hero)
            throw std::runtime_error("the hero's template makes no hero");
        _player = hero->GetComponent<Player>();
        _player->Init(_battle.game(), nullptr, &_battle.settings());
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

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

    Halvo::Testing::BattleScenario _battle;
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

// A Box2D world of its own holding copies of the layer's bodies as they are now: types, poses, velocities, masses
// and fixtures (shapes, friction, density, sensors). Which layers touch comes from the layer's collision matrix,
// read by a plain contact filter from each fixture's layer; the step uses the layer's iterations, sleeping off.
class Box2DCopy final : public b2ContactFilter {
public:
    explicit Box2DCopy(Engine::Physics2D::Detail::PhysicsWorld& layer)
        : _world(layer.world().GetGravity()) {
        _world.SetAllowSleeping(false);
        _world.SetContactFilter(this);
        for (int i = 0; i < Engine::Physics2D::LayerMask::kLayerCount; ++i)
            _masks[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(layer.LayerMaskOf(i));
        for (b2Body* body = layer.world().GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.linearVelocity = body->GetLinearVelocity();
            def.angularVelocity = body->GetAngularVelocity();
            def.fixedRotation = body->IsFixedRotation();
            def.gravityScale = body->GetGravityScale();
            def.enabled = body->IsEnabled();
            def.bullet = body->IsBullet();
            b2Body* copy = _world.CreateBody(&def);
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                b2FixtureDef fixtureDef;
                fixtureDef.shape = fixture->GetShape();
                fixtureDef.friction = fixture->GetFriction();
                fixtureDef.restitution = fixture->GetRestitution();
                fixtureDef.density = fixture->GetDensity();
                fixtureDef.isSensor = fixture->IsSensor();
                fixtureDef.userData.pointer =
                    static_cast<std::uintptr_t>(Engine::Physics2D::Detail::PhysicsWorld::RecordOf(fixture)->layer);
                copy->CreateFixture(&fixtureDef);
            }
            if (body->GetType() == b2_dynamicBody) {
                b2MassData mass;
                body->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
        }
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (_masks[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u;
    }

    void Step() { _world.Step(static_cast<float>(stepSeconds), 8, 3); }

private:
    b2World _world;
    std::array<std::uint32_t, Engine::Physics2D::LayerMask::kLayerCount> _masks{};
};

// Steps `steps` times, counting the allocations of the steps after the first warmSteps into `allocations`.
template <class Step> void TimedSteps(Step step, std::size_t& allocations) {
    for (int i = 0; i < warmSteps; ++i)
        step();
    const std::size_t before = Bench::Allocations();
    for (int i = warmSteps; i < steps; ++i)
        step();
    allocations += Bench::Allocations() - before;
}

benchmark::Counter WarmAllocations(const benchmark::State& state, std::size_t allocations) {
    return benchmark::Counter(static_cast<double>(allocations) /
                              (static_cast<double>(state.iterations()) * (steps - warmSteps)));
}

void BM_PhysicsOnly(benchmark::State& state) {
    Runtime::LogCapture quiet;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        Engine::Physics2D::SyncTransforms();
        state.ResumeTiming();
        TimedSteps([] { Engine::Physics2D::Simulate(static_cast<float>(stepSeconds)); }, allocations);
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
    state.counters["allocs"] = WarmAllocations(state, allocations);
}

void BM_Box2DAlone(benchmark::State& state) {
    Runtime::LogCapture quiet;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        Engine::Physics2D::SyncTransforms();
        auto box2d = std::make_unique<Box2DCopy>(Engine::Physics2D::Detail::PhysicsWorld::Get());
        state.ResumeTiming();
        TimedSteps([&box2d] { box2d->Step(); }, allocations);
        state.PauseTiming();
        box2d.reset();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["per_frame"] = PerFrame();
    state.counters["allocs"] = WarmAllocations(state, allocations);
}

BENCHMARK(BM_HeroFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DAlone)->Unit(benchmark::kMillisecond);

} // namespace
