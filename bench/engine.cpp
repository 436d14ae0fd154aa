// The frame loop and scene unloads.
//
// BM_Frame ticks N objects that carry one trivial component each; its peers make the same three virtual calls (fixed
// step, update, late update) on N heap objects in three plain loops: BM_OneClassVirtualLoop on objects of one class,
// as the engine's are, and BM_PlainVirtualLoop on two classes taken in turn, whose calls the processor cannot
// predict. per_object is the cost of one object in one frame.
//
// BM_SceneUnload unloads an additive scene of N bare roots; per_root stays flat when the unload is linear.

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One fixed step per frame: the fixed step is 0.02 s.
constexpr double frameSeconds = 0.02;

void FreshLoop() {
    Engine::PlayerLoop::Reset();
    Engine::MainThreadContext::Main().BindToCurrentThread();
}

benchmark::Counter PerItem(std::size_t count) {
    return benchmark::Counter(static_cast<double>(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Trivial final : public Engine::Component {
public:
    int calls = 0;

protected:
    void FixedUpdate() override { ++calls; }
    void Update() override { ++calls; }
    void LateUpdate() override { ++calls; }
};

void BM_Frame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    FreshLoop();
    std::vector<Trivial*> components;
    for (std::size_t i = 0; i < count; ++i)
        components.push_back(Engine::SceneObject::Create("object")->AddComponent<Trivial>());
    Engine::PlayerLoop::Tick(frameSeconds); // Start for all
    const int before = components.front()->calls;
    for (auto _ : state)
        Engine::PlayerLoop::Tick(frameSeconds);
    if (components.front()->calls - before != 3 * static_cast<int>(state.iterations()))
        state.SkipWithError("not one call per pass and frame");
    state.counters["per_object"] = PerItem(count);
    FreshLoop();
}

class Callbacks {
public:
    virtual ~Callbacks() = default;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};

template <int Kind> class PlainTrivial final : public Callbacks {
public:
    int calls = 0;
    void FixedUpdate() override { calls += Kind; }
    void Update() override { calls += Kind; }
    void LateUpdate() override { calls += Kind; }
};

// Made through this call, which the compiler may not see through, so that it can't prove a class and call directly.
[[gnu::noinline]] std::unique_ptr<Callbacks> MakePlain(std::size_t index, bool twoClasses) {
    if (twoClasses && index % 2)
        return std::make_unique<PlainTrivial<2>>();
    return std::make_unique<PlainTrivial<1>>();
}

void RunPlainLoop(benchmark::State& state, bool twoClasses) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Callbacks>> objects;
    for (std::size_t i = 0; i < count; ++i)
        objects.push_back(MakePlain(i, twoClasses));
    benchmark::DoNotOptimize(objects.data());
    for (auto _ : state) {
        for (auto& object : objects)
            object->FixedUpdate();
        for (auto& object : objects)
            object->Update();
        for (auto& object : objects)
            object->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["per_object"] = PerItem(count);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    RunPlainLoop(state, true);
}

void BM_OneClassVirtualLoop(benchmark::State& state) {
    RunPlainLoop(state, false);
}

void BM_SceneUnload(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    FreshLoop();
    const std::string path = "Bench/Roots" + std::to_string(count);
    Engine::SceneManager::RegisterScene(path, [count](Engine::Scene& scene) {
        for (std::size_t i = 0; i < count; ++i)
            scene.CreateObject("root");
    });
    for (auto _ : state) {
        state.PauseTiming();
        Engine::SceneManager::LoadScene(path, Engine::LoadSceneMode::Additive);
        Engine::PlayerLoop::Tick(frameSeconds);
        auto unload = Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByPath(path));
        state.ResumeTiming();
        Engine::PlayerLoop::Tick(frameSeconds);
        if (!unload->isDone() || unload->failed())
            state.SkipWithError("the scene did not unload");
    }
    state.counters["per_root"] = PerItem(count);
    FreshLoop();
}

} // namespace

BENCHMARK(BM_Frame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneClassVirtualLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
