// The culling pass over 10,000 registered sprites, against a plain loop of the same plane-box tests. allocs counts heap
// allocations per frame once warm, per_object the time of the pass over one entry.
//
// BM_CullingPass: the culling manager's frame pass (view planes, each entry's box measured and tested, components
// switched on changes) over sprites half a unit apart in a row, the camera moving a quarter unit per frame from one
// end towards the other, so that a few come into view and leave it each frame.
// BM_PlaneBoxLoop (peer): the planes computed once and every renderer's box tested in a plain loop over the renderers,
// each switched when its result changes.

#include "game/presentation/culling/BoundsStrategyDefault.h"
#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/presentation/culling/Registration.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr double frameSeconds = 0.02;
constexpr float spacing = 0.5f;
constexpr float cameraStep = 0.25f;

// The manager's pass run by the benchmark itself rather than by the frame loop.
class BenchManager final : public FrustumCulling::FrustumCullingManager {
public:
    void Pass() { Update(); }
};

// Sprites in a row along x and the main camera at the row's start.
class Level {
public:
    explicit Level(int count) {
        Engine::PlayerLoop::Reset();
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Engine::Resources::ResetForTests();
        FrustumCulling::RegisterTypes();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        const auto sprite = Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f});
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Sprite");
            object->transform().SetPosition({spacing * static_cast<float>(i), 0.0f, 0.0f});
            auto* renderer = object->AddComponent<Engine::Render::SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderers.push_back(renderer);
        }
        MoveCamera();
    }
    ~Level() {
        Engine::Resources::ResetForTests();
        Engine::PlayerLoop::Reset();
    }

    // A quarter unit on, back to the start at the row's end.
    void MoveCamera() {
        _x = _x + cameraStep > spacing * static_cast<float>(renderers.size()) ? 0.0f : _x + cameraStep;
        camera->transform().SetPosition({_x, 0.0f, -10.0f});
    }

    Engine::Render::Camera* camera = nullptr;
    std::vector<Engine::Render::SpriteRenderer*> renderers;

private:
    float _x = -cameraStep;
};

void BM_CullingPass(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    auto* config = Engine::Resources::AddOverride("Culling/Config",
                                                  std::make_unique<FrustumCulling::Strategy::CullStrategyConfig>());
    auto* sprites = Engine::Resources::AddOverride("Culling/Sprites",
                                                   std::make_unique<FrustumCulling::Strategy::BoundsStrategyDefault>());
    sprites->typeNames = {"SpriteRenderer"};
    config->bounds.emplace_back(sprites);
    auto* manager = Engine::SceneObject::Create("FrustumCulling")->AddComponent<BenchManager>();
    manager->SetCullStrategy(config);
    Engine::PlayerLoop::Tick(frameSeconds); // the manager starts and registers the row
    if (manager->frustumCulled().items().size() != level.renderers.size())
        throw std::logic_error("bench_culling: not every sprite was registered");
    for (int warm = 0; warm < 100; ++warm) {
        level.MoveCamera();
        manager->Pass();
    }
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        level.MoveCamera();
        manager->Pass();
    }
    Bench::CountAllocations(state, before);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlaneBoxLoop(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    std::vector<bool> visible(level.renderers.size(), false);
    Engine::Render::FrustumPlanes planes;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        level.MoveCamera();
        Engine::Render::GeometryUtility::CalculateFrustumPlanes(*level.camera, planes);
        for (std::size_t i = 0; i < level.renderers.size(); ++i) {
            const bool seen = Engine::Render::GeometryUtility::TestPlanesAABB(planes, level.renderers[i]->bounds());
            if (seen != visible[i]) {
                visible[i] = seen;
                level.renderers[i]->SetEnabled(seen);
            }
        }
    }
    Bench::CountAllocations(state, before);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_CullingPass)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaneBoxLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
