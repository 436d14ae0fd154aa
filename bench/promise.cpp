// A promise with one continuation, completed on the frame thread, against a minimal shared-state promise (one
// shared state holding a flag and a std::function). allocs counts heap allocations per promise.
//
// BM_Promise, BM_MinimalPromise: make a promise, register a continuation on its awaiter, complete it.
// BM_CompletionSource: the same through a completion source, the usual way code hands out a promise.
// BM_RoutineAwait: a promise routine awaits a pending promise, which is then completed (the routine's frame, its own
// promise and the wait included).
// BM_PromiseBatch/N, BM_MinimalPromiseBatch/N: N promises made, each given a continuation, and only then all completed,
// so that N states are alive at once (as when a screen's worth of work waits); per_promise is one promise's share and
// state_bytes the size of one shared state.

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/MainThreadContext.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Halvo::Core::Asyncs::Promise;

void BM_Promise(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Promise<> promise;
        promise.GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

void BM_CompletionSource(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Halvo::Core::Asyncs::PromiseCompletionSource<> source;
        source.promise().GetAwaiter()->OnCompleted([&resumed] { ++resumed; });
        source.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

class MinimalPromise {
public:
    void OnCompleted(std::function<void()> continuation) { _state->continuation = std::move(continuation); }
    void SetResult() const {
        _state->done = true;
        if (auto continuation = std::exchange(_state->continuation, {}))
            continuation();
    }

private:
    struct State {
        bool done = false;
        std::function<void()> continuation;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();

public:
    static constexpr std::size_t stateBytes = sizeof(State);
};

void BM_MinimalPromise(benchmark::State& state) {
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        MinimalPromise promise;
        promise.OnCompleted([&resumed] { ++resumed; });
        promise.SetResult();
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

benchmark::Counter PerItem(std::size_t count) {
    return benchmark::Counter(static_cast<double>(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class P, class Complete> void RunBatch(benchmark::State& state, std::size_t stateBytes, Complete complete) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::size_t resumed = 0;
    std::vector<P> batch;
    batch.reserve(count);
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            batch.emplace_back();
            batch.back().OnCompleted([&resumed] { ++resumed; });
        }
        for (const P& promise : batch)
            complete(promise);
        batch.clear();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(count),
                           benchmark::Counter::kAvgIterations);
    state.counters["per_promise"] = PerItem(count);
    state.counters["state_bytes"] = static_cast<double>(stateBytes);
    if (resumed != count * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a continuation did not run");
}

// The engine's promise through the same two calls as the minimal one.
class EnginePromise {
public:
    void OnCompleted(std::function<void()> continuation) {
        _promise.GetAwaiter()->OnCompleted(std::move(continuation));
    }
    void SetResult() const { _promise.SetResult(); }

private:
    Promise<> _promise;
};

void BM_PromiseBatch(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    RunBatch<EnginePromise>(state, sizeof(Halvo::Core::Asyncs::Detail::PromiseState<void>),
                            [](const EnginePromise& promise) { promise.SetResult(); });
}

void BM_MinimalPromiseBatch(benchmark::State& state) {
    RunBatch<MinimalPromise>(state, MinimalPromise::stateBytes,
                             [](const MinimalPromise& promise) { promise.SetResult(); });
}

Promise<> AwaitOnce(Promise<> awaited, int& resumed) {
    co_await std::move(awaited);
    ++resumed;
}

void BM_RoutineAwait(benchmark::State& state) {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    int resumed = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        Promise<> awaited;
        Promise<> routine = AwaitOnce(awaited, resumed);
        awaited.SetResult();
        benchmark::DoNotOptimize(routine);
    }
    Bench::CountAllocations(state, before);
    if (resumed != static_cast<int>(state.iterations()))
        state.SkipWithError("a routine did not resume");
}

} // namespace

BENCHMARK(BM_Promise);
BENCHMARK(BM_CompletionSource);
BENCHMARK(BM_MinimalPromise);
BENCHMARK(BM_RoutineAwait);
BENCHMARK(BM_PromiseBatch)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalPromiseBatch)->Arg(100000)->Unit(benchmark::kMillisecond);
