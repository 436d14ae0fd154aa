// The per-frame timeline queue against a binary heap of std::function. Each iteration posts N actions due over
// 1-100 frames and runs the 100 frames that bring them all due; both run inside the same player loop, so the frame
// overhead is the same on both sides. per_action is the cost of one action, posting included.

#include "core/asyncs/TimelineService.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int spreadFrames = 100;
constexpr double frameSeconds = 1.0 / 60;

std::vector<int> DueFrames(std::size_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> frames(1, spreadFrames);
    std::vector<int> due(count);
    for (auto& frame : due)
        frame = frames(random);
    return due;
}

void FreshLoop() {
    Engine::PlayerLoop::Reset();
    Engine::MainThreadContext::Main().BindToCurrentThread();
}

void Report(benchmark::State& state, std::size_t count, std::size_t ran) {
    if (ran != count * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("not every action ran");
    state.counters["per_action"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TimelineService(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto due = DueFrames(count);
    FreshLoop();
    auto& service = *Engine::SceneObject::Create("timeline")->AddComponent<Halvo::Core::Asyncs::TimelineService>();
    Engine::PlayerLoop::Tick(frameSeconds);
    std::size_t ran = 0;
    for (auto _ : state) {
        for (int frames : due)
            service.Post(frames, [&ran] { ++ran; });
        for (int frame = 0; frame < spreadFrames; ++frame)
            Engine::PlayerLoop::Tick(frameSeconds);
    }
    Report(state, count, ran);
    FreshLoop();
}

// The same rule as the timeline: earliest due first, and within one frame the newest post first.
struct HeapEntry {
    std::uint64_t due;
    std::uint64_t sequence;
    std::function<void()> action;
};

bool RunsLater(const HeapEntry& a, const HeapEntry& b) {
    return a.due != b.due ? a.due > b.due : a.sequence < b.sequence;
}

void BM_FunctionHeap(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto due = DueFrames(count);
    FreshLoop();
    std::vector<HeapEntry> heap;
    std::uint64_t frame = 0;
    std::uint64_t sequence = 0;
    auto pass = Engine::PlayerLoop::hooks().onUpdate.Connect([&] {
        ++frame;
        while (!heap.empty() && heap.front().due <= frame) {
            std::pop_heap(heap.begin(), heap.end(), RunsLater);
            auto action = std::move(heap.back().action);
            heap.pop_back();
            action();
        }
    });
    std::size_t ran = 0;
    for (auto _ : state) {
        for (int frames : due) {
            heap.push_back({frame + static_cast<std::uint64_t>(frames), sequence++, [&ran] { ++ran; }});
            std::push_heap(heap.begin(), heap.end(), RunsLater);
        }
        for (int i = 0; i < spreadFrames; ++i)
            Engine::PlayerLoop::Tick(frameSeconds);
    }
    Report(state, count, ran);
    FreshLoop();
}

} // namespace

BENCHMARK(BM_TimelineService)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FunctionHeap)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
